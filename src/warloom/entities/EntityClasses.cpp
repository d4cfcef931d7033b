/*
 * Adds the entity classes to the engine's class registry in one call, grouped by their part in the
 * game: services, entity kinds, health, attack and other actions, targeting, tasks, visuals and
 * effects. The function keeps no state of its own and only writes to the registry it is given. A
 * new class of this kind needs its header above and its name in one of the lists.
 */
#include "warloom/entities/EntityClasses.h"

#include "warloom/entities/animation/TimeModifiedAnimator.h"
#include "warloom/entities/animation/UnitAnimatorController.h"
#include "warloom/entities/attack/AttackManager.h"
#include "warloom/entities/attack/AttackObject.h"
#include "warloom/entities/attack/BuildingAttack.h"
#include "warloom/entities/attack/UnitAttack.h"
#include "warloom/entities/attack/range/AttackTargetPositionGetter.h"
#include "warloom/entities/components/Converter.h"
#include "warloom/entities/components/Healer.h"
#include "warloom/entities/effects/EffectObject.h"
#include "warloom/entities/effects/EffectObjectPool.h"
#include "warloom/entities/effects/FlashEffectObject.h"
#include "warloom/entities/health/BuildingHealth.h"
#include "warloom/entities/health/ResourceHealth.h"
#include "warloom/entities/health/UnitHealth.h"
#include "warloom/entities/kinds/Building.h"
#include "warloom/entities/kinds/EntityColoredRenderer.h"
#include "warloom/entities/kinds/NavigationMeshEntityObstacle.h"
#include "warloom/entities/kinds/Resource.h"
#include "warloom/entities/kinds/ResourceBuilding.h"
#include "warloom/entities/kinds/StaticBuilding.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/entities/tasks/EntityTasksQueueHandler.h"
#include "warloom/entities/tasks/PendingTasksHandler.h"
#include "warloom/entities/tasks/TaskManager.h"

namespace Warloom {

void RegisterEntityClasses(Engine::ClassRegistry& classes) {
    classes.Add<AttackManager, EffectObjectPool, TaskManager>();
    classes.Add<Unit, Building, Resource, ResourceBuilding, StaticBuilding>();
    classes.Add<UnitHealth, BuildingHealth, ResourceHealth>();
    classes.Add<UnitAttack, BuildingAttack, Healer, Converter>();
    // Neither type has an include named after it above, so search for the type rather than for a
    // file.
    classes.Add<FactionEntityAttackTargetGetter, FactionEntityClosestAttackPositionGetter>();
    classes.Add<EntityTasksQueueHandler, PendingTasksHandler>();
    // UnitAnimatorController and TimeModifiedAnimator each set the speed of an animator through a
    // pace of their own, so one animator should have just one of them.
    classes.Add<UnitAnimatorController, TimeModifiedAnimator, EntityColoredRenderer,
                NavigationMeshEntityObstacle>();
    classes.Add<EffectObject, FlashEffectObject, AttackObject>();
}

} // namespace Warloom
