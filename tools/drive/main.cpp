// warloom-drive: plays the real scenes from a script, without a display. See docs/testing.md.

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameClasses.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

void Play(Engine::AppOptions options, const std::string& scene, std::istream& script) {
    // Declared before the driver so that it is destroyed after it: the data folder must outlast
    // the game that uses it.
    const Engine::TemporaryFolder freshData;
    if (options.dataFolder.empty()) {
        options.dataFolder = freshData.Path();
    }
    Drive::Driver driver(std::move(options), scene);
    Drive::AddCoreCommands(driver);
    Drive::AddDrawingCommands(driver);
    Drive::AddInputCommands(driver);
    Drive::AddMatchCommands(driver);
    Drive::AddMatchRecord(driver);
    Drive::AddBattleCommands(driver);
    // The whole script is parsed before its first step runs, so a missing `end` on the last line
    // stops the run before anything is played.
    driver.Play(Drive::ParseScript(script));
}

} // namespace

int main(int argc, char** argv) {
    // The seed needs a value here, because the --seed option below binds to what it holds. Runs
    // without that option all use seed 1.
    Engine::AppOptions options{.seed = 1, .registerClasses = Game::RegisterAllClasses};
    std::string scene = "game";
    std::string size;
    std::string script;
    bool verbose = false;

    CLI::App commandLine("Plays a script against the real game, without a display.", "warloom-drive");
    commandLine.add_option("--scene", scene, "The scene to start")->capture_default_str();
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Where progress is kept (default: a fresh folder)");
    commandLine.add_option("--seed", *options.seed, "The seed of the random source")->capture_default_str();
    commandLine
        .add_option("--workers", options.workers,
                    "Threads over which a frame splits its work (default: the machine's cores, at most 4)")
        ->envname("WARLOOM_WORKERS")
        ->check(CLI::Range(1, 64));
    // CLI11 takes an empty string from a check as success and any other text as the error to show.
    commandLine.add_option("--size", size, "The screen in pixels, WxH")->check([](const std::string& text) {
        return Engine::ScreenSize::Parse(text) ? "" : "expected a size such as 540x960";
    });
    commandLine.add_flag("--verbose", verbose, "Show the whole log");
    commandLine.add_option("SCRIPT", script, "The script, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // This macro returns from main on --help or bad arguments, so the code below sees only checked
    // values.
    CLI11_PARSE(commandLine, argc, argv);
    options.size = Engine::ScreenSize::Parse(size);
    Engine::Log::SetVerbose(verbose);

    try {
        // For "-" this stream is opened too but never read. A failed open does not throw by
        // default, so standard input can still be used.
        std::ifstream file(script);
        Play(std::move(options), scene, script == "-" ? std::cin : file);
        return 0;
    } catch (const Drive::ScriptError& error) {
        std::cerr << Engine::Format("{0}:{1}: {2}\n", script, error.line, error.what());
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
