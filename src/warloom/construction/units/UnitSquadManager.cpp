/*
 * Forms units into squads and keeps the record of which unit belongs to which squad. Every new
 * squad, whether from the scene, a caller or a saved game, goes through JoinToNewSquadWithID,
 * which fills both the ID map that owns the squads and the unit map that only points at them. A
 * unit's death comes in over the global event and shrinks its squad; a squad's own death takes it
 * out of both maps and parks it until the late frame. Init must run before the other methods are
 * of use, as it sets the manager and the logger.
 */
#include "warloom/construction/units/UnitSquadManager.h"

#include "engine/core/Json.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Entities.h"

#include <unordered_set>

namespace Warloom {

using Engine::Json;

namespace {
// The span views the array inside the record, so the record must outlive it. A missing member, or
// one that is no array, gives an empty span, and the callers' loops then do nothing.
std::span<const Json> ItemsOf(const Json& record, std::string_view key) {
    const Json* member = record.Find(key);
    return member && member->AsArray() ? std::span(*member->AsArray()) : std::span<const Json>();
}
} // namespace

void UnitSquadManager::Describe(Engine::Class<UnitSquadManager>& type) {
    type.Field("defaultUnitSquads", &UnitSquadManager::defaultUnitSquads);
}

void UnitSquadManager::DefaultUnitSquadElement::Describe(Engine::Class<DefaultUnitSquadElement>& type) {
    type.Field("units", &DefaultUnitSquadElement::units);
}

void UnitSquadManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    nextSquadID = 1;
    // The bus, not each member's own event: a unit that is cleared from the field raises only this one.
    manager.GetService<IGlobalEventPublisher>()->UnitDeadGlobal.Subscribe(
        this, &UnitSquadManager::HandleUnitDeadGlobal);
    // The subscription above comes before this return, so squads formed later still hear of deaths
    // when the default entities are cleared.
    if (manager.ClearDefaultEntities()) {
        return;
    }
    for (const DefaultUnitSquadElement& element : defaultUnitSquads) {
        std::vector<IUnit*> units;
        for (const SceneObject* object : element.units) {
            if (object) {
                units.push_back(object->GetComponent<IUnit>());
            }
        }
        JoinToNewSquad(units);
    }
}

IUnitSquad* UnitSquadManager::GetSquad(IUnit* unit) const {
    const auto found = unitToSquadDic.find(unit);
    return found != unitToSquadDic.end() ? found->second : nullptr;
}

// Numbers the squad itself and takes the list's size as its spawn count. Before Init there is no
// manager, and the call just returns false.
bool UnitSquadManager::JoinToNewSquad(const std::vector<IUnit*>& units) {
    if (!gameMgr) {
        return false;
    }
    // A set drops duplicates, so a smaller set means a repeated unit: the list a, b, a gives 2
    // against 3 and is refused.
    if (std::unordered_set(units.begin(), units.end()).size() < units.size()) {
        logger->LogError(
            Format("[{0}] Unique unit instances in the input list does not match with the spawn count!",
                   ClassName()));
        return false;
    }
    if (!JoinToNewSquadWithID(units, nextSquadID, static_cast<int>(units.size()))) {
        return false;
    }
    // The number advances only on success, so a refused list does not use up an ID.
    ++nextSquadID;
    return true;
}

std::string_view UnitSquadManager::Objection(const std::vector<IUnit*>& units) const {
    // This has to come first, because the loop calls front() and dereferences each unit.
    if (units.empty() || !WarloomHelper::IsValid(units)) {
        return "Inputs units list to form a squad is not valid or is empty!";
    }
    for (IUnit* unit : units) {
        if (unit->Code() != units.front()->Code()) {
            return "All units to join to new squad must have the same type/code!";
        }
        if (unit->FactionID() != units.front()->FactionID()) {
            return "All units to join to new squad must belong to the same faction!";
        }
        if (unit->Squad()) {
            return "One or more units already belong to an existing squad!";
        }
        if (IsInSquad(unit)) {
            return "One or more input units is already in a squad! Can not add to new squad!";
        }
    }
    return {};
}

// Returns null, with the reason logged, unless all the units could join. The caller supplies the
// ID, and nextSquadID is not touched here.
UnitSquad* UnitSquadManager::JoinToNewSquadWithID(const std::vector<IUnit*>& units, int id, int spawnCount) {
    if (const std::string_view objection = Objection(units); !objection.empty()) {
        logger->LogError(Format("[{0}] {1}", ClassName(), objection));
        return nullptr;
    }
    if (squadTracker.contains(id)) {
        logger->LogError(Format("[{0}] Squad ID: {1} has been already used!", ClassName(), id));
        return nullptr;
    }
    auto squad = std::make_unique<UnitSquad>(*gameMgr, id, units.front()->Code(), units.front()->FactionID(),
                                             spawnCount);
    for (IUnit* unit : units) {
        if (!squad->Add(unit)) {
            logger->LogError(Format("[{0}] Unable to add unit {1} to new squad! Stopping and removing squad!",
                                    ClassName(), unit->Object().Name()));
            // The squad is still owned by the local pointer and ends with this return. Destroy
            // first lets go of the members that were already added.
            squad->Destroy();
            return nullptr;
        }
    }
    // The unit map is filled only once every Add has succeeded, so a failed attempt leaves no
    // pointers to a freed squad.
    for (IUnit* unit : units) {
        unitToSquadDic[unit] = squad.get();
    }
    squad->SquadDead.Subscribe(this, &UnitSquadManager::HandleSquadDead);
    // Moving the owner into the map does not move the squad itself, so the pointers stored in the
    // unit map stay valid.
    return (squadTracker[id] = std::move(squad)).get();
}

void UnitSquadManager::HandleUnitDeadGlobal(IUnit& unit) {
    // The entry is taken out of the map before Remove runs, since losing a member can end the
    // squad and lead to HandleSquadDead, which edits the same map. A unit in no squad gives an
    // empty handle and is passed over.
    if (const auto membership = unitToSquadDic.extract(&unit)) {
        membership.mapped()->Remove(&unit);
    }
}

void UnitSquadManager::HandleSquadDead(IUnitSquad& squad) {
    squad.SquadDead.UnsubscribeAll(this);
    // The squad may be raising this event from one of its own calls, so ownership moves to
    // deadSquads instead of ending here. The reference stays good for the rest of the method.
    UnitSquad& dead = *deadSquads.emplace_back(std::move(squadTracker.extract(squad.ID()).mapped()));
    std::erase_if(unitToSquadDic, [&](const auto& membership) { return membership.second == &dead; });
    dead.Destroy();
}

// --- Saving

Json UnitSquadManager::UnitSquadSaveData::ToJson() const {
    return Json::Object{{"ID", ID},
                        {"unitKeys", Json::Array(unitKeys.begin(), unitKeys.end())},
                        {"spawnCount", spawnCount},
                        {"isSelected", isSelected}};
}

bool UnitSquadManager::UnitSquadSaveData::Read(const Json& record) {
    unitKeys.clear();
    for (const Json& saved : ItemsOf(record, "unitKeys")) {
        // One that is no key finds no unit, and is reported as such.
        int key = IInputManager::INVALID_ENTITY_KEY;
        saved.Get(key);
        unitKeys.push_back(key);
    }
    // Reading stops at the first member that fails, which can leave this object partly filled; the
    // caller drops it in that case.
    return record.AsObject() && record.Read("ID", ID) && record.Read("spawnCount", spawnCount) &&
           record.Read("isSelected", isSelected);
}

Json UnitSquadManager::UnitSquadManagerSaveData::ToJson() const {
    Json::Array squadRecords;
    for (const UnitSquadSaveData& squad : squads) {
        squadRecords.push_back(squad.ToJson());
    }
    return Json::Object{{"nextSquadID", nextSquadID}, {"squads", std::move(squadRecords)}};
}

void UnitSquadManager::UnitSquadManagerSaveData::Read(const Json& record) {
    record.Read("nextSquadID", nextSquadID);
    for (const Json& squadRecord : ItemsOf(record, "squads")) {
        if (UnitSquadSaveData squad; squad.Read(squadRecord)) {
            squads.push_back(std::move(squad));
        }
    }
}

std::string UnitSquadManager::Save() {
    UnitSquadManagerSaveData record{.nextSquadID = nextSquadID};
    // Squads that have died are already out of this map, so they are not saved.
    for (const auto& [id, squad] : squadTracker) {
        UnitSquadSaveData& saved = record.squads.emplace_back(UnitSquadSaveData{
            .ID = id, .spawnCount = squad->SpawnCount(), .isSelected = squad->IsSelected()});
        for (const IUnit* unit : squad->Units()) {
            saved.unitKeys.push_back(WarloomHelper::GetKey(unit));
        }
    }
    const ISaveFormatter* saveFormatter = gameMgr->GetService<ISaveFormatter>();
    return saveFormatter ? saveFormatter->ToSaveFormat(record.ToJson()) : "";
}

void UnitSquadManager::Load(std::string_view text) {
    const ISaveFormatter* saveFormatter = gameMgr->GetService<ISaveFormatter>();
    // The present counter is the starting value, to fall back on when the text gives no record.
    UnitSquadManagerSaveData record{.nextSquadID = nextSquadID};
    record.Read((saveFormatter ? saveFormatter->FromSaveFormat(text) : std::nullopt).value_or(Json()));
    for (const UnitSquadSaveData& squad : record.squads) {
        LoadSquad(squad);
    }
    // Loaded squads bring their own IDs, so the counter is set apart from them: with squads 2 and
    // 5 and a saved counter of 6, the next new squad gets 6.
    nextSquadID = record.nextSquadID;
}

void UnitSquadManager::LoadSquad(const UnitSquadSaveData& saved) {
    std::vector<IUnit*> units;
    for (const int key : saved.unitKeys) {
        IEntity* entity = nullptr;
        if (gameMgr->GetService<IInputManager>()->TryGetEntityInstanceWithKey(key, entity) &&
            As<IUnit>(entity)) {
            units.push_back(As<IUnit>(entity));
        } else {
            logger->LogError(Format("[{0}] Unable to find unit with key: {1}!", ClassName(), key));
        }
    }
    // Units that were not found are left out, but the saved spawn count stays: keys 3, 7 and 9
    // with 7 missing give two members and a count of 3. If none is found, the empty list is
    // refused.
    if (UnitSquad* squad = JoinToNewSquadWithID(units, saved.ID, saved.spawnCount);
        squad && saved.isSelected) {
        squad->Select();
    }
}

} // namespace Warloom
