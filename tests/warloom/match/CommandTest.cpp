/*
 * Drives orders into entities through component calls, the creation services, WarloomHelper and
 * the input pipeline, then reads the outcome from the entities, the returned ErrorMessage or the
 * log. A CommandInput names its source by integer key or template index and carries further data
 * as text in its code, so several cases turn on how keys are handed out and parsed. Probe is
 * attached to spawned entities to record what arrives, while CustomPipeline records what a game's
 * own pipeline is handed. The log gathers lines across a test, so it has to be cleared before
 * errors are counted.
 */
#include "support/Near.h"
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/components/FactionEntityTargetComponent.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/commands/InputManager.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Testing {
namespace {

using enum InputMode;

/// Takes every target and remembers its last action.
class Probe final : public FactionEntityTargetComponent<IEntity> {
public:
    // Together with the two answers below, this accepts whatever target is offered, so what a test
    // sees recorded does not depend on Probe's own judgement.
    bool IsIdle() const override { return true; }
    bool IsTargetInRange(Vector3, const TargetData<IEntity>&) override { return true; }
    ErrorMessage IsTargetValid(const SetTargetInputData&) override { return ErrorMessage::none; }
    // Records the order and still answers failed. ComponentOrdersArriveWhole relies on that:
    // LaunchAction must return none there although this method did not, so a success value here
    // would make its check meaningless.
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override {
        lastActionID = actionID;
        lastAction = std::move(input);
        return ErrorMessage::failed;
    }

    // An action ID is an unsigned byte, so -1 can only mean that no action has been launched yet.
    int lastActionID = -1;
    SetTargetInputData lastAction;
};

/// The pipeline of a game that has commands of its own.
class CustomPipeline final : public InputManager {
public:
    // Codes in order of arrival. A command that the base class handles itself or refuses leaves no
    // entry here.
    std::vector<std::string> codes;

private:
    void OnCustomInput(const CommandInput& input) override { codes.push_back(input.code); }
};

// Extends the match fixture with the Probe class and with shortcuts to the pipeline, to a unit
// that carries a Probe and to the number of logged errors.
class CommandTest : public MatchTest {
protected:
    // Adds Probe to the classes that the base fixture registers, which lets component text such as
    // "Probe: {code: probe}" refer to it by name.
    void Register(Engine::ClassRegistry& classes) override {
        MatchTest::Register(classes);
        classes.Add<Probe>();
    }

    IInputManager& Pipeline() { return Service<IInputManager>(); }
    // The code given here is what a command puts in its own code field to address this component,
    // as the move in AMoveNamesItsComponentEvenWithoutASeparatorOrATarget does.
    Ref<Unit> SpawnProbed(int faction) {
        return SpawnUnit("Dummy", faction, {}, "Probe: {code: probe, priority: 9}");
    }
    // Counts by level and ignores the text. Used beside Logged, which looks for a text, it shows
    // that the expected error was also the sole one.
    std::ptrdiff_t Errors() const {
        return std::ranges::count(log, Engine::LogLevel::error, &LogLine::level);
    }
};

// Sends the same data down two routes, as an action and as a target, and expects both copies to
// match what was sent.
TEST_F(CommandTest, ComponentOrdersArriveWhole) {
    const auto unit = SpawnProbed(Player);
    const auto other = SpawnUnit("Dummy", Rival, {5, 0, 0});
    auto& probe = Part<Probe>(*unit);
    // The two positions differ, so an arrival that swapped position and opPosition, or filled both
    // from one of them, would fail below.
    const SetTargetInputData sent{.componentCode = "inner",
                                  .target = {{1, 2, 3}, other, {4, 5, 6}},
                                  .playerCommand = true,
                                  .fromRallypoint = true,
                                  .allowTerrainAttack = true};

    // 200 fits an unsigned byte but not a signed one, where it would come out as -56, so this ID
    // also guards the width of the type on the way.
    EXPECT_EQ(probe.LaunchAction(200, sent), ErrorMessage::none) << "the operation's own answer is dropped";
    probe.SetTarget(sent);

    EXPECT_EQ(probe.lastActionID, 200);
    EXPECT_EQ(probe.lastAction.componentCode, "inner");
    for (const SetTargetInputData& arrived : {probe.lastAction, probe.TargetInputData()}) {
        EXPECT_EQ(arrived.target.instance, other);
        EXPECT_EQ(arrived.target.position, sent.target.position);
        EXPECT_EQ(arrived.target.opPosition, sent.target.opPosition);
        // Equal masks compare the flags as a group. The next check reads playerCommand by itself,
        // so two masks that both lacked it could not pass.
        EXPECT_EQ(arrived.BooleansToMask(), sent.BooleansToMask());
        EXPECT_TRUE(arrived.playerCommand);
    }
}

// Runs one order, SetActive(false), against different owners and roles, then against a mixed
// group, a null source and a frozen match. Freezing comes last because the state stays in force
// for whatever follows.
TEST_F(CommandTest, APlayerCommandNeedsAuthorityAndAMatchThatIsNotFrozen) {
    struct Case {
        int faction;
        FactionSlotRole rivalRole;
        bool playerCommand;
        ErrorMessage answer;
    };
    // A player command passes for the player's own unit and for a rival whose slot is an npc, but
    // not for a rival client or a free unit. The last row shows that the same free unit obeys once
    // the order is not a player command.
    for (const Case& c : {Case{Player, FactionSlotRole::client, true, ErrorMessage::none},
                          Case{Rival, FactionSlotRole::client, true, ErrorMessage::noAuthority},
                          Case{Rival, FactionSlotRole::npc, true, ErrorMessage::none},
                          Case{Free, FactionSlotRole::client, true, ErrorMessage::noAuthority},
                          Case{Free, FactionSlotRole::client, false, ErrorMessage::none}}) {
        SCOPED_TRACE(Format("faction {0}, {1}, {2}", c.faction, c.rivalRole, c.playerCommand));
        // The slot keeps its role between rounds, so it is set anew each time. Without this the
        // npc role of the third row would still hold in the fourth.
        Match().GetFactionSlot(Rival)->UpdateRole(c.rivalRole);
        auto& probe = Part<Probe>(*SpawnProbed(c.faction));
        EXPECT_EQ(probe.SetActive(false, c.playerCommand), c.answer);
        // An accepted order switches the probe off, and a refused one has to leave it on, so the
        // activity is the reverse of success.
        EXPECT_EQ(probe.IsActive(), c.answer != ErrorMessage::none);
    }

    // The last row left Rival as a client, so the second member may not be commanded, and that one
    // member is enough to have the whole group refused.
    const std::vector<Ref<IEntity>> mixed{SpawnProbed(Player), SpawnProbed(Rival)};
    EXPECT_EQ(Pipeline().SendInput({.sourceMode = entityGroup, .targetMode = movement, .playerCommand = true},
                                   mixed, nullptr),
              ErrorMessage::noAuthority);
    EXPECT_EQ(Pipeline().SendInput({entity, movement}, nullptr, nullptr), ErrorMessage::invalid);

    Match().SetState(GameStateType::frozen);
    EXPECT_EQ(Part<Probe>(*mixed[0]).SetActive(false, true), ErrorMessage::gameFrozen);
    EXPECT_TRUE(Part<Probe>(*mixed[0]).IsActive());
}

// Creates a unit, a building and a resource through their managers and finds each one in the
// register that should list it.
TEST_F(CommandTest, CreatesEachKindFromItsTemplate) {
    InitUnitParameters unitParameters;
    unitParameters.factionID = Rival;
    // The flag goes with the number below it. The 42 is later read back from the unit itself,
    // which shows that the creation parameters survived the trip.
    unitParameters.setInitialHealth = true;
    unitParameters.initialHealth = 42;
    InitResourceParameters resourceParameters;
    resourceParameters.free = true;
    Service<IUnitManager>().CreateUnit(*Template("Dummy").GetComponent<IUnit>(), {3, 0, 4}, {},
                                       unitParameters);
    // A turn of 90 degrees about y carries forward from +z to +x, which is why the direction {1,
    // 0, 0} is expected further down. The default parameters leave the tower with Player.
    Service<IBuildingManager>().CreatePlacedBuilding(*Template("Tower").GetComponent<IBuilding>(), {20, 0, 0},
                                                     Engine::Euler({0, 90, 0}), {});
    Service<IResourceManager>().CreateResource(*Template("Deposit").GetComponent<IResource>(), {-9, 0, 0}, {},
                                               resourceParameters);

    const Ref<IUnit> made = Match().GetFactionSlot(Rival)->FactionMgr()->Units().at(0);
    EXPECT_EQ(HealthOf(made), 42);
    EXPECT_TRUE(Near(made->Object().Position(), {3, 0, 4}));
    EXPECT_TRUE(
        Near(Match().GetFactionSlot(Player)->FactionMgr()->Buildings().at(0)->Object().Forward(), {1, 0, 0}));
    EXPECT_EQ(Service<IResourceManager>().AllResources().size(), 1);

    // Overriding the code yields a template that is not among the spawnable ones, so creation must
    // answer invalid although the object itself is a proper unit.
    IUnit& unlisted = *Template("Dummy", "Unit: {code: stranger}").GetComponent<IUnit>();
    EXPECT_EQ(Service<IUnitManager>().CreateUnit(unlisted, {}, {}, {}), ErrorMessage::invalid);
}

// Files A and B share the code dummy and differ in name, which reveals the one that was kept. D
// holds no entity and must not disturb the gathering.
TEST_F(CommandTest, GathersTemplatesFromTheFolderAndKeepsTheFirstOfACode) {
    Write("templates/Prefabs/A.yaml", "{base: test/Dummy, components: {Unit: {_name: first}}}");
    Write("templates/Prefabs/B.yaml", "{base: test/Dummy, components: {Unit: {_name: second}}}");
    Write("templates/Prefabs/C.yaml", "base: test/Tower");
    Write("templates/Prefabs/D.yaml", "name: NoEntity");
    IEntity* found = nullptr;

    // The files have to be written before this call, because the templates are collected while the
    // match starts.
    StartMatch("InputManager: {fetchSpawnableTemplatesType: auto}");
    EXPECT_TRUE(Pipeline().TryGetEntityTemplateWithCode("tower", found));
    ASSERT_TRUE(Pipeline().TryGetEntityTemplateWithCode("dummy", found));
    EXPECT_EQ(found->Name(), "first");
    // Templates are kept inactive, so a gathered one does not act in the scene as if it had been
    // spawned.
    EXPECT_FALSE(found->Object().IsActive());
    EXPECT_EQ(Logged("More than one spawnable template has the code 'dummy'"), 1);

    // The second start swaps the way of gathering. The picker leaves buildings out, so tower,
    // found a moment ago, can no longer be looked up.
    StartMatch("InputManager: {fetchSpawnableTemplatesType: codeCategoryPicker, "
               "spawnableTemplatesTargetPicker: {targetBuildings: false}}");
    EXPECT_FALSE(Pipeline().TryGetEntityTemplateWithCode("tower", found));
}

// Applies the same chain of health and faction commands to a unit, a building and a resource,
// since all three must answer alike.
TEST_F(CommandTest, HealthAndFactionCommandsReachTheirEntity) {
    const auto attacker = SpawnUnit("Dummy", Rival, {});
    const std::vector<Ref<IEntity>> victims{SpawnUnit("Dummy", Player, {5, 0, 0}),
                                            SpawnBuilding("Building", Player, {9, 0, 0}),
                                            SpawnResource("Deposit", {-9, 0, 0})};
    for (const Ref<IEntity>& victim : victims) {
        SCOPED_TRACE(victim->Code());
        IEntityHealth& life = *victim->Health();
        // Raising the maximum to 150 does not heal. Current health stays at 100, and the loss of
        // 30 then gives the 70 expected below.
        life.SetMax({150, attacker});
        life.Add({-30, attacker});
        victim->SetFaction(attacker, Rival);
        EXPECT_EQ(life.MaxHealth(), 150);
        EXPECT_EQ(life.CurrHealth(), 70);
        EXPECT_EQ(victim->FactionID(), Rival);
        // Death comes last, after the values of the living entity have been read. The attacker
        // passed here is the one TerminatedBy must report.
        life.Destroy(false, attacker);
        EXPECT_TRUE(life.IsDead());
        EXPECT_EQ(attacker, life.TerminatedBy());
    }
}

// Launches commands that are each wrong in one respect, and checks both the message and that the
// world is as it was before.
TEST_F(CommandTest, AMalformedCommandIsLoggedAndChangesNothing) {
    const auto subject = SpawnProbed(Player);
    const int key = subject->Key();
    // For a creation the code field holds the parameters as JSON and sourceID is a template index.
    // Index 0 is the dummy, as the building row shows by its message.
    const auto creation = [](InputMode kind, const char* json, int index = 0) {
        return CommandInput{.sourceMode = create,
                            .targetMode = kind,
                            .code = json,
                            .isSourceTemplate = true,
                            .sourceID = index};
    };
    // Addresses the living subject by key. The code "nothing" matches none of its components,
    // which is what the three component rows depend on.
    const auto on = [&](InputMode sourceMode, InputMode targetMode, IntValues values = {}) {
        return CommandInput{.sourceMode = sourceMode,
                            .targetMode = targetMode,
                            .code = "nothing",
                            .sourceID = key,
                            .intValues = values};
    };
    // Pairs a command with a fragment of the error it must cause. The IDs in the texts are numeric
    // InputMode values, for instance 16 for healthDestroy, so renumbering that enum means changing
    // these texts too.
    const std::pair<CommandInput, const char*> cases[] = {
        {on(static_cast<InputMode>(99), movement), "Undefined input source type of ID: 99"},
        {on(entity, healthDestroy), "target mode of ID: 16 for input source mode: entity!"},
        {on(health, attack, {1}), "target mode of ID: 12 for input source mode: health!"},
        {on(faction, setTimeModifier), "target mode of ID: 20 for input source mode: faction!"},
        {on(master, factionDestroy), "target mode of ID: 18 for input source mode: master!"},
        {{entityGroup, setFaction, Engine::ToText(key)},
         "target mode of ID: 7 for input source mode: entityGroup!"},
        {creation(attack, "{}"), "target mode of ID: 12 for input source mode: create!"},
        {{.sourceMode = entity, .targetMode = setFaction, .sourceID = 77},
         "prefab (False) or instance (True) of ID: 77"},
        {creation(unit, "{}", -4), "prefab (True) or instance (False) of ID: -4"},
        {creation(unit, "{\"factionID\":"), "Unable to read the creation parameters"},
        {creation(unit, "{\"factionID\":\"x\"}"), "Unable to read the creation parameters"},
        {creation(building, "{}"), "Unable to create a building from the entity of code 'dummy'"},
        {on(entity, setComponentActive), "has no component of code 'nothing'"},
        {on(entity, setComponentTarget), "has no component of code 'nothing'"},
        {on(entity, launchComponentAction), "has no component of code 'nothing'"},
        {on(health, healthDestroy, {3}), "Invalid source entity type of ID: 3!"},
        {on(health, healthDestroy, {2}), "Invalid source entity type of ID: 2!"},
        // A template is never the entity that a command changes, whatever the command.
        {{.sourceMode = entity, .targetMode = setFaction, .isSourceTemplate = true, .intValues = {Rival}},
         "on the entity prefab of ID: 0; a prefab is only a source to create from!"},
        {{.sourceMode = health, .targetMode = healthDestroy, .isSourceTemplate = true, .intValues = {1, 1}},
         "source mode health on the entity prefab of ID: 0"},
    };
    // Taken before the loop, so that a refused creation which still left an object behind would
    // show up as a larger count afterwards.
    const std::size_t objectCount = Engine::Scene::Current().Roots().size();
    for (const auto& [command, error] : cases) {
        // Clearing per command ties both counts to this command alone: one line with the expected
        // text, and no second error beside it.
        log.clear();
        Pipeline().LaunchInput(command);
        EXPECT_EQ(Logged(error), 1) << error;
        EXPECT_EQ(Errors(), 1) << error;
    }
    EXPECT_EQ(Engine::Scene::Current().Roots().size(), objectCount);
    EXPECT_EQ(HealthOf(subject), 100);
    // Guards against the factionDestroy row having taken effect, just as the probe below guards
    // against the setComponentActive row.
    EXPECT_EQ(Match().ActiveFactionCount(), 2);
    EXPECT_TRUE(Part<Probe>(*subject).IsActive());
}

TEST_F(CommandTest, AMoveNamesItsComponentEvenWithoutASeparatorOrATarget) {
    const auto walker = SpawnProbed(Player);
    // Filled by the handler below during LaunchInput. It is read without a step in between, so the
    // start of the movement has to be raised within that call.
    MovementSource arrived;
    walker->MovementComponent()->MovementStart.Subscribe(
        &listener, [&](auto&, const MovementEventArgs& args) { arrived = args.source; });

    // No entity has the key 99, so the move must fall back on the position. The bare code "probe"
    // has to be read as the component's name, and the 8 in intValues is what fromTasksQueue is
    // expected to come from.
    Pipeline().LaunchInput({.sourceMode = entity,
                            .targetMode = movement,
                            .code = "probe",
                            .sourceID = walker->Key(),
                            .targetID = 99,
                            .targetPosition = {0, 0, 9},
                            .intValues = {8}});

    EXPECT_EQ(arrived.sourceTargetComponent, &Part<Probe>(*walker));
    EXPECT_TRUE(arrived.fromTasksQueue);
    // The tolerance of 0.2 allows for a destination that was adjusted slightly from the point
    // asked for.
    EXPECT_TRUE(Near(walker->MovementComponent()->Destination(), {0, 0, 9}, 0.2F));
}

TEST_F(CommandTest, ASingleAttackCarriesItsTargetAndTheAttackThatItNames) {
    const auto enemy = SpawnUnit("Dummy", Free, {0, 0, 30});
    const auto soldier = SpawnUnit("Soldier", Player, {});
    // Varies nothing but the attack code, so the difference between the two calls below comes from
    // the name alone.
    const auto attackWith = [&](const char* code) {
        return Service<IAttackManager>().LaunchAttack(
            SingleLaunchAttackData{.source = soldier.Get(),
                                   .mode = LaunchAttackTypeMode::specific,
                                   .attackTypeCode = code,
                                   .targetEntity = enemy.Get(),
                                   .targetPosition = enemy->Object().Position(),
                                   .playerCommand = true});
    };

    // The answer is none even for an unknown code, so the returned value does not tell whether an
    // attack began. The target of the attack component has to be looked at as well.
    EXPECT_EQ(attackWith("unknown"), ErrorMessage::none);
    EXPECT_FALSE(soldier->FirstActiveAttackComponent()->HasTarget());
    EXPECT_EQ(attackWith("attack"), ErrorMessage::none);
    EXPECT_EQ(soldier->FirstActiveAttackComponent()->Target().instance, enemy);
}

TEST_F(CommandTest, OnlyACustomCommandGoesToTheGamesOwnPipeline) {
    StartMatch();
    // This pipeline is built by hand next to the one of the match, so it must be given its match
    // through Init before the first input.
    auto& pipeline = Engine::CreateObject("Pipeline").AddComponent<CustomPipeline>();
    pipeline.Init(Match());
    // Drops the lines of the start and of the setup, since the last check wants no line at all
    // from the input manager.
    log.clear();

    // With custom as source mode the target mode has no effect here: factionDestroy destroys
    // nothing, and the command goes to OnCustomInput.
    pipeline.SendInput({.sourceMode = custom, .targetMode = factionDestroy, .code = "taunt"});
    // A master command is dealt with by the base class, so it adds no entry to codes.
    pipeline.SendInput({.sourceMode = master, .targetMode = setTimeModifier, .floatValue = 2});
    Match().SetState(GameStateType::frozen);
    // The freeze is checked ahead of the hook, which is why "late" is missing from the codes
    // compared below.
    EXPECT_EQ(pipeline.SendInput({.sourceMode = custom, .code = "late"}), ErrorMessage::gameFrozen);

    EXPECT_EQ(pipeline.codes, std::vector<std::string>{"taunt"});
    EXPECT_EQ(Logged("[InputManager]"), 0);
}

TEST_F(CommandTest, AGroupIsServedDespiteBadKeys) {
    const auto first = SpawnUnit("Dummy", Player, {});
    const auto dead = SpawnUnit("Dummy", Player, {2, 0, 0});
    const auto last = SpawnUnit("Dummy", Player, {4, 0, 0});
    // Keys are joined by dots, so the keys 0, 1 and 2 would give "0.99.1.x.2". The text is built
    // while the second unit still exists, as its key cannot be read after the destruction below.
    const std::string keys = Format("{0}.99.{1}.x.{2}", first->Key(), dead->Key(), last->Key());
    dead->Health()->Destroy(false, nullptr);
    Engine::DestroyNow(&dead->Object());
    log.clear();

    Pipeline().LaunchInput({.sourceMode = entityGroup,
                            .targetMode = movement,
                            .code = keys,
                            .targetID = -1,
                            .targetPosition = {0, 0, 20}});

    // The unused key 99 and the unreadable x are reported once each. The key of the destroyed unit
    // is passed over without an error.
    EXPECT_EQ(Errors(), 2);
    EXPECT_EQ(Logged("entity with key: 99!") + Logged("entity with key: x!"), 2);
    // Both the unit before the bad keys and the one after them must walk. Asking for 15 rather
    // than 20 leaves room for places spread around the target.
    EXPECT_TRUE(
        StepUntil([&] { return first->Object().Position().z > 15 && last->Object().Position().z > 15; }, 8));
}

// Follows the counter that hands out keys. The enforced 2 is skipped when its turn comes, and 0
// stays used up after its owner is gone.
TEST_F(CommandTest, KeysSkipEnforcedOnesAndAreNeverReused) {
    const auto holder = SpawnUnit("Dummy", Player, {});
    ASSERT_EQ(holder->Key(), 0);
    // The unit already has key 0 and now answers to 2 as well. The next spawn still gets 1, so
    // enforcing a key does not move the counter.
    EXPECT_EQ(Pipeline().RegisterEntity(holder, {.enforceKey = true, .key = 2}), 2);
    EXPECT_EQ(SpawnUnit("Dummy", Player, {3, 0, 0})->Key(), 1);

    holder->Health()->Destroy(false, nullptr);
    IEntity* found = nullptr;
    // Death alone does not end the lookup: the dead unit is still found until its object is
    // destroyed.
    EXPECT_TRUE(Pipeline().TryGetEntityInstanceWithKey(0, found));
    Engine::DestroyNow(&holder->Object());
    Step();

    const auto newcomer = SpawnUnit("Dummy", Player, {6, 0, 0});
    // 0 and 1 were given out and 2 was enforced, so 3 is the first number left.
    EXPECT_EQ(newcomer->Key(), 3);
    EXPECT_EQ(Pipeline().RegisterEntity(newcomer, {.enforceKey = true, .key = 0}), -1);
    EXPECT_EQ(Logged("Enforced input key 0 has been already registered"), 1);
    // A null entity gets -1, the same answer as a key that is already taken.
    EXPECT_EQ(Pipeline().RegisterEntity(nullptr, {}), -1);
}

TEST_F(CommandTest, KeysEnforcedBelowZeroOrFarBeyondTheOthersAreFoundAndStayTaken) {
    const auto unit = SpawnUnit("Dummy", Player, {});
    // 1500 lies beyond the reach of the keys given out so far, which 1000 and then 1600 extend past it.
    const std::array keys{-7, 1500, 1000, 1600};
    // One unit takes all four keys, in an order that goes below zero, jumps ahead, falls back into
    // the gap and then passes the highest.
    for (const int key : keys) {
        EXPECT_EQ(Pipeline().RegisterEntity(unit, {.enforceKey = true, .key = key}), key);
    }
    for (const int key : keys) {
        IEntity* found = nullptr;
        EXPECT_TRUE(Pipeline().TryGetEntityInstanceWithKey(key, found) && found == unit.Get()) << key;
        // A taken key is refused even to the entity that holds it.
        EXPECT_EQ(Pipeline().RegisterEntity(unit, {.enforceKey = true, .key = key}), -1) << key;
    }
    IEntity* found = nullptr;
    // 1200 lies between the registered 1000 and 1500. An unused number inside the covered range
    // must count as not found rather than yield an empty entry.
    EXPECT_FALSE(Pipeline().TryGetEntityInstanceWithKey(1200, found));
    EXPECT_EQ(SpawnUnit("Dummy", Player, {3, 0, 0})->Key(), 1);
}

TEST_F(CommandTest, AMixedGroupSplitsIntoOneAttackAndOneMove) {
    const auto enemy = SpawnUnit("Dummy", Free, {0, 0, 30});
    // Two soldiers can attack, the dummy can only walk, and the building can do neither but
    // carries a Probe, so one call has to serve three kinds of member.
    const std::vector<Ref<IEntity>> group{
        SpawnUnit("Soldier", Player, {}), SpawnUnit("Dummy", Player, {2, 0, 0}),
        SpawnUnit("Soldier", Player, {4, 0, 0}),
        SpawnBuilding("Building", Player, {-9, 0, 0}, "Probe: {code: probe}")};

    WarloomHelper::SetTargetFirstMany(
        group, {.target = enemy.Get(), .playerCommand = true, .includeMovement = true});

    EXPECT_EQ(group[0]->FirstActiveAttackComponent()->Target().instance, enemy);
    EXPECT_EQ(group[2]->FirstActiveAttackComponent()->Target().instance, enemy);
    // The enemy stands at z = 30. A destination beyond 25 shows that the dummy was sent towards it
    // while allowing it to stop short.
    EXPECT_GT(group[1]->MovementComponent()->Destination().z, 25);
    EXPECT_EQ(Part<Probe>(*group[3]).Target().instance, enemy);
}

} // namespace
} // namespace Testing
