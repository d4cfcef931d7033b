/*
 * Hears from the event bus that a slot was defeated and answers as configured: not at all, through
 * the hook of a subclass, or by destroying those of the faction's entities that the picker
 * accepts. Without an event publisher it never subscribes and so does nothing.
 */
#include "warloom/match/factions/FactionDefeatHandler.h"

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void FactionDefeatHandler::Describe(Engine::Class<FactionDefeatHandler>& type) {
    type.Base<Component>();
    type.Field("factionDefeatResponse", &FactionDefeatHandler::factionDefeatResponse);
    type.Field("destroyList", &FactionDefeatHandler::destroyList);
}

void FactionDefeatHandler::Init(IGameManager& gameMgr) {
    if (auto* globalEvent = gameMgr.GetService<IGlobalEventPublisher>()) {
        globalEvent->FactionSlotDefeatedGlobal.Subscribe(this,
                                                         &FactionDefeatHandler::HandleFactionSlotDefeated);
    }
}

void FactionDefeatHandler::HandleFactionSlotDefeated(IFactionSlot& slot,
                                                     const DefeatConditionEventArgs& args) {
    if (factionDefeatResponse == FactionDefeatResponseType::custom) {
        OnCustomDefeatResponse(slot, args);
    } else if (factionDefeatResponse == FactionDefeatResponseType::destroyList) {
        // FactionEntities answers a copy, so entities that leave the faction's register while the
        // loop destroys others do not upset the iteration. A reference may be empty when its turn
        // comes, hence the test.
        for (const Ref<IFactionEntity>& entity : slot.FactionMgr()->FactionEntities()) {
            if (entity && entity->Health() && destroyList.IsValidTarget(entity)) {
                entity->Health()->DestroyLocal(false, nullptr);
            }
        }
    }
}

} // namespace Warloom
