/*
 * Starts matches with the faction panels on screen and reads back what their buttons and lines
 * say. SetUp only writes the templates; a test then calls StartPanels, which declares the handlers
 * together with the scene objects they fill. Later the tests spawn or kill units, change the gold
 * or eliminate a faction, and compare the text found under each panel. The last test builds its
 * own matches from templates that leave the label out.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "warloom/PlayerTest.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/hud/panels/FactionPanelsUIHandler.h"
#include "warloom/hud/panels/ResourcePanelUIHandler.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/selection/contracts/ISelectionGroupHandler.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {
namespace {

class FactionPanelTest : public PlayerTest {
protected:
    void SetUp() override {
        // Counts() reads the label as the child with index 1, so Label has to stay second, after
        // Icon.
        Write("templates/Count.yaml", R"({rect: {anchor: center, size: [80, 80]}, image: {}, onClick: [],
            children: {Icon: {rect: fill, image: {}}, Label: {rect: fill, text: ""}},
            components: {FactionEntityCountTaskUI: {image: "@Icon", label: "@Label"}}})");
        Write("templates/Stock.yaml", R"({rect: {anchor: center, size: [160, 80]}, image: {}, onClick: [],
            children: {Icon: {rect: left, image: {}}, Amount: {rect: fill, text: ""}},
            components: {ResourceTaskUI: {image: "@Icon", amountTextUI: "@Amount"}}})");
        Write("templates/Line.yaml", R"({rect: {anchor: center, size: [600, 50]}, text: "",
            components: {FactionSlotStatsTaskUI: {label: "@"}}})");
    }
    void StartPanels(std::string_view statsTypes = "[test/Gold]") {
        // Written before the match starts, because the handlers' settings refer to Room by name.
        Write("data/Room.yaml", "{class: ResourceTypeInfo, key: room, displayName: Room, hasCapacity: true}");
        // Only the first text goes through Format, which is why its braces are doubled and those
        // of the scene text after it are not. Room is listed twice, the second time with allInList
        // but without a list.
        StartMatch(Format(R"(
            ResourceManager: {{mapResourceTypes: [test/Gold, Room]}},
            FactionEntityCountUIHandler: {{taskUITemplate: Count, panel: "@/Ui/Counts"}},
            ResourcePanelUIHandler: {{taskUITemplate: Stock, panel: "@/Ui/Stock",
                data: [{{type: test/Gold, allowedUIFactionTypes: {{type: all}}}},
                       {{type: Room, allowedUIFactionTypes: {{type: all}}}},
                       {{type: Room, allowedUIFactionTypes: {{type: allInList}}}}]}},
            FactionSlotStatsUIHandler: {{taskUITemplate: Line, panel: "@/Ui/Stats", displayResourceTypes: {0}}})",
                          statsTypes),
                   R"(
            Ui: {rect: fill, canvas: {}, children: {
                Counts: {rect: {anchor: left, size: [100, 600]}, column: {}},
                Stock: {rect: {anchor: top, size: [600, 100]}, row: {}},
                Stats: {rect: {anchor: right, size: [600, 300]}, column: {}}}})");
        Match().SetPeaceTime(0);
    }
    /// The label of each count button that shows.
    std::vector<std::string> Counts() {
        // One step lets the panels take in what the test has just changed.
        Step();
        std::vector<std::string> shown;
        // Inactive buttons are searched as well, so that IsEnabled alone decides what is listed.
        // An entry is the code and the label, such as "dummy 2".
        for (auto* task :
             Find("Ui/Counts").GetComponentsInChildren<FactionEntityCountTaskUI>(Engine::Inactive::include)) {
            if (task->IsEnabled()) {
                shown.push_back(task->Attributes().code + " " +
                                task->Object().Child(1).GetComponent<Engine::Text>()->GetText());
            }
        }
        return shown;
    }
    // The text of each stats line from top to bottom, with " (struck)" added when it is struck
    // through. Unlike Counts() this takes no step first.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (auto* line : Find("Ui/Stats").GetComponentsInChildren<Engine::Text>()) {
            lines.push_back(line->GetText() + (line->IsStrikethrough() ? " (struck)" : ""));
        }
        return lines;
    }
    void GiveGold(int faction, int amount) {
        Service<IResourceManager>().UpdateResource(
            faction, {&Engine::Content::Current().Load<ResourceTypeInfo>("test/Gold"), {amount}}, true);
    }
};

TEST_F(FactionPanelTest, CountsFollowTheOwnEntitiesByCode) {
    StartPanels();
    const Ref<IEntity> stray = SpawnUnit("Dummy", Player, {0, 0, 0}, "Unit: {code: stray}");
    EXPECT_TRUE(Counts().empty()) << "A code that no template has gets no filled button";
    const Ref<IEntity> first = SpawnUnit("Dummy", Player, {2, 0, 0});
    SpawnUnit("Dummy", Player, {4, 0, 0});
    SpawnUnit("Soldier", Player, {6, 0, 0});
    // The rival's soldier must not be counted, so the local player's count stays at 1.
    SpawnUnit("Soldier", Rival, {8, 0, 0});
    EXPECT_EQ(Counts(), (std::vector<std::string>{"dummy 2", "soldier 1"}));

    stray->Health()->Destroy(false, nullptr);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"dummy 2", "soldier 1"}))
        << "The stray's button was its own, so hiding it hides no other";
    first->Health()->Destroy(false, nullptr);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"dummy 1", "soldier 1"}));
}

TEST_F(FactionPanelTest, TheResourceBarShowsTheLocalStock) {
    StartPanels();
    GiveGold(Player, 40);
    GiveGold(Rival, 5);
    Step();
    // Gold comes first in the handler's data, so the first Stock button under the panel is the one
    // for gold. The two factions get different amounts, so showing the rival's stock would be
    // noticed.
    EXPECT_EQ(Find<Engine::Text>("Ui/Stock/Stock/Amount").GetText(), Format("{0}", Gold(Player)));
    EXPECT_EQ(Find<Engine::Image>("Ui/Stock/Stock/Icon").GetColor(), Color(1, 1, 1, 1))
        << "No capacity, no tint";
}

TEST_F(FactionPanelTest, StatsLinesKeepEveryGoodResourceAndStrikeTheEliminated) {
    // Empty entries stand on both sides of gold, so a handler that stopped at the first one, or
    // printed them, would give a different line.
    StartPanels("[~, test/Gold, ~]");
    const auto line = [this](int faction) {
        // Factions count from 0 but are shown from 1, so faction 1 reads "Rival (2)". The gold is
        // read at each call, so the second comparison expects the 7 that were added in between.
        return Format("{0} ({1}): Gold: {2}", faction == Player ? "Player" : "Rival", faction + 1,
                      Gold(faction));
    };
    EXPECT_EQ(Lines(), (std::vector<std::string>{line(Player), line(Rival)}));
    GiveGold(Rival, 7);
    Match().GetFactionSlot(Rival)->UpdateState(FactionSlotState::eliminated);
    EXPECT_EQ(Lines(), (std::vector<std::string>{line(Player), line(Rival) + " (struck)"}));
}

TEST_F(FactionPanelTest, StatsWithoutResourceTypesAreTheNameAlone) {
    StartPanels("[]");
    // With no resource to list, the colon after the name has to go too.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Player (1)", "Rival (2)"}));
}

/// Elements without their label say so once each, and then do their work without it.
TEST_F(FactionPanelTest, ElementsWithoutALabelSayItAndGoOn) {
    struct Case {
        std::string_view element;
        std::string_view panel;
    };
    for (const auto& [element, panel] : std::vector<Case>{
             {"MultipleSelectionTaskUI", "MultipleSelectionTaskPanelUIHandler: {taskUITemplate: Bare, panel: "
                                         "'@/Ui/Grid', preCreateAmount: 3}"},
             {"FactionEntityCountTaskUI",
              "FactionEntityCountUIHandler: {taskUITemplate: Bare, panel: '@/Ui/Grid'}"},
             {"SelectionGroupTaskUI",
              "SelectionGroupHandler: {assignKey: keys/Z, groups: [{allowedEntityTypes: all}]},"
              "SelectionGroupUIHandler: {taskUITemplate: Bare, panel: '@/Ui/Grid'}"},
             {"FactionSlotStatsTaskUI",
              "FactionSlotStatsUIHandler: {taskUITemplate: Bare, panel: '@/Ui/Grid'}"},
         }) {
        SCOPED_TRACE(element);
        const bool isButton = element != "FactionSlotStatsTaskUI";
        // For a button this gives {rect: {size: 80}, image: {}, onClick: [], components: {X:
        // {image: '@'}}}, with the element's name for X. The stats line gets neither the image nor
        // the click, and its component is left without fields.
        Write(Format("templates/{0}Bare.yaml", element),
              Format("{{rect: {{size: 80}}, {0}components: {{{1}: {{{2}}}}}}}",
                     isButton ? "image: {}, onClick: [], " : "", element, isButton ? "image: '@'" : ""));
        Write("data/keys/Z.yaml", "{class: ControlType, key: Z, defaultKeyCode: Z}");
        std::string components(panel);
        // Puts the element's name before the first "Bare", so each round uses the template file it
        // has just written. A panel text without that word would make replace throw.
        components.replace(components.find("Bare"), 4, Format("{0}Bare", element));
        StartMatch(components, "Ui: {rect: fill, canvas: {}, children: {Grid: {rect: fill, grid: {}}}}");
        Match().SetPeaceTime(0);
        const std::string complaint = Format("[{0}] The 'Label' field must be assigned!", element);
        const Entities units{SpawnUnit("Dummy", Player, {0, 0, 0}), SpawnUnit("Dummy", Player, {2, 0, 0})};
        // Selects, assigns a group where there is one, hurts a unit and deselects, so that each
        // kind of element has something to refresh.
        const auto play = [&] {
            Selection().Add(Entities(units));
            if (element == "SelectionGroupTaskUI") {
                Service<ISelectionGroupHandler>().Groups().front()->Update(SelectionGroupAction::assign,
                                                                           false);
            }
            units[0]->Health()->Add({-10, {}});
            Selection().RemoveAll();
            Step();
        };
        play();
        // Several elements may be built from one template and each may complain, so the first
        // count is only required to be at least 1. What matters is that the same actions do not
        // raise it again.
        const int complaints = Logged(complaint);
        EXPECT_GE(complaints, 1);
        play();
        EXPECT_EQ(Logged(complaint), complaints) << "Nothing more is said";
    }
}

} // namespace
} // namespace Testing
