#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCUpgradeManager.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCAttackManager.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"
#include "warloom/opponent/contracts/INPCUnitBehaviourManager.h"

namespace Testing {
namespace {

using OpponentManagerTest = OpponentTest;

TEST_F(OpponentManagerTest, RegistersEachComponentUnderItsContractOnceTheMatchRuns) {
    StartOpponent(std::string(Production) + ", NPCUpgradeManager: {}",
                  "Second: {components: {NPCEventPublisher: {}}},"
                  "East: {components: {NPCUnitBehaviourManager: {}}},"
                  "Off: {active: false, components: {NPCAttackManager: {}}},"
                  "West: {children: {Deep: {components: {NPCUnitBehaviourManager: {}}}}}");
    INPCManager& opponent = Opponent();
    EXPECT_EQ(opponent.FactionMgr()->FactionID(), Rival);
    EXPECT_EQ(opponent.GetNPCComponent<INPCEventPublisher>(), Opponent().GetComponent<INPCEventPublisher>())
        << "the first one keeps the key";
    EXPECT_EQ(Logged("A second component 'NPCEventPublisher' is registered under 'INPCEventPublisher'"), 1);
    EXPECT_NE(opponent.GetNPCComponent<NPCUpgradeManager>(), nullptr) << "its contract is nobody's";

    const std::vector<INPCUnitBehaviourManager*> armies = opponent.GetNPCComponentSet<INPCUnitBehaviourManager>();
    ASSERT_EQ(armies.size(), 2U);
    EXPECT_EQ(armies[0]->Object().Name(), "East");
    EXPECT_EQ(armies[1]->Object().Name(), "Deep");

    EXPECT_EQ(opponent.GetNPCComponent<INPCAttackManager>(), nullptr) << "its object is inactive";
    EXPECT_EQ(Logged("[NPCManager - 1] NPC Faction does not have an active instance of type 'INPCAttackManager' "
                     "that implements the 'INPCComponent' interface!"),
              1);
    EXPECT_TRUE(opponent.GetNPCComponentSet<INPCAttackManager>().empty());
    EXPECT_EQ(Logged("[NPCManager - Faction ID: 1] NPC Faction does not have an active set of instances of type "
                     "'INPCAttackManager'"),
              1);
}

/// Opens what a component keeps to itself.
class Diary final : public NPCComponentBase {
public:
    static void Describe(Engine::Class<Diary>& type) { type.Base<NPCComponentBase>(); }
    const std::type_info& ComponentKey() const override { return typeid(Diary); }

    void Write(int line) { LogEvent(Format("line {0}", line)); }
    void Switch(bool value) { SetActive(value); }
    std::vector<std::string> story;

private:
    void OnPreInit() override { story.push_back("pre"); }
    void OnPostInit() override { story.push_back("post"); }
    void OnActivtated() override { story.push_back("on"); }
    void OnDeactivated() override { story.push_back("off"); }
    void OnActiveUpdate() override { story.push_back("frame"); }
};

class OpponentDiaryTest : public OpponentTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        OpponentTest::Register(classes);
        classes.Add<Diary>();
    }
};

TEST_F(OpponentDiaryTest, KeepsTheNewestFiftyEventsAndRunsItsHooksInOrder) {
    StartOpponent("Diary: {logEvents: true}", "Quiet: {components: {Diary: {}}}");
    auto& diary = *Ref(Opponent().GetComponent<Diary>());
    auto& quiet = *Ref(Opponent().Object().Find("Quiet")->GetComponent<Diary>());
    for (int line = 1; line <= 51; ++line) {
        diary.Write(line);
        quiet.Write(line);
    }
    ASSERT_EQ(diary.EventLogs().size(), NPCComponentBase::EVENT_LOGS_MAX_SIZE);
    EXPECT_TRUE(diary.EventLogs().front().ends_with("] line 2"));
    EXPECT_TRUE(diary.EventLogs().back().ends_with("] line 51"));
    EXPECT_TRUE(quiet.EventLogs().empty());

    diary.Switch(true);
    diary.Switch(true);
    Step();
    diary.Switch(false);
    Step();
    EXPECT_EQ(diary.story, (std::vector<std::string>{"pre", "post", "on", "on", "frame", "off"}));
}

} // namespace
} // namespace Testing
