/*
 * Runs whole matches from short scene texts and checks how the match manager starts, changes state
 * and ends. Small services write their names and the events they receive into the shared story
 * list, which makes the order of the start visible. A builder object, when a test adds one before
 * StartMatch, takes the part of a lobby that supplies slots and settings. Errors are checked by
 * counting log texts, and the log keeps growing across several matches within one test.
 */
#include "warloom/match/BareMatchTest.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/contracts/ISaveFormatter.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/contracts/INPCManager.h"

namespace Warloom {
namespace {

using Texts = std::vector<std::string>;

// Shared by the services below, which add to it from Init and from event handlers, so its order is
// the order of the calls.
AppStatic<Texts> story;

template <class Kind> class Teller : public virtual Kind {
public:
    // The name of the scene object is stored, not the class, so the scene texts decide what
    // appears in the story. The this-> is needed because the base class depends on the template
    // parameter.
    void Init(IGameManager&) override { story->push_back(this->Object().Name()); }
};

template <int Priority> class Prioritised : public Teller<IPreRunGamePriorityService> {
public:
    int ServicePriority() const override { return Priority; }
};
class Early final : public Prioritised<50> {};
class Late final : public Prioritised<200> {};
class After final : public Teller<IPostRunGameService> {};

class Plain final : public Teller<IPreRunGameService> {
public:
    // Hides nothing of the base behaviour: the name is recorded first, then the subscriptions are
    // made. Events raised before this Init has run would be missing from the story.
    void Init(IGameManager& gameMgr) override {
        Teller::Init(gameMgr);
        const auto tell = [this](Event<IGameManager&>& event, const char* name) {
            // The handler captures the name as a pointer, which stays valid because the names
            // passed in are string literals. Each entry holds the event name, the match state and
            // the number of active factions, for instance "built ready 1".
            event.Subscribe(this, [name](IGameManager& match) {
                story->push_back(Format("{0} {1} {2}", name, match.State(), match.ActiveFactionCount()));
            });
        };
        tell(gameMgr.GameServicesInitialized, "services");
        tell(gameMgr.GameBuilt, "built");
        tell(gameMgr.GameStartRunning, "start");
        tell(gameMgr.GetService<IGlobalEventPublisher>()->GameStateUpdatedGlobal, "state");
        tell(gameMgr.GamePostBuilt, "done");
    }
};

// An opponent that takes no action. It just remembers its type and faction, so a test can see
// which slot it was given to and when it disappears.
class IdleOpponent final : public virtual INPCManager {
public:
    void Init(NPCType& newType, IGameManager&, IFactionManager& faction) override {
        type = &newType;
        factionMgr = &faction;
    }
    NPCType* Type() const override { return type; }
    IFactionManager* FactionMgr() const override { return factionMgr; }

private:
    Component* FindComponent(const std::type_info&, bool) override { return nullptr; }
    std::vector<Component*> FindComponentSet(const std::type_info&) override { return {}; }

    NPCType* type = nullptr;
    IFactionManager* factionMgr = nullptr;
};

class GameManagerTest : public Testing::BareMatchTest {
protected:
    // Random order is switched off so that the slot IDs follow the text: slot 0 is the local
    // player, 1 and 2 are the others.
    static constexpr std::string_view ThreeSlots =
        "randomFactionSlots: false, factionSlots: [{data: {isLocalPlayer: true}}, {}, {}]";

    void Register(Engine::ClassRegistry& classes) override {
        // The base registration comes first, then the classes that the scene texts and templates
        // here refer to by name.
        BareMatchTest::Register(classes);
        classes.Add<Early, Late, Plain, After, IdleOpponent>();
    }

    /// A match that did not start must still be harmless.
    void ExpectStalled(std::string_view error) {
        EXPECT_EQ(Logged(error), 1);
        // Some frames are run to show that the match stays in the ready state and does not start
        // late.
        Step(3);
        EXPECT_EQ(Match().State(), GameStateType::ready);
        EXPECT_FALSE(Match().InPeaceTime());
        // Unloading is part of the check: a match that stopped halfway must also survive being
        // torn down.
        LoadScene("empty");
    }
};

TEST_F(GameManagerTest, StartsInOrder) {
    // The scene lists the services in an order unlike the expected one. The story shows priority
    // 50 before 200, then the service without a priority, and the post-run service after the state
    // has become running.
    StartMatch(OneLocalSlot, "after: {components: {After: {}}}, late: {components: {Late: {}}}, "
                             "plain: {components: {Plain: {}}}, early: {components: {Early: {}}}");

    // No faction is active when the services are ready (0), and one is active from the built event
    // on (1). The done event follows the Init of the post-run service.
    EXPECT_EQ(*story, (Texts{"early", "late", "plain", "services ready 0", "built ready 1", "start ready 1",
                             "state running 1", "after", "done running 1"}));
    // The last entry was "done running 1". Seeing "state running 1" there afterwards proves that
    // setting the current state again still raises the event.
    Match().SetState(GameStateType::running);
    EXPECT_EQ(story->back(), "state running 1");
    EXPECT_EQ(Match().GetService<After>(), &Find<After>("Match/after"));
    EXPECT_FALSE(Match().Host().IsAutobattleOn());
}

TEST_F(GameManagerTest, ReportsAMissingServiceByItsImportance) {
    StartMatch();

    EXPECT_EQ(Match().GetService<After>(), nullptr);
    // The newest log entry is inspected, so these checks must follow their GetService call
    // directly, before anything else can log. Both lookups return null; the level tells whether
    // the absence is an error or a warning.
    EXPECT_EQ(log.back().level, Engine::LogLevel::error);
    EXPECT_EQ(
        log.back().text,
        "*WARLOOM - SOURCE: GameManager* [GameManager] No service of type 'After' has been registered!");
    EXPECT_EQ(Match().GetService<ISaveFormatter>(), nullptr);
    EXPECT_EQ(log.back().level, Engine::LogLevel::warning);
}

TEST_F(GameManagerTest, ALevelThatIsSwitchedOffStillFailsItsChecks) {
    StartScene("children: {Log: {components: {GameLogger: {showWarnings: false}}}}");
    auto& logger = Find<IGameLoggingService>("Log");
    std::vector<Ref<SceneObject>> objects;

    // Switching warnings off silences the message but not the result: the failed condition still
    // returns false.
    EXPECT_FALSE(logger.RequireTrue(false, "hidden", nullptr, LoggingType::warning));
    // An empty list has nothing invalid in it, so it passes.
    EXPECT_TRUE(logger.RequireValid(objects, "hidden"));
    // Puts a reference in the list and destroys its object at once. The list then holds one dead
    // reference, which must fail the check, and the message appears because its level is not the
    // one switched off.
    Engine::DestroyNow(objects.emplace_back(&Engine::CreateObject("Gone")).Get());
    EXPECT_FALSE(logger.RequireValid(objects, "shown"));

    EXPECT_EQ(Logged("hidden"), 0);
    EXPECT_EQ(Logged("*WARLOOM* shown"), 1);
}

TEST_F(GameManagerTest, ADuplicateServiceStopsTheStart) {
    StartMatch(OneLocalSlot, "a: {components: {Plain: {}}}, b: {components: {Plain: {}}}");
    // An empty story means that the duplicate was found before any of the recording services had
    // its Init called.
    EXPECT_TRUE(story->empty());
    ExpectStalled("Service with type 'Plain' has more than one instance on game objects: 'b' && 'a'");
}

TEST_F(GameManagerTest, TwoBuildersStopTheStart) {
    AddBuilder(1);
    AddBuilder(1);
    StartMatch();
    ExpectStalled("There is more than one 'IGameBuilder' instance");
}

TEST_F(GameManagerTest, TooFewSlotsStopTheStart) {
    // The builder asks for two slots while the scene offers one, so the start is abandoned.
    AddBuilder(2);
    StartMatch();
    EXPECT_EQ(Logged("initialize 2 slots while there are only 1 slots available"), 1);
    ExpectStalled("Unable to build and start game");
}

TEST_F(GameManagerTest, DropsDisabledSlotsAndSidelinesFailedOnes) {
    // The disabled first slot is removed before IDs are given out, so "failed" becomes 0 and "me"
    // becomes 1. Because "failed" insists on ID 5, it does not match its ID 0 and turns inactive.
    StartMatch("randomFactionSlots: false, factionSlots: [{enabled: false}, "
               "{data: {name: failed, isLocalPlayer: true, forceID: true, forcedID: 5}}, "
               "{data: {name: me, isLocalPlayer: true}}]");

    // The count includes the inactive slot; the active list does not. The inactive slot also
    // claims to be local, yet the local ID is that of the working one.
    ASSERT_EQ(Match().FactionCount(), 2);
    EXPECT_EQ(Match().GetFactionSlot(0)->State(), FactionSlotState::inactive);
    EXPECT_EQ(Match().ActiveFactionSlots(), std::vector{Match().GetFactionSlot(1)});
    EXPECT_EQ(Match().LocalFactionSlotID(), 1);
    EXPECT_EQ(Match().GetFactionSlot(2), nullptr);
    EXPECT_EQ(Logged("forced ID 5 but was assigned ID 0"), 1);
}

TEST_F(GameManagerTest, WarnsUnlessExactlyOneSlotIsLocal) {
    StartMatch("factionSlots: [{}]");
    // Without a local slot the ID is -1. With two local slots, as in the next match, the first of
    // them is used.
    EXPECT_EQ(Match().LocalFactionSlotID(), -1);

    StartMatch("factionSlots: [{data: {isLocalPlayer: true}}, {data: {isLocalPlayer: true}}]");
    EXPECT_EQ(Match().LocalFactionSlotID(), 0);
    // The count of 2 covers both matches: having no local slot and having two give the same
    // message.
    EXPECT_EQ(Logged("There is either no local faction slot"), 2);
    EXPECT_EQ(Logged("Unable to find a single faction slot"), 1);
}

TEST_F(GameManagerTest, ABuilderOrdersAndFillsTheSlots) {
    struct Case {
        std::vector<int> seed;
        float firstPlace, secondPlace;
    };
    // The builder survives scene loads, so this single one serves the four matches of the loop and
    // its data is changed between them.
    Testing::TestBuilder& builder = AddBuilder(2);
    builder.data.defeatCondition = DefeatConditionType::eliminateAll;
    // Spawn places are 1, 2 and 3. The seed {2, 0, 1} yields 3 and 2, so it is not a plain list of
    // source indexes. Exchanging slot i with slot seed[i] only when that lies further on gives
    // these results: 0 with 2 makes 3, 2, 1, and the seeds 0 and 1 then point backwards. In the
    // same way {1, 2, 0} gives 2, 3, 1.
    for (const Case& c :
         {Case{{1, 2, 0}, 2, 3}, Case{{2, 0, 1}, 3, 2}, Case{{1, 0}, 1, 2}, Case{{9, 0, 1}, 1, 2}}) {
        builder.data.factionSlotIndexSeed = c.seed;
        StartMatch("factionSlots: [{initialCamLookAtPosition: '@./a'}, {initialCamLookAtPosition: '@./b'}, "
                   "{initialCamLookAtPosition: '@./c'}]",
                   "a: {position: 1}, b: {position: 2}, c: {position: 3}");

        // The scene has three slots but the builder two, so the third is dropped.
        ASSERT_EQ(Match().FactionCount(), 2);
        EXPECT_EQ(Match().GetFactionSlot(0)->FactionSpawnPosition().x, c.firstPlace);
        EXPECT_EQ(Match().GetFactionSlot(1)->FactionSpawnPosition().x, c.secondPlace);
    }
    // The seed {1, 0} is too short for three slots and {9, 0, 1} points outside them. Both are
    // reported and leave the order at 1, 2.
    EXPECT_EQ(Logged("Unable to randomize faction slots"), 2);
    EXPECT_EQ(Match().GetFactionSlot(1)->Data().name, "Guest 1");
    EXPECT_EQ(Match().DefeatCondition(), DefeatConditionType::eliminateAll);
    EXPECT_EQ(Match().GameCode(), "from the lobby");
    Match().LeaveGame();
    EXPECT_TRUE(builder.wasLeft);
}

TEST_F(GameManagerTest, CommandsWaitForTheRelayAndNeedTheMaster) {
    Testing::TestBuilder& builder = AddBuilder(3);
    // Must be set before StartMatch, since the builder otherwise hands over its relay as soon as
    // the game is built.
    builder.relaysAtOnce = false;
    StartMatch(ThreeSlots);
    auto& speed = Service<ITimeModifier>();

    // The commands are accepted although no relay exists yet. They are cached, so the factor stays
    // at 2, the builder's initial option, until the relay arrives.
    EXPECT_EQ(speed.SetModifier(3, false), ErrorMessage::none);
    EXPECT_EQ(speed.SetModifier(4, false), ErrorMessage::none);
    EXPECT_EQ(ITimeModifier::CurrentModifier(), 2);
    // The cached inputs are now played back in the order given: 3 is followed by 4, so 4 remains.
    builder.OnInputAdderReady(std::make_unique<DirectInputAdder>(Match()));
    EXPECT_EQ(ITimeModifier::CurrentModifier(), 4);
    EXPECT_EQ(Logged("Relayed 3 late cached inputs"), 1) << "starting to run sends one too";

    // A defeat reported by an instance that is not the master is refused, and the number of active
    // factions stays at 3.
    builder.isMaster = false;
    EXPECT_EQ(Match().OnFactionDefeated(1), ErrorMessage::noAuthority);
    EXPECT_EQ(Match().ActiveFactionCount(), 3);
}

TEST_F(GameManagerTest, PeaceEndsInRunningTimeAndCanBeRenewed) {
    StartMatch("peaceTimeDuration: 1");
    // Two seconds pass in a state other than running and must not use up the one second of peace.
    Match().SetState(GameStateType::won);
    Wait(2);
    Match().SetState(GameStateType::running);
    // The first round uses the peace time from the scene, the second the one renewed at the end of
    // the first. In both, 0.9 seconds still lie within the limit of 1 and 1.2 seconds lie past it.
    for (int round = 0; round < 2; ++round) {
        Wait(0.9);
        EXPECT_TRUE(Match().InPeaceTime());
        Wait(0.3);
        EXPECT_FALSE(Match().InPeaceTime());
        Match().SetPeaceTime(1);
    }
}

TEST_F(GameManagerTest, TheLastFactionStandingWins) {
    StartMatch(ThreeSlots);
    Match().OnFactionDefeated(1);
    EXPECT_EQ(Match().State(), GameStateType::running);
    // Slot 1 has already been defeated and slot 7 does not exist; both give the same answer.
    EXPECT_EQ(Match().OnFactionDefeatedLocal(1), ErrorMessage::inactive);
    EXPECT_EQ(Match().OnFactionDefeatedLocal(7), ErrorMessage::inactive);

    // Elimination is final: trying to make the slot active again is reported.
    Match().GetFactionSlot(1)->UpdateState(FactionSlotState::active);
    EXPECT_EQ(Logged("from 'eliminated' to 'active'!."), 1);

    // Slots 1 and 2 are now out, which leaves the local slot 0 as the winner.
    Match().OnFactionDefeated(2);
    EXPECT_EQ(Match().State(), GameStateType::won);
}

TEST_F(GameManagerTest, TheLocalDefeatLosesOnlyARunningMatch) {
    // In both states the defeated slot leaves the active ones, so 2 of 3 remain. A paused match
    // merely keeps its state instead of turning to lost.
    for (const auto& [during, after] : {std::pair{GameStateType::running, GameStateType::lost},
                                        std::pair{GameStateType::pause, GameStateType::pause}}) {
        StartMatch(ThreeSlots);
        Match().SetState(during);
        Match().OnFactionDefeated(0);
        EXPECT_EQ(Match().State(), after);
        EXPECT_EQ(Match().ActiveFactionCount(), 2);
    }
}

TEST_F(GameManagerTest, LeavesForThePreviousScene) {
    StartMatch("prevScene: empty");
    Match().LeaveGame();
    // The requested scene is loaded during the next frame, not inside LeaveGame.
    Step();
    EXPECT_EQ(GetApp().SceneName(), "empty");
    EXPECT_FALSE(WarloomHelper::IsMasterInstance()) << "the shortcuts must not outlive the match";
}

TEST_F(GameManagerTest, AnOpponentPlaysItsSlotUntilItsDefeat) {
    Write("templates/Rusher.yaml", "components: {IdleOpponent: {}}");
    Write("data/Raiders.yaml", "class: FactionTypeInfo");
    // The opponent template is tied to the faction type Raiders, so an NPC slot of another type,
    // or without one, finds no manager here.
    Write(
        "data/Hard.yaml",
        "{class: NPCType, code: hard, npcManagers: {typeSpecific: [{types: [Raiders], template: Rusher}]}}");
    // The three slots cover a full match of types, an NPC type without a faction type, and no NPC
    // type at all. The last two are logged but stay active.
    StartMatch("randomFactionSlots: false, factionSlots: [{data: {role: npc, npcType: Hard, type: Raiders}}, "
               "{data: {role: npc, npcType: Hard}}, {data: {role: npc}}]");

    // A Ref turns empty when its object is destroyed, so it can still be tested after the defeat,
    // where a plain pointer would dangle.
    const Ref<INPCManager> opponent = Match().GetFactionSlot(0)->CurrentNPCMgr();
    EXPECT_EQ(opponent->FactionMgr()->FactionID(), 0);
    EXPECT_EQ(Logged("NPC type hard and faction type 'Unassigned'"), 1);
    EXPECT_EQ(Logged("[FactionSlot - ID: 2] No NPC type has been assigned!"), 1);
    EXPECT_EQ(Match().ActiveFactionCount(), 3);

    Match().OnFactionDefeated(0);
    Step();
    EXPECT_FALSE(opponent);
    EXPECT_FALSE(WarloomHelper::IsNPCFaction(Match().GetFactionSlot(0)));
}

} // namespace
} // namespace Warloom
