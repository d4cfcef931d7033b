/*
 * Checks a whole script against the registered commands, then runs its steps in order against the
 * one app that the driver owns. Commands and values are looked up by name in two maps, and their
 * callbacks use the driver to start the app, step frames and find objects. App frames run only
 * through StepFrames, which also advances the count and calls the frame observers. A
 * std::exception from a step leaves as a ScriptError with that step's line.
 */
#include "drive/Driver.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Drive {

using namespace Engine;

namespace {
void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (SceneObject* child : object.Children()) {
        Visit(*child, visit);
    }
}

// Text that does not parse becomes -1 and so fails together with the negative numbers. Zero is
// accepted: the body is then not run at all.
int Repetitions(const std::string& argument) {
    const int count = ParseInt(argument).value_or(-1);
    return count >= 0 ? count : throw std::runtime_error(Format("'{0}' is no count", argument));
}
} // namespace

void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    for (SceneObject* root : Scene::Current().Roots()) {
        Visit(*root, visit);
    }
}

Driver::Driver(AppOptions appOptions, std::string scene)
    : options(std::move(appOptions)), scene(std::move(scene)) {
    options.clock = clock;
    // Run handles `repeat` itself, so there is no function to call; the entry lets CheckSpelling
    // know the name and its one argument.
    AddCommand("repeat", "COUNT", nullptr);
}

void Driver::AddCommand(std::string name, std::string usage, std::function<void(const Arguments&)> run) {
    commands[std::move(name)] = {std::move(usage), std::move(run)};
}

void Driver::AddValue(std::string name, std::function<std::string(const std::string&)> read) {
    values[std::move(name)] = std::move(read);
}

void Driver::Play(const std::vector<Step>& script) {
    CheckSpelling(script);
    Run(script);
    Quit();
    if (Faults::Count() > 0) {
        throw ScriptError(script.back().line, "there was a fault while the app quit");
    }
}

void Driver::CheckSpelling(const std::vector<Step>& steps) const {
    for (const Step& step : steps) {
        const auto command = commands.find(step.command);
        if (command == commands.end()) {
            throw ScriptError(step.line, Format("unknown command '{0}'", step.command));
        }
        const std::string& usage = command->second.usage;
        // Spaces part the arguments and each "[" marks an optional one: "TARGET [BUTTON]" gives
        // most = 2 and fewest = 1. A usage must therefore have single spaces and none inside an
        // argument's name.
        const auto most = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
        const auto fewest = most - std::ranges::count(usage, '[');
        if (std::ssize(step.arguments) < fewest || std::ssize(step.arguments) > most) {
            throw ScriptError(step.line, Format("expected: {0} {1}", step.command, usage));
        }
        CheckSpelling(step.body);
    }
}

void Driver::Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        try {
            if (step.command == "repeat") {
                for (int left = Repetitions(step.arguments[0]); left > 0; --left) {
                    Run(step.body);
                }
            } else {
                commands.at(step.command).run(step.arguments);
                RequireNoFault();
            }
        } catch (const ScriptError&) {
            // A step inside a `repeat` has put its own line in the error already; wrapping it
            // again would report the line of the `repeat` instead.
            throw;
        } catch (const std::exception& error) {
            throw ScriptError(step.line, error.what());
        }
    }
}

void Driver::RequireNoFault() {
    if (Faults::Count() > 0) {
        throw std::runtime_error("there was a fault; see above");
    }
}

void Driver::Start() {
    if (app) {
        throw std::runtime_error("the app is running already; use `restart`");
    }
    app = std::make_unique<App>(options);
    frame = 0;
    asleepSeconds = 0;
    app->LoadScene(scene);
    StepFrames();
}

App& Driver::GetApp() const {
    return app ? *app : throw std::runtime_error("the app is not running; `start` it first");
}

void Driver::StepFrames(int frames) const {
    for (App& running = GetApp(); frames > 0; --frames) {
        // The app takes the focus in its first frame; it is away once it has lost it.
        if (frame > 0 && (!running.IsFocused() || running.IsPaused())) {
            // A step spent away is used up without a new frame number or a call to the observers.
            // 30 such steps add 1 second, so the first frame back lasts 1 + 1/30 seconds.
            asleepSeconds += FrameSeconds;
            continue;
        }
        running.Frame(FrameSeconds + std::exchange(asleepSeconds, 0));
        RequireNoFault();
        ++frame;
        std::erase_if(frameObservers, [&](const auto& observe) { return !observe(frame); });
    }
}

std::string Driver::Read(const std::string& value) const {
    // The first colon ends the name: "pref:volume" gives a length of 5, so "pref:" is looked up
    // and "volume" is the subject. Without a colon the whole value is the name: "faults" gives
    // min(npos, 5) + 1 = 6.
    const std::size_t nameLength = std::min(value.find(':'), value.size() - 1) + 1;
    const auto found = values.find(value.substr(0, nameLength));
    if (found == values.end()) {
        throw std::runtime_error(Format("unknown value '{0}'", value));
    }
    (void)GetApp();
    return found->second(value.substr(nameLength));
}

std::vector<SceneObject*> Driver::FindAll(std::string_view target) const {
    (void)GetApp();
    const std::string_view name = target.substr(target.rfind('/') + 1);
    // The slash in front makes the match start at a whole name: "Menu/Play" fits "/Game/Menu/Play"
    // but not "/Game/MainMenu/Play".
    const std::string ending = Format(target.starts_with('/') ? "{0}" : "/{0}", target);
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (object.Name() == name && object.Path().ends_with(ending)) {
            found.push_back(&object);
        }
    });
    return found;
}

SceneObject& Driver::Find(std::string_view target) const {
    const std::vector<SceneObject*> found = FindAll(target);
    if (found.empty()) {
        throw std::runtime_error(Format("there is no object '{0}'", target));
    }
    const auto active = std::ranges::find_if(found, &SceneObject::IsActive);
    return active != found.end() ? **active : *found.front();
}

double Driver::Number(const std::string& argument) {
    const std::optional<double> number = ParseDouble(argument);
    return number ? *number : throw std::runtime_error(Format("'{0}' is no number", argument));
}

int Driver::Frames(const std::string& seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 15 frames, 0.01 seconds are none.
    const int frames = ToInt(std::round(Number(seconds) / FrameSeconds));
    return frames >= 0 ? frames : throw std::runtime_error(Format("{0} seconds cannot be stepped", seconds));
}

} // namespace Drive
