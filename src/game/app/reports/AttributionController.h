#pragma once

#include "game/Forward.h"

namespace Game {

/// Starts the attribution service and sends it the game's named events.
class AttributionController final : public Engine::Component {
public:
    static void sendEvent(std::string_view name);
    static void TrackAd(std::string_view adType);

    static inline Instance<AttributionController> Instace;
    static inline AppStatic<std::string> ADVERTISING_IDENTIFIER;
    static inline AppStatic<std::string> VENDOR_IDENTIFIER;

private:
    void OnWake() override { Instace = this; }
    void OnFirstFrame() override;
};

} // namespace Game
