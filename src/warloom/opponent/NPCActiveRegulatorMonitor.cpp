/*
 * Holds a list of distinct template codes and keeps it in step with the upgrades of one faction.
 * The constructor subscribes to the global upgrade events, HandleUpgraded picks out this
 * faction's, and ReplaceCode makes the change. After Disable the list changes by direct calls
 * alone.
 */
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"

#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

NPCActiveRegulatorMonitor::NPCActiveRegulatorMonitor(IGameManager& gameMgr, const IFactionManager& factionMgr)
    : factionID(factionMgr.FactionID()), globalEvent(gameMgr.GetService<IGlobalEventPublisher>()) {
    globalEvent->UnitUpgradedGlobal.Subscribe(this, &NPCActiveRegulatorMonitor::HandleUpgraded);
    globalEvent->BuildingUpgradedGlobal.Subscribe(this, &NPCActiveRegulatorMonitor::HandleUpgraded);
}

std::string NPCActiveRegulatorMonitor::RandomCode() const {
    return codes.empty() ? std::string() : codes[Engine::Random::Range(0, static_cast<int>(codes.size()))];
}

// An empty old code makes this a plain addition. The new code is added only if absent, so
// replacing "a" by "b" in {a, b} leaves {b}.
void NPCActiveRegulatorMonitor::ReplaceCode(std::string_view oldCode, std::string_view newCode) {
    const auto old = std::ranges::find(codes, oldCode);
    if (!oldCode.empty() && old == codes.end()) {
        return;
    }
    if (old != codes.end()) {
        codes.erase(old);
    }
    if (std::ranges::find(codes, newCode) == codes.end()) {
        codes.emplace_back(newCode);
    }
}

void NPCActiveRegulatorMonitor::Disable() {
    if (globalEvent) {
        globalEvent->UnitUpgradedGlobal.UnsubscribeAll(this);
        globalEvent->BuildingUpgradedGlobal.UnsubscribeAll(this);
    }
}

void NPCActiveRegulatorMonitor::HandleUpgraded(IEntity* entity, const UpgradeEventArgs<IEntity>& args) {
    // The events carry a faction ID, which is compared here; an upgrade without a target has no
    // new code to take over.
    if (args.factionID == factionID && Engine::Exists(entity) && args.upgradeElement.target) {
        ReplaceCode(entity->Code(), args.upgradeElement.target->Code());
    }
}

} // namespace Warloom
