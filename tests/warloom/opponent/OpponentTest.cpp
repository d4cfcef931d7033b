/*
 * Builds the match that the opponent tests run in: a local Player against a Rival whose brain is
 * the YAML that a test supplies. SetUp writes the shared templates and data, StartOpponent wraps
 * the brain in a template and an NPC type and starts the match on them, and the helpers then place
 * buildings and read or set a faction's stocks. The helpers ask the running match and its
 * services, so they are for use after StartOpponent.
 */
#include "warloom/opponent/OpponentTest.h"

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/IFactionManager.h"

namespace Testing {

void OpponentTest::SetUp() {
    Write("data/test/Population.yaml", "{class: ResourceTypeInfo, key: population, hasCapacity: true}");
    Write("data/test/Make.yaml", "{class: EntityComponentTaskUIAsset, data: {code: make, reloadTime: 1}}");
    Write("data/test/Steady.yaml",
          "{class: NPCUnitRegulatorData, minAmountRange: 1, maxAmountRange: 10, maxPendingAmount: 1, "
          "ratioRange: 0.15, startCreatingAfter: 0, spawnReloadRange: 0.5}");
    // A grunt takes its population slot when it is initialised and gives it back when it is
    // disabled, so the two amounts must cancel out.
    Write("templates/test/Grunt.yaml", "{base: test/Dummy, components: {Unit: {_name: Grunt, code: grunt, "
                                       "initResources: [{type: test/Population, value: {amount: 1}}], "
                                       "disableResources: [{type: test/Population, value: {amount: -1}}]}}}");
    // A grunt costs 10 gold. The population is nonConsumable: one slot must be free, but the task
    // does not use it up, because the grunt takes it itself on arrival and would otherwise count
    // twice.
    Write("templates/test/Barracks.yaml",
          "{base: test/Hut, components: {Building: {_name: Barracks, code: barracks, category: ''}, "
          "BuildingHealth: {initialHealth: 100}, PendingTasksHandler: {}, "
          "UnitCreator: {code: make, spawnTransform: '@./Model', creationTasks: [{taskUI: test/Make, "
          "templateObject: test/Grunt, requiredResources: [{type: test/Gold, value: {amount: 10}}, "
          "{type: test/Population, value: {amount: 1}, nonConsumable: true}]}]}}}");
    // A settler makes room for five more, and takes a slot itself; it is made on demand only, at a camp.
    Write("templates/test/Settler.yaml",
          "{base: test/Dummy, components: {Unit: {_name: Settler, code: settler, "
          "initResources: [{type: test/Population, value: {amount: 1, capacity: 5}}]}, "
          "NPCUnitRegulatorDataInput: {allTypes: test/OnDemand}}}");
    Write("data/test/OnDemand.yaml", "{class: NPCUnitRegulatorData, autoCreate: false, maxPendingAmount: 1}");
    Write("templates/test/Camp.yaml",
          "{base: test/Barracks, components: {Building: {_name: Camp, code: camp}, UnitCreator: "
          "{creationTasks: [{taskUI: test/Make, "
          "templateObject: test/Settler, requiredResources: [{type: test/Gold, value: {amount: 10}}, "
          "{type: test/Population, value: {amount: 1}, nonConsumable: true}]}]}}}");
    // Tests rely on these figures: room for 20, health that a hit of 1000 ends, and a border of 10
    // that sets what lies in the territory.
    Write("templates/test/Castle.yaml",
          "{base: test/Hut, components: {Building: {_name: Castle, code: castle, category: centre, "
          "initResources: [{type: test/Population, value: {capacity: 20}}]}, BuildingHealth: {initialHealth: "
          "100}, "
          "Border: {size: 10}}}");
}

void OpponentTest::StartOpponent(std::string_view brain, std::string_view children) {
    // Content is read once for each name, so each opponent has names of its own.
    ++opponents;
    // The number links the files: the second opponent gets Brain2, which Opponent2 names, and the
    // Rival's slot names Opponent2.
    Write(Format("templates/test/Brain{0}.yaml", opponents),
          Format("{{components: {{BasicNPCManager: {{}}, {0} }}, children: {{ {1} }} }}", brain, children));
    Write(Format("data/test/Opponent{0}.yaml", opponents),
          Format("{{class: NPCType, code: opponent, npcManagers: {{allTypesTemplate: test/Brain{0}}}}}",
                 opponents));
    // Slots are numbered in the order listed, so Player and Rival come first and moreSlots can add
    // factions without shifting them. Its comma is added only when there is something to follow.
    StartMatch(
        Format("GameManager: {{factionSlots: [{{data: {{name: Player, isLocalPlayer: true}}}}, "
               "{{data: {{name: Rival, role: npc, npcType: test/Opponent{0}}}}}{1}]}}, "
               "ResourceManager: {{mapResourceTypes: [test/Gold, test/Population]}}, "
               "InputManager: {{fetchSpawnableTemplatesType: manual, manualSpawnableTemplates: "
               "[test/Dummy, test/Soldier, test/Grunt, test/Building, test/Barracks, test/Castle, test/Hut, "
               "test/Settler, test/Camp]}}",
               opponents, moreSlots.empty() ? std::string() : ", " + moreSlots));
    SetGold(0);
}

// Puts up a building for a faction directly, with no gold spent and no peon at work. `components`
// is laid over the named template for this copy only.
Ref<Building> OpponentTest::Build(std::string_view name, Vector3 at, std::string_view components,
                                  int faction) {
    auto& building = Copy<Building>(Template(name, components), at);
    InitBuildingParameters parameters;
    parameters.factionID = faction;
    // Without this a castle would not bring its room for 20 population.
    parameters.giveInitResources = true;
    building.Init(Match(), parameters);
    return &building;
}

// The key has to belong to a resource type that the match lists, gold or population, as the
// handler found is dereferenced at once.
IFactionResourceHandler& OpponentTest::Stock(std::string_view key, int faction) {
    const auto& resources = Service<IResourceManager>();
    return *resources.FactionResources(faction)->FindHandler(resources.TryGetResourceTypeWithKey(key));
}

// Sets the amount instead of adding to it, so a test's figure holds whatever was there before.
void OpponentTest::SetGold(int amount, int faction) {
    auto& resources = Service<IResourceManager>();
    resources.SetResource(faction, ResourceInput{resources.TryGetResourceTypeWithKey("gold"), {amount}});
}

// Counts whatever the faction has under the code, buildings as well as units: `hut` works like
// `peon`.
int OpponentTest::Units(std::string_view code, int faction) {
    return static_cast<int>(
        Match().GetFactionSlot(faction)->FactionMgr()->GetFactionEntitiesListByCode(code).size());
}

} // namespace Testing
