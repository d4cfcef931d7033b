/*
 * Pings the configured address again and again and records, two seconds after each ping, whether
 * an answer had come.
 */
#include "game/app/services/PingStatus.h"

#include "engine/platform/Settings.h"
#include "engine/platform/network/Network.h"

namespace Game {

Routine PingStatus::probe() {
    const std::string address = Engine::Settings::Get("pingAddress");
    while (!address.empty()) {
        const auto ping = Engine::INetworkService::Current().Ping(address);
        co_await Engine::Seconds(2);
        // A ping still under way counts as no connection, and its result is read only once it is
        // done.
        isConnected = ping.IsDone() && *ping.Result() != Engine::INetworkService::NoAnswer;
    }
}

} // namespace Game
