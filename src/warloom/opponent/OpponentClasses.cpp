#include "warloom/opponent/OpponentClasses.h"

#include "warloom/opponent/BasicNPCManager.h"
#include "warloom/opponent/NPCEntityComponentTracker.h"
#include "warloom/opponent/NPCEventPublisher.h"
#include "warloom/opponent/NPCUnitCreator.h"

namespace Warloom {

void RegisterOpponentClasses(Engine::ClassRegistry& classes) {
    classes.Add<BasicNPCManager, NPCEventPublisher, NPCEntityComponentTracker>();
    classes.Add<NPCUnitRegulatorData, NPCUnitRegulatorDataInput, NPCUnitCreator>();
}

} // namespace Warloom
