#include "game/app/AppClasses.h"

#include "game/app/C.h"
#include "game/app/SaveController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/reports/AttributionController.h"
#include "game/app/widgets/ScrollSnap.h"
#include "game/app/windows/UIController.h"

namespace Game {

void RegisterAppClasses(Engine::ClassRegistry& classes) {
    classes.Add<C, SaveController>();
    classes.Add<AnalyticsController, AttributionController>();
    classes.Add<Popup, UIController, ScrollSnap>();
}

} // namespace Game
