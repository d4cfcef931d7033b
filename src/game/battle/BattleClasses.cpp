/*
 * Hands the battle's component classes to the engine's class registry, in three groups:
 * controllers with the spawn button, windows, and effects.
 */
#include "game/battle/BattleClasses.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/battle/CameraControllerTemp.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/SpikesController.h"
#include "game/battle/UnitSpawnButton.h"
#include "game/battle/effects/AnimationEffects.h"
#include "game/battle/effects/CharacterController.h"
#include "game/battle/effects/FieldLooks.h"
#include "game/battle/effects/FollowPositionOnly.h"
#include "game/battle/effects/Lifetime.h"
#include "game/battle/windows/ArenaPopup.h"
#include "game/battle/windows/BattleResultPopup.h"
#include "game/battle/windows/GameUI.h"
#include "game/battle/windows/MainUI.h"

namespace Game {

void RegisterBattleClasses(Engine::ClassRegistry& classes) {
    classes.Add<BattleController, BattleHost, EnemiesController, SpikesController, UnitSpawnButton,
                CameraControllerTemp>();
    // BattleController swaps MainUI for GameUI when a battle starts and opens BattleResultPopup
    // when it ends, finding each by its object's name, so registering the class here does not
    // replace the entry in UIController's lists.
    classes.Add<MainUI, GameUI, ArenaPopup, BattleResultPopup>();
    classes.Add<FirebotAttackFX, FirebotDeathFX, CharacterVFX, FollowPositionOnly, CharacterController,
                Lifetime, FieldLooks>();
}

} // namespace Game
