/*
 * Tests the connection by putting a short text on the configured host and logging either the error
 * or the success.
 */
#include "game/app/services/SettingController.h"

#include "engine/platform/Settings.h"
#include "engine/platform/network/Network.h"

namespace Game {

Routine SettingController::Upload() {
    const std::string host = Engine::Settings::Get("uploadTestHost");
    const std::string url = host.empty() ? "" : Format("http://{0}:3002/codes.txt", host);
    const auto request = Engine::INetworkService::Current().Put(url, "This is some test data");
    // The lambda may hold a reference across the wait because `request` lives in the routine's own
    // frame.
    co_await Engine::Until([&request] { return request.IsDone(); });
    const std::string& error = request.Result()->error;
    Log::Info(error.empty() ? "Upload complete!" : error);
}

} // namespace Game
