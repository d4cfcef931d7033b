/*
 * Gives the driver its basic script commands, which start, step, call into and check the app, and
 * the named values that those checks read. `expect` and `until` share one path: Await reads a
 * value as text through the driver, Holds compares it, and frames are stepped between tries. The
 * `hash` value and the `hashes` and `state` files walk the same objects and preferences, so a
 * differing hash can be traced to a line of text. Handlers report failure by throwing, and they
 * hold the driver by reference, so it must outlive them.
 */
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

#include <array>
#include <fstream>
#include <iostream>

namespace Drive {

using namespace Engine;

namespace {

/// Numbers are compared as numbers, anything else as text; `~` asks whether the text contains the literal.
bool Holds(const std::string& actual, const std::string& comparison, const std::string& literal) {
    const std::optional<double> left = ParseDouble(actual);
    const std::optional<double> right = ParseDouble(literal);
    // Numeric only if both sides parse: "10" is greater than "9" as a number, though as text it
    // would come first. A NaN is unordered, which makes `!=` true and every other comparison here
    // false, save `~`, which looks at the text alone.
    const std::partial_ordering order = left && right ? *left <=> *right : actual <=> literal;
    // A number and a word have no useful order, so "idle" against 5 fails all of `<`, `<=`, `>`
    // and `>=`, while `==` and `!=` still answer by text.
    const bool sameKind = left.has_value() == right.has_value();
    const std::map<std::string, bool> results{{"==", order == 0},
                                              {"!=", order != 0},
                                              {"<", sameKind && order < 0},
                                              {"<=", sameKind && order <= 0},
                                              {">", sameKind && order > 0},
                                              {">=", sameKind && order >= 0},
                                              {"~", actual.find(literal) != std::string::npos}};
    const auto result = results.find(comparison);
    // A mistyped operator throws at the first test, so `until` does not spend its whole time limit
    // on it.
    return result != results.end() ? result->second
                                   : throw std::runtime_error(Format("unknown comparison '{0}'", comparison));
}

/// `words` are VALUE OP LITERAL.
void Await(const Driver& driver, const Arguments& words, int frames) {
    // The test comes before the limit is looked at: 0 frames means one test and no step, 3 frames
    // mean up to four tests with three steps between them. Keeping the reading in `actual` lets
    // the message quote the very value that failed.
    for (std::string actual; !Holds(actual = driver.Read(words[0]), words[1], words[2]); --frames) {
        if (frames <= 0) {
            throw std::runtime_error(
                Format("expected {0} {1} \"{2}\", but it is \"{3}\"", words[0], words[1], words[2], actual));
        }
        driver.StepFrames();
    }
}

void StorePreference(Preferences& preferences, const std::string& key, const std::string& value) {
    // Only integers and text can be stored this way, never a float: the type follows from how the
    // value parses, not from what the key held before.
    if (const std::optional<int> number = ParseInt(value)) {
        preferences.SetInt(key, *number);
    } else {
        preferences.SetString(key, value);
    }
}

// Builds the node that authored content would hold for such a call and runs it through the same
// reader. With the words `Gate Door.Open 3` the node is a map of call: Door.Open and with: 3; the
// first word is the path, which the caller has already resolved to `object`.
void Call(SceneObject& object, const Arguments& words) {
    ContentNode call{.kind = ContentNode::Kind::map};
    for (std::size_t i = 1; i < words.size(); ++i) {
        call.items.push_back(ContentNode::Scalar(words[i]));
        call.items.back().key = i == 1 ? "call" : "with";
    }
    // The reader is given the address of this vector, so it must stay alive until the reading is
    // done.
    const std::vector<SceneObject*> roots = Scene::Current().Roots();
    std::vector<std::string> mistakes;
    ContentReader reader(mistakes, {.owner = &object,
                                    .findScope = [](SceneObject*, const std::string*) { return nullptr; },
                                    .sceneRoots = &roots});
    AuthoredCalls calls;
    calls.Read({.kind = ContentNode::Kind::list, .items = {call}}, reader, nullptr);
    // Reading collects its mistakes instead of throwing, so they have to be checked before Invoke,
    // or a call that was read wrongly would run.
    if (!mistakes.empty()) {
        throw ContentError(std::move(mistakes));
    }
    calls.Invoke(nullptr);
}

int FrameNumber(const std::string& argument) {
    // Text that does not parse becomes 0 and is refused together with 0 and negatives. WriteHashes
    // relies on this, since it divides by the result.
    const int number = ParseInt(argument).value_or(0);
    return number > 0 ? number : throw std::runtime_error(Format("'{0}' is no number of frames", argument));
}

std::ofstream OpenForWriting(const std::string& path) {
    std::ofstream file(path);
    // The move must be spelled out: within a conditional expression a local is not moved
    // implicitly, and a stream cannot be copied.
    return file ? std::move(file) : throw std::runtime_error(Format("cannot write '{0}'", path));
}

std::string AsText(const Preferences::Value& value) {
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

std::string CountComponents(const std::string& className) {
    int count = 0;
    for (const Component* component : Scene::Current().FindComponents<Component>()) {
        count += component->GetClass().IsA(className) ? 1 : 0;
    }
    // A count of 0 is a fair answer for a class that exists, but a misspelt name would give it
    // too, and `expect count:Name == 0` would then pass for the wrong reason.
    if (count == 0 && !Content::Current().Classes().Find(className)) {
        throw std::runtime_error(Format("there is no class '{0}'", className));
    }
    return ToText(count);
}

/// An object's pose as it keeps it, which its place in the world follows from: a rotation's last bit shows
/// here where a matrix made from it may round it away.
std::array<float, 10> PoseOf(const SceneObject& object) {
    const Vector3 position = object.LocalPosition();
    const Quaternion rotation = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    // WriteState prints the floats in this order and HashOfState mixes their bytes in it, so
    // reordering them changes the hashes and makes older files incomparable.
    return {position.x, position.y, position.z, rotation.w, rotation.x,
            rotation.y, rotation.z, scale.x,    scale.y,    scale.z};
}

std::string HashOfState() {
    std::uint64_t hash = 0xCBF29CE484222325U; // FNV-1a
    const auto mix = [&](std::string_view bytes) {
        for (const char byte : bytes) {
            // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and
            // names beyond ASCII would hash differently from one platform to another. The product
            // is meant to wrap at 64 bits.
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3U;
        }
    };
    ForEachObject([&](const SceneObject& object) {
        const std::array<float, 10> pose = PoseOf(object);
        mix(object.Name());
        // The raw bits are mixed, so even 0 and -0, which compare equal, give different hashes.
        mix({reinterpret_cast<const char*>(pose.data()), sizeof pose});
    });
    for (const auto& [key, value] : Preferences::Current().All()) {
        mix(key + '=' + AsText(value));
    }
    return "h" + std::to_string(hash); // The letter keeps it from being compared as a rounded number.
}

/// What the hash is made of, a line for each object (its path, position, rotation as w x y z, and scale,
/// exactly) and preference: two of these, from two builds or two runs, show by `diff` what differs first.
void WriteState(const std::string& path) {
    std::ofstream file = OpenForWriting(path);
    // Hexadecimal floats lose no bits, where the default six digits could print two different
    // poses alike. It affects only the floats streamed directly: preferences arrive as text from
    // AsText.
    file << std::hexfloat;
    ForEachObject([&](const SceneObject& object) {
        file << object.Path();
        for (const float value : PoseOf(object)) {
            file << ' ' << value;
        }
        file << '\n';
    });
    for (const auto& [key, value] : Preferences::Current().All()) {
        file << key << '=' << AsText(value) << '\n';
    }
}

/// From now on, the number and hash of every `every`th frame.
void WriteHashes(Driver& driver, const std::string& path, int every) {
    // The callback outlives this function and needs the stream for the rest of the run. Sharing it
    // also keeps the lambda copyable, which it would not be with a stream inside.
    auto file = std::make_shared<std::ofstream>(OpenForWriting(path));
    driver.OnEachFrame([file, every](int frame) {
        if (frame % every == 0) {
            *file << frame << ' ' << HashOfState() << std::endl; // Flushed, so that a failed run keeps it.
        }
        // True keeps the callback going; the `state` command returns false from its own once it is
        // done.
        return true;
    });
}

} // namespace

void AddCoreCommands(Driver& driver) {
    driver.AddCommand("pref", "KEY VALUE", [&](const Arguments& words) {
        if (driver.IsStarted()) {
            throw std::runtime_error("`pref` comes before `start`: a running app keeps what it has read");
        }
        Preferences preferences(driver.Options().dataFolder);
        StorePreference(preferences, words[0], words[1]);
    });
    driver.AddCommand("start", "", [&](const Arguments&) { driver.Start(); });
    driver.AddCommand("restart", "", [&](const Arguments&) {
        driver.Quit();
        driver.Start();
    });
    driver.AddCommand("wait", "SECONDS",
                      [&](const Arguments& words) { driver.StepFrames(Driver::Frames(words[0])); });
    // Only advances the clock; unlike `wait`, the handler asks for no frames.
    driver.AddCommand("clock", "SECONDS",
                      [&](const Arguments& words) { driver.GetClock().Advance(Driver::Number(words[0])); });
    driver.AddCommand("focus", "on|off", [&](const Arguments& words) {
        if (words[0] != "on" && words[0] != "off") {
            throw std::runtime_error("`focus` takes on or off");
        }
        App& app = driver.GetApp();
        if (words[0] == "off") {
            InputFeed::ReleaseAll(); // As a window does that loses the focus.
        }
        app.SetFocused(words[0] == "on");
        // Flushed only when the focus is lost, and after the app was told, so that what it stores
        // in response is written as well.
        if (words[0] == "off") {
            app.FlushStores();
        }
    });
    driver.AddCommand("call", "PATH Class.action [ARG]",
                      [&](const Arguments& words) { Call(driver.Find(words[0]), words); });
    driver.AddCommand("expect", "VALUE OP LITERAL", [&](const Arguments& words) { Await(driver, words, 0); });
    // The limit is turned into frames, not measured in real time, so a slow machine does not make
    // it run out sooner.
    driver.AddCommand("until", "VALUE OP LITERAL SECONDS",
                      [&](const Arguments& words) { Await(driver, words, Driver::Frames(words[3])); });
    driver.AddCommand("print", "VALUE", [&](const Arguments& words) {
        std::cout << Format("{0} = {1}\n", words[0], driver.Read(words[0])) << std::flush;
    });

    driver.AddCommand("hashes", "FILE [FRAMES]", [&](const Arguments& words) {
        WriteHashes(driver, words[0], words.size() > 1 ? FrameNumber(words[1]) : 1);
    });
    driver.AddCommand("state", "FILE [FRAME]", [&](const Arguments& words) {
        const int at = words.size() > 1 ? FrameNumber(words[1]) : driver.Frame();
        if (at < driver.Frame()) {
            throw std::runtime_error(Format("frame {0} has passed; it is frame {1}", at, driver.Frame()));
        }
        // At frame 100, `state FILE 100` writes at once, while `state FILE 130` returns now and
        // writes only if later commands step as far as frame 130.
        if (at == driver.Frame()) {
            WriteState(words[0]);
            return;
        }
        // The path is copied because the callback runs after this handler has returned and its
        // words may be gone.
        driver.OnEachFrame([path = words[0], at](int frame) {
            if (frame == at) {
                WriteState(path);
            }
            return frame < at;
        });
    });

    driver.AddValue("pref:", [](const std::string& key) {
        // A key that is not stored does not throw, unlike an unknown class in `count:`, so `until`
        // can wait for it to appear.
        const auto& all = Preferences::Current().All();
        return all.contains(key) ? AsText(all.at(key)) : "";
    });
    driver.AddValue("negative:", [](const std::string& prefix) {
        int count = 0;
        for (const auto& [key, value] : Preferences::Current().All()) {
            const int* whole = std::get_if<int>(&value);
            const float* real = std::get_if<float>(&value);
            // Text values match neither pointer and are never counted. With gold=-5, goldMax=10
            // and gems=-1, `negative:gold` gives 1.
            count += key.starts_with(prefix) && ((whole && *whole < 0) || (real && *real < 0)) ? 1 : 0;
        }
        return ToText(count);
    });
    driver.AddValue("count:", CountComponents);
    driver.AddValue("faults", [](const std::string&) { return ToText(Faults::Count()); });
    driver.AddValue("hash", [](const std::string&) { return HashOfState(); });
    driver.AddValue("frame", [&](const std::string&) { return ToText(driver.Frame()); });
    // Rounded to one decimal, so it suits a bound such as `<` better than `==`.
    driver.AddValue("rss", [](const std::string&) { return Fixed(Device::ResidentMebibytes(), 1); });
}

} // namespace Drive
