/*
 * Owns an app and advances it by whole frames of a fixed 1/30 second, however long each really
 * takes.
 */
#pragma once

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameClasses.h"

namespace Bench {

/// The real app without a window. Files written to `folder` count as content.
struct BenchApp {
    static constexpr double FrameSeconds = 1.0 / 30;

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            app.Frame(FrameSeconds);
        }
    }

    // Must stay declared before the app: members are built in this order, the app's settings read
    // its path, and it is destroyed after the app.
    Engine::TemporaryFolder folder;
    Engine::App app{{.contentFolders = {folder.Path(), Engine::Folders::Content(), Engine::Folders::Assets()},
                     .dataFolder = folder / "saved",
                     .seed = 1,
                     .clock = std::make_shared<Engine::SteppedClock>(),
                     .registerClasses = Game::RegisterAllClasses}};
};

} // namespace Bench
