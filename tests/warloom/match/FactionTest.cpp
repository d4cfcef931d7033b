/*
 * Checks what a faction records about its entities, when it is defeated and how its slot is filled
 * as the match starts. Slots and SetUp supply the configuration as text and data files, StartMatch
 * builds a match from it, and the tests then spawn, convert or kill entities and read the faction
 * manager, the match state, the event bus or the log. The data files have to exist before a match
 * that names their faction type is started. The last tests cover the helper questions about sides,
 * the selection events and the colouring of a renderer.
 */
#include "engine/render/MeshRenderer.h"
#include "warloom/MatchTest.h"
#include "warloom/match/TestBuilder.h"
#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/factions/FactionDefeatHandler.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/match/utilities/ColoredRenderer.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {
namespace {

using namespace WarloomHelper;

// Keeps the ID of each slot for which the custom response is chosen. Under the responses none and
// destroyList the list has to stay empty.
class DefeatRecorder final : public FactionDefeatHandler {
public:
    std::vector<int> defeated;

private:
    void OnCustomDefeatResponse(IFactionSlot& slot, const DefeatConditionEventArgs&) override {
        defeated.push_back(slot.ID());
    }
};

class FactionTest : public MatchTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        MatchTest::Register(classes);
        classes.Add<DefeatRecorder>();
    }
    // A Dummy falls under both limits of Capped, the category living with room for 2 and its own
    // code with room for 1, so the order of the two decides which applies. Other is a type that
    // neither slot of Slots has.
    void SetUp() override {
        Write("data/Capped.yaml",
              "{class: FactionTypeInfo, limits: [{definer: {categories: [living]}, maxAmount: 2}, "
              "{definer: {codes: [dummy]}, maxAmount: 1}]}");
        Write("data/Other.yaml", "class: FactionTypeInfo");
    }

    /// Both slots are of the type Capped. `playerSlot` adds fields to the local player's.
    static std::string Slots(std::string_view settings = "", std::string_view playerSlot = "") {
        // Doubled braces come out of Format as single ones. The text closes the GameManager entry,
        // so callers can append further services after a comma. Blue comes first and is Player,
        // Red is Rival, and switching off random slots keeps that order.
        return Format(
            "GameManager: {{factionSlots: [{{data: {{name: Blue, type: Capped, isLocalPlayer: true}}, {1}}}, "
            "{{data: {{name: Red, type: Capped}}}}], randomFactionSlots: false, {0}}}",
            settings, playerSlot);
    }

    IFactionManager& Faction(int id) { return *Match().GetFactionSlot(id)->FactionMgr(); }
    // A code that was never counted has no entry, and that is read as zero.
    int Counted(int id, std::string_view code) {
        const int* amount = Faction(id).FactionEntityToAmount().Find(code);
        return amount ? *amount : 0;
    }
    bool IsInScene(std::string_view name) { return Engine::Scene::Current().Find(name) != nullptr; }
    // Passes no killer, so outcomes in these tests cannot depend on who dealt the blow.
    static void Kill(IEntity* entity) { entity->Health()->Destroy(false, nullptr); }
};

TEST_F(FactionTest, AConvertedEntityMovesBetweenTheRegisters) {
    std::string story;
    for (const int id : {Player, Rival}) {
        // The ID is captured by value because the handler outlives the loop variable, while story
        // is shared by all four handlers.
        Faction(id).OwnFactionEntityAdded.Subscribe(&listener, [&story, id] { story += Format("+{0}", id); });
        Faction(id).OwnFactionEntityRemoved.Subscribe(&listener,
                                                      [&story, id] { story += Format("-{0}", id); });
    }
    SpawnUnit("Soldier", Player, {})->SetFaction(nullptr, Rival);
    SpawnBuilding("Building", Player, {20, 0, 0})->SetFaction(nullptr, Rival);

    // The soldier gives +0 on spawning, then -0 and +1 on changing sides. The building gives +0
    // and -0 and no +1, although the checks below find it in Rival's register and count.
    EXPECT_EQ(story, "+0-0+1+0-0") << "a captured building is not announced";
    EXPECT_TRUE(Faction(Player).FactionEntities().empty());
    EXPECT_TRUE(Faction(Player).Buildings().empty() && Faction(Player).GetAttackUnits().empty());
    EXPECT_EQ(Faction(Rival).FactionEntities().size(), 2);
    EXPECT_EQ(Counted(Player, "soldier") + Counted(Player, "building"), 0);
    EXPECT_EQ(Counted(Rival, "soldier") + Counted(Rival, "building"), 2);
}

// Being listed and being counted are separate here: a building under construction appears in
// Buildings at once but enters the amounts when it is complete.
TEST_F(FactionTest, OnlyItsOwnBuiltBuildingsCount) {
    constexpr std::string_view Site = "BuildingHealth: {initialHealth: 1}";
    const auto finished = SpawnBuilding("Building", Player, {}, Site);
    EXPECT_EQ(Faction(Player).Buildings().size(), 1);
    EXPECT_EQ(Counted(Player, "building"), 0);
    // 1 + 99 brings the health to 100, which completes the building and lets it be counted.
    finished->Health()->Add({99, nullptr});

    // An unfinished building was never counted, so its death must not take one away. Nor may the
    // death of Rival's building below touch Player's count of 1.
    Kill(SpawnBuilding("Building", Player, {9, 0, 0}, Site));
    Kill(SpawnBuilding("Building", Rival, {-9, 0, 0}));

    EXPECT_EQ(Counted(Player, "building"), 1);
    EXPECT_EQ(Faction(Player).GetFactionEntitiesListByCode("building").size(), 1);
}

TEST_F(FactionTest, OnlyTheFirstMatchingLimitCountsAndEachFactionHasItsOwn) {
    StartMatch(Slots());
    const auto first = SpawnUnit("Dummy", Player, {});
    // One Dummy is below the first limit of 2. Had the second limit, 1 for the code dummy, been
    // used, this would already be true.
    EXPECT_FALSE(Faction(Player).HasReachedLimit(*first));
    const auto second = SpawnUnit("Dummy", Player, {3, 0, 0});
    EXPECT_TRUE(Faction(Player).HasReachedLimit(*first));
    EXPECT_FALSE(Faction(Rival).HasReachedLimit(*first));

    Kill(second);
    // The unit is already dead, so this call must not lower the count again. It goes from 2 to 1,
    // and the next Dummy brings it back to 2; a second deduction would leave it at 1 and the last
    // check would fail.
    second->Health()->Destroy2();
    EXPECT_FALSE(Faction(Player).HasReachedLimit(*first));
    SpawnUnit("Dummy", Player, {6, 0, 0});
    EXPECT_TRUE(Faction(Player).HasReachedLimit(*first)) << "one unit must not free two places";
}

TEST_F(FactionTest, AnswersRequirementsAndSharesOfItsAttackers) {
    SpawnUnit("Dummy", Player, {});
    // Three soldiers and the Dummy make four units, three of which are attackers. The sums below
    // rest on these numbers.
    for (int i = 1; i <= 3; ++i) {
        SpawnUnit("Soldier", Player, {3 * i, 0, 0});
    }
    const auto has = [&](int amount, CodeCategoryField kinds) {
        return TestFactionEntityRequirement({.codes = std::move(kinds), .amount = amount}, &Faction(Player));
    };
    // Amounts are added over the codes: 1 dummy, 0 unknown and 3 soldiers reach 4.
    EXPECT_TRUE(has(4, {{"dummy", "unknown", "soldier"}, {}}));
    // The Dummy counts twice, once by its code and once among the four living units, so 1 + 4
    // reaches 5 but not 6.
    EXPECT_TRUE(has(5, {{"dummy"}, {"living"}}));
    EXPECT_FALSE(has(6, {{"dummy"}, {"living"}}));
    // A requirement without codes or categories is not met, even for an amount of 0.
    EXPECT_FALSE(has(0, {}));

    // A negative share means all three, 0.5 of three is 1.5 and is cut down to 1, and a share
    // above one is capped at the three there are.
    for (const auto& [share, count] : {std::pair{-1.0F, 3U}, {0, 0}, {0.5F, 1}, {9, 3}}) {
        EXPECT_EQ(Faction(Player).GetAttackUnits(share).size(), count) << share;
    }
}

TEST_F(FactionTest, LosingTheMainEntityDefeatsAndClearsAFaction) {
    // The handler entry follows the closed GameManager text. Its destroy list leaves buildings
    // out, which is why the house outlives its faction.
    StartMatch(Slots("defeatCondition: eliminateMain") +
               ", FactionDefeatHandler: {destroyList: {targetBuildings: false}}");
    std::vector<std::string> messages;
    Bus().ShowPlayerMessageGlobal.Subscribe(
        &listener, [&](auto&, const MessageEventArgs& args) { messages.push_back(args.message); });
    const auto king = SpawnUnit("Dummy", Rival, {}, "Unit: {isMainEntity: true}");
    const auto pawn = SpawnUnit("Dummy", Rival, {3, 0, 0});
    const auto house = SpawnBuilding("Building", Rival, {9, 0, 0});
    // The loss of an ordinary unit must leave the match running, so the defeat below can only come
    // from the king.
    Kill(SpawnUnit("Dummy", Rival, {-3, 0, 0}));
    EXPECT_EQ(Match().State(), GameStateType::running);

    // The whole chain runs inside this call: Rival is defeated, its pawn dies, the message goes
    // out and the local player has won. No step is needed before the checks.
    Kill(king);

    EXPECT_EQ(Match().State(), GameStateType::won);
    EXPECT_TRUE(pawn->Health()->IsDead());
    EXPECT_FALSE(house->Health()->IsDead());
    EXPECT_EQ(messages, std::vector<std::string>{"Faction 'Red' (ID: 1) has been defeated!"});
}

TEST_F(FactionTest, ADefeatGetsOnlyTheConfiguredResponse) {
    struct Case {
        const char* response;
        std::vector<int> reported;
        bool dies;
    };
    for (const Case& c :
         {Case{"none", {}, false}, Case{"custom", {Rival}, false}, Case{"destroyList", {}, true}}) {
        SCOPED_TRACE(c.response);
        // Each response gets a match of its own, so that a defeat from an earlier round is not
        // found in the recorder.
        StartMatch(Format("DefeatRecorder: {{factionDefeatResponse: {0}}}", c.response));
        const auto pawn = SpawnUnit("Dummy", Rival, {});

        // Reports the defeat directly, which keeps the response apart from the conditions that
        // would normally lead to it.
        Match().OnFactionDefeated(Rival);

        EXPECT_EQ(Service<DefeatRecorder>().defeated, c.reported);
        EXPECT_EQ(pawn->Health()->IsDead(), c.dies);
    }
}

TEST_F(FactionTest, AMatchWithEveryServiceIsHarmlessWhenItsStartFails) {
    GetApp();
    // The builder made with 3 makes the first start fail. It outlives that start, so the one added
    // at the end of the round leaves two, and the second start fails for that other reason.
    TestBuilder::Create(3);
    for (const char* error : {"Unable to build and start game", "There is more than one 'IGameBuilder'"}) {
        StartMatch();
        // Lets the services run for a few steps although the match never started; its state must
        // still be ready afterwards.
        Step(3);
        EXPECT_EQ(Logged(error), 1);
        EXPECT_EQ(Match().State(), GameStateType::ready);
        TestBuilder::Create(2);
    }
    LoadScene("empty");
}

TEST_F(FactionTest, EliminatingAllWaitsForTheLastEntity) {
    StartMatch(Slots("defeatCondition: eliminateAll"));
    const auto last = SpawnBuilding("Building", Player, {9, 0, 0});
    // Under eliminateAll the main entity has no special weight, so its death changes nothing while
    // the building stands.
    Kill(SpawnUnit("Dummy", Player, {}, "Unit: {isMainEntity: true}"));
    EXPECT_EQ(Match().State(), GameStateType::running);
    Kill(last);
    EXPECT_EQ(Match().State(), GameStateType::lost);
}

TEST_F(FactionTest, ASlotKeepsTheSceneEntitiesOfItsTypeUnlessTheBuilderClearsThem) {
    // Any is meant for all types, Ours for Capped and Theirs for Other. As the slot is Capped it
    // keeps the first two, and Theirs is removed from the scene.
    const std::string slots = Slots("", "initialFactionEntities: {allTypes: ['@/Any'], typeSpecific: ["
                                        "{factionTypes: [Capped], factionEntities: ['@/Ours']}, "
                                        "{factionTypes: [Other], factionEntities: ['@/Theirs']}]}");
    constexpr std::string_view Objects = "Any: {base: test/Dummy}, Ours: {base: test/Building, position: [9, "
                                         "0, 0]}, Theirs: {base: test/Dummy}";
    StartMatch(slots, Objects);
    // A repeated call is logged and adds nothing, so the faction still has two entities.
    Match().GetFactionSlot(Player)->InitDefaultFactionEntities();
    EXPECT_EQ(Logged("have been already initialized"), 1);
    EXPECT_EQ(Faction(Player).FactionEntities().size(), 2);
    EXPECT_FALSE(IsInScene("Theirs"));

    // The flag is set before the start because the builder acts while the match is being built.
    // With it, even the entities that suit the slot's type are removed.
    TestBuilder::Create(2).clearDefaultEntities = true;
    StartMatch(slots, Objects);
    EXPECT_FALSE(IsInScene("Any") || IsInScene("Ours") || IsInScene("Theirs"));
}

TEST_F(FactionTest, ASlotWithABrokenEntityListTakesNoPart) {
    // The tilde is YAML's null, so the list holds one real entity and one empty element.
    constexpr std::string_view Entities = "initialFactionEntities: {allTypes: ['@/Any', ~]}";
    StartMatch(Slots("", Entities) + ", InitialFactionEntitiesSpawner: {initialFactionEntities: [{options: "
                                     "[{factionEntities: ['@/Any']}]}]}",
               "Any: {base: test/Dummy}");
    EXPECT_EQ(Match().ActiveFactionCount(), 1);
    // The spawner names the same entity, yet it stays uninitialized because the slot it would
    // belong to was left out of the match.
    EXPECT_FALSE(Find<IEntity>("Any").IsInitialized());
    Step(3);

    // A slot that is disabled from the outset has its listed entities removed instead. The empty
    // element is reported once and does not keep Any from being destroyed.
    StartMatch(Slots("", Format("enabled: false, {0}", Entities)), "Any: {base: test/Dummy}");
    EXPECT_FALSE(IsInScene("Any"));
    EXPECT_EQ(Logged("Attempting to immediately destroy invalid elements"), 1);
}

TEST_F(FactionTest, TheSpawnerUsesTheFirstOptionThatFits) {
    // The first option demands the type Other and is passed over, the second has no condition and
    // fits, and the third is then not used. Entities named by the unused options leave the scene.
    StartMatch(
        Slots() + R"(, InitialFactionEntitiesSpawner: {initialFactionEntities: [{options: [
                   {factionTypes: {type: allInList, options: [Other]}, factionEntitiesParent: '@/Unfit'},
                   {factionEntities: ['@/Chosen'], factionEntityTemplates: [
                       {template: test/Soldier, spawnTransform: '@/Here'}, {template: test/Tower, spawnTransform: '@/There'}]},
                   {factionEntities: ['@/Late']}]}]})",
        "Unfit: {children: {a: {base: test/Dummy}}}, Chosen: {base: test/Dummy}, Late: {base: test/Dummy}, "
        "Here: {position: [5, 0, 0]}, There: {position: [20, 0, 0]}");

    // One Dummy from the scene, one soldier and one tower from templates make three.
    EXPECT_EQ(Counted(Player, "dummy") + Counted(Player, "soldier") + Counted(Player, "tower"), 3);
    EXPECT_EQ(Faction(Player).Buildings().at(0)->Object().Position().x, 20);
    EXPECT_FALSE(IsInScene("Unfit") || IsInScene("Late"));
    // The list has a single entry, which serves the first slot, so faction 1 finds none and says
    // so.
    EXPECT_EQ(Logged("No initial faction entities defined for faction ID: '1'!"), 1);
}

TEST_F(FactionTest, SidesAndAuthority) {
    const Ref<IEntity> own = SpawnUnit("Dummy", Player, {});
    const Ref<IEntity> wild = SpawnUnit("Dummy", Free, {0, 0, 4});
    const Ref<IEntity> otherWild = SpawnUnit("Dummy", Free, {0, 0, -4});
    const Ref<IEntity> deposit = SpawnResource("Deposit", {9, 0, 0});

    EXPECT_TRUE(IsSameFaction(wild, otherWild) && IsFriendlyFaction(own, deposit) && HasAuthority(wild));
    // Friendliness depends on the order of the arguments: own regards the deposit as friendly, but
    // not the other way round.
    EXPECT_FALSE(IsFriendlyFaction(deposit, own) || IsFriendlyFaction(own, wild) ||
                 IsLocalPlayerFaction(wild));
    // Both free units are 4 away from the origin and the deposit is 9, so the tie is settled by
    // position in the list.
    EXPECT_EQ(wild, GetClosestEntity({}, std::vector{deposit, wild, otherWild})) << "the first wins a tie";

    // The raw pointer is taken while the unit exists and used after its destruction, as a caller
    // that kept one would do. The helpers must answer false and the target data must hold no
    // instance.
    IEntity* gone = own;
    Engine::DestroyNow(&own->Object());
    EXPECT_FALSE(IsLocalPlayerFaction(gone) || IsSameFaction(gone, Player) ||
                 HasAuthority(std::vector{wild, own}));
    EXPECT_EQ(ToTargetData(gone).instance, nullptr);
}

TEST_F(FactionTest, TheBusFollowsASelectionWithTheEventOfItsKind) {
    std::string story;
    const auto tell = [&](auto& event, const char* name) {
        event.Subscribe(&listener, [&story, name] { story += name; });
    };
    tell(Bus().EntitySelectedGlobal, "entity ");
    tell(Bus().UnitSelectedGlobal, "unit ");
    tell(Bus().BuildingSelectedGlobal, "building ");
    tell(Bus().UnitDeselectedGlobal, "-unit ");
    tell(Bus().EntityComponentPendingTaskUIReloadRequestGlobal, "reload ");
    const auto unit = SpawnUnit("Dummy", Player, {});
    const auto building = SpawnBuilding("Building", Player, {9, 0, 0});

    // The first round gives "entity unit " and, as the unit is selected, "reload ". In the second
    // the building replaces it, giving "-unit entity building ", and a reload for the unit that is
    // no longer selected stays silent.
    for (IEntity* selected : {As<IEntity>(unit), As<IEntity>(building)}) {
        Service<ISelectionManager>().Add(selected, SelectionType::single);
        Bus().RaiseEntityComponentPendingTaskUIReloadRequestGlobal(*unit);
    }
    EXPECT_EQ(story, "entity unit reload -unit entity building ");
}

TEST_F(FactionTest, APainterReplacesTheBrightnessAndReportsABadRow) {
    const auto unit =
        SpawnUnit(Template("Dummy", "", "Body: {components: {MeshRenderer: {shape: cube}}}"), Player, {});
    // The 0.5 becomes the brightness in place of the 0.25 passed in, and the 0.25 of this row is
    // taken from full opacity to give the alpha of 0.75.
    ColoredRenderer row{{&Part<Engine::MeshRenderer>(*unit), 0, 0.25F, 0.5F}};

    row.UpdateColor({0.25F, 0, 0}, *unit);
    EXPECT_EQ(row.renderer->GetColor(0), (Color{0.5F, 0, 0, 0.75F}));
    // The cube has one material, so index 1 is out of range and is logged. The default row below
    // has no renderer and is logged with the code of the entity, which brings the total to two.
    row.materialID = 1;
    row.UpdateColor(Color::Red, *unit);
    ColoredRenderer().UpdateColor(Color::Red, *unit);
    EXPECT_EQ(Logged("Material ID 1 is invalid!") + Logged("[ColoredRenderer - dummy] An element"), 2);
}

} // namespace
} // namespace Testing
