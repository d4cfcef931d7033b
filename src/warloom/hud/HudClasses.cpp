/*
 * Hands the HUD's classes to the engine's class registry in a single call, from the pointer and
 * text services through audio, messages and minimap to the menus and panels. Each class is passed
 * as a template argument, so adding one takes its header among the includes as well as its name in
 * a list.
 */
#include "warloom/hud/HudClasses.h"

#include "warloom/hud/GameUIManager.h"
#include "warloom/hud/audio/AudioListenerHandler.h"
#include "warloom/hud/audio/GameAudioManager.h"
#include "warloom/hud/menus/FPSUIHandler.h"
#include "warloom/hud/menus/FirstStepsUIHandler.h"
#include "warloom/hud/menus/GameMenuUIHandler.h"
#include "warloom/hud/menus/PeaceTimeUIHandler.h"
#include "warloom/hud/menus/PlacementUIHandler.h"
#include "warloom/hud/messages/GamePlayerMessageUIHandler.h"
#include "warloom/hud/messages/PlayerMessageHandler.h"
#include "warloom/hud/messages/TooltipUIHandler.h"
#include "warloom/hud/minimap/AttackMinimapNotificationManager.h"
#include "warloom/hud/minimap/MinimapCameraController.h"
#include "warloom/hud/minimap/MinimapIconManager.h"
#include "warloom/hud/overlays/HoverHealthBarUIHandler.h"
#include "warloom/hud/overlays/ResourceNotificationUIHandler.h"
#include "warloom/hud/panels/FactionPanelsUIHandler.h"
#include "warloom/hud/panels/MultipleSelectionTaskPanelUIHandler.h"
#include "warloom/hud/panels/ResourcePanelUIHandler.h"
#include "warloom/hud/panels/SelectionGroupUIHandler.h"
#include "warloom/hud/panels/SingleSelectionPanelUIHandler.h"
#include "warloom/hud/panels/UtilityButtonsUIHandler.h"
#include "warloom/hud/text/GameUITextDisplayManager.h"

namespace Warloom {

// The header only forward-declares the registry, so a caller can pass it on without pulling in any
// of the HUD's own headers.
void RegisterHudClasses(Engine::ClassRegistry& classes) {
    classes.Add<GameUIManager, GameUITextDisplayManager>();
    // AudioManagerBase is not in the list; GameAudioManager names it as its base in its own
    // Describe.
    classes.Add<GameAudioManager, AudioListenerHandler>();
    classes.Add<PlayerMessageHandler, GamePlayerMessageUIHandler, TooltipUIHandler>();
    // HoverHealthBar and ResourceNotification have no include under their own names, so dropping a
    // handler's header as unused can break this call.
    classes
        .Add<HoverHealthBarUIHandler, HoverHealthBar, ResourceNotificationUIHandler, ResourceNotification>();
    classes.Add<MinimapCameraController, MinimapCameraDirectHandler, MinimapCameraUIRenderTextureHandler>();
    classes.Add<AttackMinimapNotificationManager, MinimapIconManager, EntityMinimapIconHandler, MinimapUIIcon,
                MinimapIcon>();
    classes
        .Add<GameMenuUIHandler, PeaceTimeUIHandler, FPSUIHandler, PlacementUIHandler, FirstStepsUIHandler>();
    classes.Add<SingleSelectionPanelUIHandler, DropOffResourceTaskUI>();
    classes.Add<MultipleSelectionTaskPanelUIHandler, MultipleSelectionTaskUI>();
    classes
        .Add<ResourcePanelUIHandler, ResourceTaskUI, FactionEntityCountUIHandler, FactionEntityCountTaskUI>();
    classes.Add<FactionSlotStatsUIHandler, FactionSlotStatsTaskUI>();
    classes
        .Add<SelectionGroupUIHandler, SelectionGroupTaskUI, UtilityButtonsUIHandler, TimeModifierUIHandler>();
}

} // namespace Warloom
