/*
 * Audits each computer opponent's bookkeeping against the faction's real stock. CheckNPCLedgers
 * gives every active slot that has an opponent its own NPCLedger, and AuditOpponent fills it from
 * the placer, the regulators, the territory savings and the upgrade savings. Only when all of
 * these are summed does it compare the totals with what the resource handlers report as reserved.
 * Mismatches and the regulators' own findings end up as text lines in one list.
 */
#include "warloom/opponent/NPCLedger.h"

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/opponent/NPCBuildingCreator.h"
#include "warloom/opponent/NPCBuildingPlacer.h"
#include "warloom/opponent/NPCTerritoryManager.h"
#include "warloom/opponent/NPCUnitCreator.h"
#include "warloom/opponent/NPCUpgradeManager.h"

namespace Warloom {

// Inputs of one type add up, and a type seen for the first time starts from zero: amounts of 50
// and 30 leave 80 held.
void NPCLedger::Reserve(std::span<const ResourceInput> inputs) {
    for (const ResourceInput& input : inputs) {
        Reserved& held = reserved[input.type.Get()];
        held.amount += input.value.amount;
        held.capacity += input.value.capacity;
    }
}

namespace {

void AuditOpponent(INPCManager& npcMgr, const IResourceManager& resourceMgr, int factionID,
                   NPCLedger& ledger) {
    // Stays empty when the opponent has no placer. It must be filled before the building
    // regulators are audited, since they receive it to explain their pending counts.
    std::vector<IBuilding*> ghosts;
    if (auto* placer = As<NPCBuildingPlacer>(npcMgr.GetNPCComponent<INPCBuildingPlacer>())) {
        ghosts = placer->DefaultPlacementHandler().QueuedInstances();
        ledger.Reserve(placer->DefaultPlacementHandler().Reservations());
    }
    if (const auto* units = As<NPCUnitCreator>(npcMgr.GetNPCComponent<INPCUnitCreator>())) {
        for (const NPCUnitRegulator* regulator : units->Regulators()) {
            regulator->Audit(ledger);
        }
    }
    if (const auto* buildings = As<NPCBuildingCreator>(npcMgr.GetNPCComponent<INPCBuildingCreator>())) {
        for (const NPCBuildingRegulator* regulator : buildings->Regulators()) {
            regulator->Audit(ledger, ghosts);
        }
    }
    if (const auto* territory = As<NPCTerritoryManager>(npcMgr.GetNPCComponent<INPCTerritoryManager>())) {
        ledger.Reserve(territory->Savings());
    }
    if (const auto* upgrades = npcMgr.GetNPCComponent<NPCUpgradeManager>()) {
        ledger.Reserve(upgrades->Savings());
    }
    const IFactionSlotResourceManager* stocks = resourceMgr.FactionResources(factionID);
    if (!stocks) {
        return;
    }
    for (const auto& [type, handler] : stocks->ResourceHandlers()) {
        // Indexing creates a zero entry for a type nobody holds back, so stock reserved without an
        // owner still shows up as a difference.
        const NPCLedger::Reserved expected = ledger.reserved[type];
        if (handler->ReservedAmount() != expected.amount ||
            handler->ReservedCapacity() != expected.capacity) {
            ledger.Report(Format("[Faction {0}] {1}: {2} amount and {3} capacity reserved, but its tasks and "
                                 "placements hold back {4} and {5}",
                                 factionID, type->Key(), handler->ReservedAmount(),
                                 handler->ReservedCapacity(), expected.amount, expected.capacity));
        }
    }
}

} // namespace

std::vector<std::string> CheckNPCLedgers(IGameManager& gameMgr) {
    std::vector<std::string> problems;
    const IResourceManager* resourceMgr = gameMgr.GetService<IResourceManager>();
    for (IFactionSlot* slot : gameMgr.ActiveFactionSlots()) {
        if (INPCManager* npcMgr = slot->CurrentNPCMgr(); npcMgr && resourceMgr) {
            // A fresh ledger for each slot keeps one faction's reservations out of another's
            // totals.
            NPCLedger ledger;
            AuditOpponent(*npcMgr, *resourceMgr, slot->ID(), ledger);
            std::ranges::move(ledger.problems, std::back_inserter(problems));
        }
    }
    return problems;
}

} // namespace Warloom
