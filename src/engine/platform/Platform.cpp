/*
 * Holds the queue through which the platform services answer, and empties it in the app's platform
 * phase.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/platform/ads/TestAdCard.h"
#include "engine/platform/store/SandboxSheet.h"
#include "engine/platform/store/StoreButton.h"
#include "engine/platform/store/StorePage.h"

namespace Engine {

namespace {
AppStatic<std::vector<std::function<void()>>> posted;
} // namespace

void PostPlatformCallback(std::function<void()> callback) {
    posted->push_back(std::move(callback));
}

void RegisterPlatformClasses(ClassRegistry& classes) {
    classes.Add<TestAdCard, SandboxSheet, StoreButton, StoreCatalog, StorePageCard>();
}

void InstallPlatform(App& app) {
    app.On(Phase::platform, [] {
        // The queue is emptied before the first callback runs, so one that posts another neither
        // disturbs this loop nor prolongs it: the new one waits for the next phase.
        for (const auto& callback : std::exchange(*posted, {})) {
            Faults::Guard(callback, [] { return "a platform callback"; });
        }
    });
}

} // namespace Engine
