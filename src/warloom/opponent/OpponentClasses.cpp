/*
 * Hands a set of opponent classes to the engine's registry: the manager with its event and tracker
 * parts, unit creation with its regulator data, and several specialised managers.
 */
#include "warloom/opponent/OpponentClasses.h"

#include "warloom/opponent/BasicNPCManager.h"
#include "warloom/opponent/NPCAttackManager.h"
#include "warloom/opponent/NPCCapacityResourceManager.h"
#include "warloom/opponent/NPCDefenseManager.h"
#include "warloom/opponent/NPCEntityComponentTracker.h"
#include "warloom/opponent/NPCEventPublisher.h"
#include "warloom/opponent/NPCUnitBehaviourManager.h"
#include "warloom/opponent/NPCUnitCreator.h"
#include "warloom/opponent/NPCUpgradeManager.h"

namespace Warloom {

// The lists name concrete classes, not contracts: NPCUpgradeManager is added, INPCUpgradeManager
// is not.
void RegisterOpponentClasses(Engine::ClassRegistry& classes) {
    classes.Add<BasicNPCManager, NPCEventPublisher, NPCEntityComponentTracker>();
    classes.Add<NPCUnitRegulatorData, NPCUnitRegulatorDataInput, NPCUnitCreator>();
    classes.Add<NPCCapacityResourceManager, NPCUpgradeManager, NPCAttackManager>();
    classes.Add<NPCDefenseManager, NPCUnitBehaviourManager>();
}

} // namespace Warloom
