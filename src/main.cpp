/*
 * Reads the command line into the engine's options and runs the chosen scene in a window. Flags
 * and callbacks fill the options while parsing, so they are complete before the window opens. An
 * exception from the run ends as a message on stderr and exit code 1.
 */
#include "engine/app/MainLoop.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/GameClasses.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    Engine::AppOptions options{.sound = true, .registerClasses = Game::RegisterAllClasses};
    std::string scene = "game";
    std::string size;

    CLI::App commandLine("Warloom, a lane-battle strategy game.", "warloom");
    commandLine.add_option("--scene", scene, "The scene to start")->capture_default_str();
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Where progress is kept (default: $XDG_DATA_HOME/warloom)");
    // CLI11 takes an empty result as valid and other text as the error to show.
    commandLine.add_option("--size", size, "The window's size, WxH")->check([](const std::string& text) {
        return Engine::ScreenSize::Parse(text) ? "" : "expected a size such as 540x960";
    });
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_flag_callback(
        "--no-sound", [&] { options.sound = false; }, "Play no sound");
    commandLine.add_flag_callback(
        "--verbose", [] { Engine::Log::SetVerbose(true); }, "Show the whole log");
    commandLine.set_version_flag("--version", Engine::Format("Warloom {0}", Engine::App::Version()));
    // Returns from main on a parse error, and also after --help or --version, so no window opens
    // then.
    CLI11_PARSE(commandLine, argc, argv);
    options.size = Engine::ScreenSize::Parse(size);

    try {
        Engine::RunInWindow(std::move(options), scene);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
