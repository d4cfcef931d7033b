/*
 * Reports how factions fare in a match, both as they stand now and as counted since recording
 * began. LiveFields reads the present state afresh at each call, while MatchRecorder subscribes to
 * the match's global events and adds them up by faction ID. The `record` command creates the
 * recorder and must come before `record:` is read; `faction:`, `match` and `ledger` work without
 * it. A `record:` answer holds both sets of fields, a `faction:` answer only the live ones.
 */
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/opponent/NPCBuildingPlacer.h"
#include "warloom/opponent/NPCLedger.h"
#include "warloom/opponent/contracts/INPCBuildingConstructor.h"

#include <set>

namespace Drive {

using namespace Engine;
using namespace Warloom;

namespace {

/// How near a centre an entity must stand to be in that faction's base.
constexpr float BaseReach = 28;

/// What one faction did since recording began. Strikes count blows, not damage.
struct FactionRecord {
    std::map<std::string, int> gathered;     ///< By resource type.
    std::map<std::string, int> afterEmptied; ///< Gathered after a field of that type that it worked ran out.
    // The types of which a field that this faction worked has run out. A type is not taken out
    // again, so from then on all that is gathered of it also counts in afterEmptied.
    std::set<std::string> emptied;
    // Counts units as they are initiated, whatever brought them about; `lost` counts the deaths of
    // units and leaves out buildings.
    int trained = 0;
    int built = 0;
    int mostCentres = 0; ///< The most centres that it held at once.
    // Counts the times that a finished building gained health, not the points gained.
    int repaired = 0;
    // Upgrades of entities and of their components are added together.
    int upgraded = 0;
    int lost = 0;
    int struckInEnemyBase = 0; ///< Blows that its entities dealt in another faction's base.
    int struckAtHome = 0;      ///< Blows that its entities dealt to intruders in its own base.
    int hitAtHome = 0;         ///< Blows that intruders dealt in its base.
};

/// What a faction has now: its state, units, buildings and centres, what it owns by code, the ghosts that its
/// opponent places, its stocks, and its workers by what they do: idle, gathering, building or else.
std::map<std::string, std::string> LiveFields(IGameManager& match, int factionID) {
    std::map<std::string, std::string> fields;
    // An unknown faction is no error: without a slot the state is "none", the counts are 0 and the
    // lists are empty. Each use of the slot or its manager below has to allow for null.
    const IFactionSlot* slot = match.GetFactionSlot(factionID);
    const IFactionManager* factionMgr = slot ? slot->FactionMgr() : nullptr;
    fields["state"] = !slot                                           ? "none"
                      : slot->State() == FactionSlotState::eliminated ? "eliminated"
                      : slot->State() == FactionSlotState::active     ? "active"
                                                                      : "inactive";
    fields["units"] = ToText(factionMgr ? static_cast<int>(factionMgr->Units().size()) : 0);
    fields["buildings"] = ToText(factionMgr ? static_cast<int>(factionMgr->Buildings().size()) : 0);
    fields["centres"] = ToText(factionMgr ? static_cast<int>(factionMgr->BuildingCenters().size()) : 0);
    std::string owned;
    for (const auto& [code, amount] :
         factionMgr ? factionMgr->FactionEntityToAmount() : IFactionManager::Amounts()) {
        // Codes with an amount of 0 are left out: a barracks count of 2, a house count of 0 and a
        // tower count of 1 give "barracks:2,tower:1".
        owned += amount > 0 ? Format("{0}{1}:{2}", owned.empty() ? "" : ",", code, amount) : "";
    }
    fields["owned"] = owned;
    std::string placing;
    INPCManager* npcMgr = slot ? slot->CurrentNPCMgr() : nullptr;
    // Stays null when the slot has no opponent or when its placer is not an NPCBuildingPlacer; the
    // field is then empty.
    if (auto* placer =
            npcMgr ? As<NPCBuildingPlacer>(npcMgr->GetNPCComponent<INPCBuildingPlacer>()) : nullptr) {
        for (const IBuilding* ghost : placer->DefaultPlacementHandler().QueuedInstances()) {
            // One entry for each queued ghost, so a code appears twice when two of it are waiting.
            placing += Format("{0}{1}", placing.empty() ? "" : ",", ghost->Code());
        }
    }
    fields["placing"] = placing;
    // Its finished buildings below full health: how many, how many its opponent lists for builders, and how
    // many have a worker at them.
    const auto* constructor = npcMgr ? npcMgr->FindNPCComponent<INPCBuildingConstructor>() : nullptr;
    std::array<int, 3> damaged{};
    for (const Ref<IBuilding>& building :
         factionMgr ? factionMgr->Buildings() : std::vector<Ref<IBuilding>>()) {
        const IEntityHealth* health = building ? building->Health() : nullptr;
        // Leaves out buildings that are unfinished, dead or at full health.
        if (!health || !building->IsBuilt() || health->IsDead() ||
            health->CurrHealth() >= health->MaxHealth()) {
            continue;
        }
        ++damaged[0];
        // The second and third numbers are parts of the first and independent of each other.
        // "3/2/1" means three damaged, two of them listed by the opponent and one with a worker at
        // it.
        damaged[1] += constructor && constructor->IsBuildingUnderConstruction(building.Get()) ? 1 : 0;
        damaged[2] += building->WorkerMgr() && building->WorkerMgr()->Amount() > 0 ? 1 : 0;
    }
    fields["damaged"] = Format("{0}/{1}/{2}", damaged[0], damaged[1], damaged[2]);
    std::array<int, 4> workers{};
    for (const Ref<IUnit>& unit : factionMgr ? factionMgr->Units() : std::vector<Ref<IUnit>>()) {
        const IResourceCollector* collector = unit ? unit->CollectorComponent() : nullptr;
        // Having a collector is what makes a unit a worker here; one that has only a builder is
        // not counted.
        if (!collector) {
            continue;
        }
        const IBuilder* builder = unit->BuilderComponent();
        // The first test that fits decides, so each worker is counted once: one with a target for
        // both gathering and building counts as gathering. The four numbers add up to the number
        // of workers.
        ++workers[unit->IsIdle() ? 0 : collector->HasTarget() ? 1 : builder && builder->HasTarget() ? 2 : 3];
    }
    fields["workers"] = Format("{0}/{1}/{2}/{3}", workers[0], workers[1], workers[2], workers[3]);
    const IResourceManager* resources = match.GetService<IResourceManager>();
    // Without stocks there are no stock fields at all, so asking for one throws instead of giving
    // 0.
    if (const IFactionSlotResourceManager* stocks =
            resources ? resources->FactionResources(factionID) : nullptr) {
        for (const auto& [type, handler] : stocks->ResourceHandlers()) {
            // Amount and capacity, then the reserved part if there is any: 120 of 500 with 30
            // reserved reads "120/500-30".
            fields["stock:" + type->Key()] =
                Format("{0}/{1}", handler->Amount(), handler->Capacity()) +
                (handler->ReservedAmount() != 0 ? Format("-{0}", handler->ReservedAmount()) : "");
        }
    }
    return fields;
}

/// Listens to the match's events and keeps a record for each faction.
class MatchRecorder : public Tracked {
public:
    // The handlers capture `this`, so the recorder must stay at one address while it is
    // subscribed; that is why it is held by pointer. Events from before its construction are not
    // made up for.
    explicit MatchRecorder(IGameManager& match) : match(&match) {
        IGlobalEventPublisher& events = *match.GetService<IGlobalEventPublisher>();
        events.UnitResourceDropOffStartGlobal.Subscribe(
            this, [this](IEntity& unit, const ResourceEventArgs& args) {
                if (args.resource) {
                    // Remembers who worked the field while it still exists, since the event of its
                    // end names only the resource. A faction is noted when a drop-off from the
                    // field starts, not when its units begin to gather.
                    worked[args.resource.Get()].insert(unit.FactionID());
                }
            });
        events.UnitResourceDropOffCompleteGlobal.Subscribe(
            this, [this](IEntity& unit, const ResourceAmountEventArgs& args) {
                if (!args.resourceInput.type) {
                    return;
                }
                FactionRecord& record = records[unit.FactionID()];
                const std::string& type = args.resourceInput.type->Key();
                record.gathered[type] += args.resourceInput.value.amount;
                // Goes by type, not by field. If 10 wood arrive, a wood field that the faction
                // worked runs out and 5 more arrive, gathered is 15 and afterEmptied is 5. Those 5
                // may well be the last load from the emptied field itself.
                if (record.emptied.contains(type)) {
                    record.afterEmptied[type] += args.resourceInput.value.amount;
                }
            });
        events.ResourceDeadGlobal.Subscribe(this, [this](IResource& resource) {
            const auto found = worked.find(&resource);
            // A field from which no drop-off was seen since recording began marks nobody.
            if (found == worked.end() || !resource.ResourceType()) {
                return;
            }
            for (const int faction : found->second) {
                records[faction].emptied.insert(resource.ResourceType()->Key());
            }
            // The key is a bare address, so it must go with the field: a new resource at the same
            // address would otherwise inherit these workers. It goes after the loop, which still
            // reads the set.
            worked.erase(found);
        });
        events.UnitInitiatedGlobal.Subscribe(this,
                                             [this](IUnit& unit) { ++records[unit.FactionID()].trained; });
        events.UnitDeadGlobal.Subscribe(this, [this](IUnit& unit) { ++records[unit.FactionID()].lost; });
        events.BuildingBuiltGlobal.Subscribe(this, [this](IBuilding& building) {
            FactionRecord& record = records[building.FactionID()];
            ++record.built;
            // `this->` is needed: a plain `match` would name the constructor's parameter, which
            // the lambda does not capture.
            const IFactionSlot* slot = this->match->GetFactionSlot(building.FactionID());
            if (const IFactionManager* factionMgr = slot ? slot->FactionMgr() : nullptr) {
                // The peak is sampled only when a building is finished. Until the first one is, it
                // reads 0, even for a faction that began with a centre.
                record.mostCentres =
                    std::max(record.mostCentres, static_cast<int>(factionMgr->BuildingCenters().size()));
            }
        });
        events.BuildingHealthUpdatedGlobal.Subscribe(
            this, [this](IBuilding& building, const HealthUpdateArgs& args) {
                // Health that a building gains while it is still being built is not a repair.
                if (args.value > 0 && building.IsBuilt()) {
                    ++records[building.FactionID()].repaired;
                }
            });
        // The faction comes from the arguments, so the entity pointer is not needed and may be
        // anything.
        events.EntityUpgradedGlobal.Subscribe(this, [this](IEntity*, const UpgradeEventArgs<IEntity>& args) {
            ++records[args.factionID].upgraded;
        });
        events.EntityComponentUpgradedGlobal.Subscribe(
            this, [this](IEntity&, const UpgradeEventArgs<IEntityComponent>& args) {
                ++records[args.factionID].upgraded;
            });
        events.FactionEntityHealthUpdatedGlobal.Subscribe(
            this, [this](IFactionEntity& victim, const HealthUpdateArgs& args) {
                // Only harm with a known source from another faction counts; healing, damage
                // without a source and blows among a faction's own are passed over.
                if (args.value >= 0 || !args.source || args.source->FactionID() == victim.FactionID()) {
                    return;
                }
                const int attacker = args.source->FactionID();
                const Vector3 where = victim.Object().Position();
                // The place of the victim decides, not that of the attacker: a blow from afar at
                // something in its own base still counts as one in the enemy's base.
                if (InBaseOf(victim.FactionID(), where)) {
                    ++records[attacker].struckInEnemyBase;
                    ++records[victim.FactionID()].hitAtHome;
                }
                // Not an `else`, since bases can overlap. A victim 20 from its own centre and 25
                // from one of the attacker's is within 28 of both, so the one blow raises all
                // three counters.
                if (InBaseOf(attacker, where)) {
                    ++records[attacker].struckAtHome;
                }
            });
    }

    [[nodiscard]] std::string Read(const std::string& subject) {
        // Splits at the first dot: "1.gathered:wood" is faction 1 and the field "gathered:wood".
        // Without a dot the whole subject is the ID and the answer is every field, as "name=value"
        // in order of name.
        const std::size_t dot = subject.find('.');
        const std::optional<int> faction = ParseInt(subject.substr(0, dot));
        if (!faction) {
            throw std::runtime_error(Format("'{0}' names no faction ID", subject));
        }
        // Creates an empty record for a faction with no events yet, so that its counters read 0
        // instead of failing. This is also why the method cannot be const.
        const FactionRecord& record = records[*faction];
        const std::map<std::string, std::string> fields = Fields(*faction, record);
        if (dot == std::string::npos) {
            std::string all;
            for (const auto& [name, value] : fields) {
                all += Format("{0}{1}={2}", all.empty() ? "" : " ", name, value);
            }
            return all;
        }
        const auto found = fields.find(subject.substr(dot + 1));
        // The fields by resource type exist only once something was gathered, so "gathered:wood"
        // throws before the first wood arrives.
        return found != fields.end() ? found->second
                                     : throw std::runtime_error(Format("no record field '{0}'", subject));
    }

private:
    [[nodiscard]] bool InBaseOf(int factionID, Vector3 where) const {
        const IFactionSlot* slot = match->GetFactionSlot(factionID);
        // A faction without a slot or manager has no base, so blows near where it was do not count
        // for it.
        if (!slot || !slot->FactionMgr()) {
            return false;
        }
        return std::ranges::any_of(slot->FactionMgr()->BuildingCenters(), [&](const Ref<IBuilding>& centre) {
            // The distance takes in height as well, and a centre exactly 28 away still counts. Any
            // one of several centres is enough.
            return centre && glm::distance(centre->Object().Position(), where) <= BaseReach;
        });
    }

    [[nodiscard]] std::map<std::string, std::string> Fields(int factionID,
                                                            const FactionRecord& record) const {
        // These keys are what scripts ask for, and some differ from the members: "attacked" is
        // struckInEnemyBase and "defended" is struckAtHome.
        std::map<std::string, std::string> fields{{"trained", ToText(record.trained)},
                                                  {"built", ToText(record.built)},
                                                  {"mostCentres", ToText(record.mostCentres)},
                                                  {"repaired", ToText(record.repaired)},
                                                  {"upgraded", ToText(record.upgraded)},
                                                  {"lost", ToText(record.lost)},
                                                  {"attacked", ToText(record.struckInEnemyBase)},
                                                  {"defended", ToText(record.struckAtHome)},
                                                  {"hitAtHome", ToText(record.hitAtHome)}};
        for (const auto& [type, amount] : record.gathered) {
            fields["gathered:" + type] = ToText(amount);
        }
        for (const auto& [type, amount] : record.afterEmptied) {
            fields["afterEmptied:" + type] = ToText(amount);
        }
        // `merge` brings over only keys that are not there yet, so a live field with the name of a
        // recorded one would be dropped without a word. Give new fields names that are in neither
        // set.
        fields.merge(LiveFields(*match, factionID));
        return fields;
    }

    Ref<IGameManager> match;
    std::map<int, FactionRecord> records;
    std::map<const IResource*, std::set<int>> worked; ///< The factions that took from each field.
};

// One recorder for the whole program. `record` replaces it, which starts all counts from zero; if
// there is no match, the throw comes before the assignment and the old one stays.
std::unique_ptr<MatchRecorder> recorder;

IGameManager& CurrentMatch() {
    // Returns at the first match found; the loop only serves to cope with an empty result.
    for (IGameManager* match : Scene::Current().FindComponents<IGameManager>()) {
        return *match;
    }
    throw std::runtime_error("there is no match in this scene");
}

std::string MatchState(IGameManager& match) {
    // A state that is not in the table makes `at` throw std::out_of_range, so a new GameStateType
    // needs an entry here.
    static const std::map<GameStateType, std::string> names{
        {GameStateType::ready, "ready"}, {GameStateType::running, "running"},
        {GameStateType::lost, "lost"},   {GameStateType::won, "won"},
        {GameStateType::pause, "pause"}, {GameStateType::frozen, "frozen"}};
    return names.at(match.State());
}

} // namespace

void AddMatchRecord(Driver& driver) {
    driver.AddCommand("record", "",
                      [&](const Arguments&) { recorder = std::make_unique<MatchRecorder>(CurrentMatch()); });
    driver.AddValue("record:", [](const std::string& subject) {
        return recorder ? recorder->Read(subject) : throw std::runtime_error("`record` comes first");
    });
    driver.AddValue("faction:", [](const std::string& subject) {
        const std::size_t dot = subject.find('.');
        const std::optional<int> faction = ParseInt(subject.substr(0, dot));
        // A field is required here, unlike in `record:`, which lists them all when there is none.
        if (!faction || dot == std::string::npos) {
            throw std::runtime_error(Format("'{0}' is not FACTION.FIELD", subject));
        }
        const std::map<std::string, std::string> fields = LiveFields(CurrentMatch(), *faction);
        const auto found = fields.find(subject.substr(dot + 1));
        return found != fields.end() ? found->second
                                     : throw std::runtime_error(Format("no faction field '{0}'", subject));
    });
    driver.AddValue("match", [](const std::string&) {
        IGameManager& match = CurrentMatch();
        std::string active;
        for (const IFactionSlot* slot : match.ActiveFactionSlots()) {
            active += Format("{0}{1}", active.empty() ? "" : ",", slot->Data().name);
        }
        // The state, a space and the names of the active slots, such as "running Red,Blue". With
        // no active slot the space still follows the state.
        return Format("{0} {1}", MatchState(match), active);
    });
    driver.AddValue("ledger", [](const std::string&) {
        const std::vector<std::string> problems = CheckNPCLedgers(CurrentMatch());
        // "0" when the check finds nothing, else the number of problems and the first of them
        // only.
        return problems.empty() ? std::string("0") : Format("{0}: {1}", problems.size(), problems.front());
    });
}

} // namespace Drive
