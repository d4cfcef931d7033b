#include "game/app/reports/AttributionController.h"

#include "engine/platform/Device.h"
#include "engine/platform/Reporting.h"
#include "engine/platform/Settings.h"

namespace Game {

void AttributionController::OnFirstFrame() {
    Engine::IAttributionService::Current().Start(Engine::Settings::Get("attributionDevKey"),
                                                 Engine::Settings::Get("storeApplicationId"));
    VENDOR_IDENTIFIER = Engine::Device::Id();
    Log::Info(Format("VENDOR_IDENTIFIER (device.id): {0}...", VENDOR_IDENTIFIER->substr(0, 4)));
}

void AttributionController::sendEvent(std::string_view name) {
    Log::Info(name);
    Engine::IAttributionService::Current().SendEvent(name);
}

} // namespace Game
