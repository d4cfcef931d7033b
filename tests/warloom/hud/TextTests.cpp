/*
 * Checks the wording that the HUD shows to players, letter by letter: refusal messages, resource
 * amounts, faction lines and task tooltips. The fixture writes small YAML assets and then starts a
 * match that uses them, so the expected strings follow from amounts set here. Single formatters
 * are called through Ask, which turns their success flag and output text into one comparable
 * string. Tooltips take the longer path through TooltipOf: a component is configured in YAML,
 * spawned with a building and asked for its buttons.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/hud/text/GameUITextDisplayManager.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

#include <map>

namespace Testing {
namespace {

// Each test starts from a player who owns 5 Ore and 2 of 9 Room; the colours expected below depend
// on those amounts.
class HudTextTest : public MatchTest {
protected:
    using Texts = GameUITextDisplayManager;

    void SetUp() override {
        // With 5 in stock, a cost of 5 is shown in green and a cost of 6 in red.
        Write("data/Ore.yaml", "{class: ResourceTypeInfo, key: ore, displayName: Ore, description: Dug., "
                               "startingAmount: {amount: 5}}");
        // The empty display name is deliberate input: it shows what the formatters do with a
        // nameless resource. The amount and capacity appear together as "2/9".
        Write("data/Room.yaml", "{class: ResourceTypeInfo, key: room, displayName: '', hasCapacity: true, "
                                "startingAmount: {amount: 2, capacity: 9}}");
        Write("data/Task.yaml", "{class: EntityComponentTaskUIAsset, data: {description: Does it.}}");
        // The match refers to Ore and Room by name, so their files have to be written before it
        // starts.
        StartMatch("ResourceManager: {mapResourceTypes: [Ore, Room]}");
    }

    // Returns the address of the asset that the content system loaded; the caller does not own it.
    static ResourceTypeInfo* Type(std::string_view name) {
        return &Engine::Content::Current().Load<ResourceTypeInfo>(name);
    }

    /// What an operation answers, or "(none)" when it refuses, which must also empty the text.
    template <class Operation, class... Arguments>
    std::string Ask(Operation operation, const Arguments&... arguments) {
        // The seed exposes an operation that refuses without clearing its output: the result is
        // then "(none)stale", which differs from the expected "(none)".
        std::string text = "stale";
        // The operation is a member pointer whose last parameter receives the text. It runs as the
        // condition, so the text is read after it has been filled or emptied.
        return (Part<Texts>(Match()).*operation)(arguments..., text) ? text : "(none)" + text;
    }

    /// The tooltip of the first button of a new building's component "tasks".
    std::string TooltipOf(std::string_view component) {
        // The component text is inserted as it stands, so it needs single braces, while the braces
        // of the surrounding format are doubled. It must also set its code to "tasks", the key
        // looked up below.
        const Ref<IEntity> building =
            SpawnBuilding("Building", Player, {}, Format("PendingTasksHandler: {{}}, {0}", component));
        // The spans only view attributes stored elsewhere, so the tooltip is copied into the
        // returned string while the building is still referenced.
        std::span<const EntityComponentTaskUIAttributes> buttons;
        std::span<const std::string> hidden;
        building->EntityComponents().At("tasks")->OnTaskUIRequest(buttons, hidden);
        return buttons.empty() ? "(no button)" : buttons.front().tooltipText;
    }
};

TEST_F(HudTextTest, EveryResultCodeHasItsTextOrNone) {
    // Keys are the numeric values of ErrorMessage. A code without an entry, such as 14 or 20, is
    // expected to be refused, so a new text in the formatter needs a new entry here.
    const std::map<int, std::string> texts{
        {13, "Entity is dead/destroyed!"},
        {15, "Unit can not move!"},
        {16, "Unable to find movement target position!"},
        {17, "Unable to find movement target position!"},
        {18, "Unable to find movement target position!"},
        {19, "Unable to find movement target position!"},
        {21, "Target out of range!"},
        {22, "Target not allowed!"},
        {23, "Target is dead/destroyed!"},
        {24, "Target reached maximum health!"},
        {29, "Maximum health reached!"},
        {30, "Health is low!"},
        {31, "Health can not be increased"},
        {32, "Health can not be decreased"},
        {33, "Resource outside faction territory!"},
        {34, "Resource not collectable!"},
        {36, "Resource has reached maximum capacity!"},
        {37, "Maximum workers amount reached!"},
        {38, "Rallypoint target out of range!"},
        {39, "Rallypoint target area not allowed!"},
        {40, "Target is not a drop off point!"},
        {41, "Maximum dropoff capacity reached!"},
        {42, "Unit does not have drop off component!"},
        {43, "Factions limit for the entity has been reached!"},
        {45, "Factions do not match!"},
        {46, "Target faction is a friendly faction!"},
        {47, "Faction locked!"},
        {48, "Launching tasks is disabled!"},
        {49, "Task faction entity requirements are missing!"},
        {50, "Task required resources are missing!"},
        {51, "Unit carrier reached maximum capacity!"},
        {52, "Only idle units can be called to carrier!"},
        {53, "Attack units not allowed on carrier!"},
        {54, "Target can not carry units!"},
        {55, "Unit can not be carried!"},
        {56, "Forced carrier slot already occupied!"},
        {59, "Attack is already active!"},
        {60, "Attack is locked!"},
        {62, "Attack is in cooldown!"},
        {66, "Attack target is required!"},
        {67, "Attack target is out of range!"},
        {68, "Entity unable to attack!"},
        {69, "Target can not be attacked!"},
        {70, "Unable to find attack position!"},
        {71, "Attack target is out of range!"},
        {72, "Unable to find attack position!"},
        {73, "Unable to launch terrain attack!"},
        {75, "Upgrade has been already launched"},
        {76, "Upgrade source and target entity must be of the same type!"},
        {77, "Unit creator reached maximum launch times!"},
        {78, "Unit creator reached maximum active created units!"},
        {82, "Minimum amount of segments required for placement: 3"},
        {83, "No building center in range!"},
        {84, "Building already placed!"},
        {85, "Building not inside border!"},
        {86, "Building not on map!"},
        {87, "Building overlaps with obstacles!"},
        {88, "Building place around condition not met!"},
        {89, "Building can not be placed in fog area!"},
        {90, "Grid cells are occupied!"},
        {91, "'' Building repair costs are missing!"},
        {92, "Game is frozen"},
        {93, "Game is still in peace time!"},
    };
    // The range runs past 93, the last code with a text, so that the codes after it are checked
    // for refusal too.
    for (int code = 0; code <= 97; ++code) {
        // The amount is what fills in the 3 at the end of the text for code 82. No entity is
        // given, which leaves the quotes of code 91 empty.
        const PlayerErrorMessageWrapper refusal{.message = static_cast<ErrorMessage>(code), .amount = 3};
        EXPECT_EQ(Ask(&Texts::PlayerErrorMessageToString, refusal),
                  texts.contains(code) ? texts.at(code) : "(none)")
            << code;
    }
    // Now an entity and a resource name are supplied, and the message quotes the resource rather
    // than the Tower.
    PlayerErrorMessageWrapper refusal{
        ErrorMessage::resourceTypeLimitCapacityReached, {}, SpawnBuilding("Tower", Player, {}), 0, "Ore"};
    EXPECT_EQ(Ask(&Texts::PlayerErrorMessageToString, refusal),
              "Resource 'Ore' has reached maximum capacity!");
    // The same wrapper is used again with just the message changed, so the Tower set above now
    // fills the quotes that were empty for code 91.
    refusal.message = ErrorMessage::constructionResourcesMissing;
    EXPECT_EQ(Ask(&Texts::PlayerErrorMessageToString, refusal), "'Tower' Building repair costs are missing!");
}

TEST_F(HudTextTest, ResourcesAndFactionsAreFormattedToTheLetter) {
    using Inputs = std::vector<ResourceInput>;
    const IFactionSlotResourceManager& stock = *Service<IResourceManager>().FactionResources(Player);
    // Costs are compared with the stock: 6 Ore exceeds 5 and is red, while 5 of Room's capacity is
    // green. The separator " -" follows an entry when the list goes on, even if what follows is
    // empty; hence the trailing one after Ore between two empty inputs. Without a display name, a
    // handler's text is the bare amount.
    const std::pair<std::string, std::string> cases[] = {
        {Ask(&Texts::ResourceInputToString, Inputs{}), "(none)"},
        {Ask(&Texts::ResourceInputToString, Inputs{{Type("Ore"), {6}}, {Type("Room"), {0, 5}}}),
         "<b>Ore</b>: <color=red>6</color> -<b></b>: <color=green>5</color>"},
        {Ask(&Texts::ResourceInputToString, Inputs{{}, {Type("Ore"), {5}}, {}}),
         "<b>Ore</b>: <color=green>5</color> -"},
        {Ask(&Texts::ResourceTooltipToString, Type("Ore")), "<b>Ore</b>:\nDug."},
        {Ask(&Texts::ResourceTooltipToString, nullptr), "(none)"},
        {Ask(&Texts::FactionResourceHandlerToString, stock.FindHandler(Type("Ore"))), "Ore: 5"},
        {Ask(&Texts::FactionResourceHandlerToString, stock.FindHandler(Type("Room"))), "2/9"},
        {Ask(&Texts::FactionSlotDefeatToText, Match().GetFactionSlot(Player)),
         "Faction 'Player' (ID: 0) has been defeated!"},
        {Ask(&Texts::FactionSlotToStatsText, Match().GetFactionSlot(Player)), "Player (1)"},
        {Ask(&Texts::FactionSlotToStatsText, nullptr), "(none)"},
        {Ask(&Texts::UnitCreationTaskTooltipToString, nullptr), "(none)"},
        {Ask(&Texts::UpgradeTaskTooltipToString, nullptr), "(none)"}};
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(HudTextTest, ATaskTooltipJoinsDescriptionsCostsAndRequirements) {
    // The unit's description becomes the second paragraph of the tooltip, after the text of the
    // task asset.
    Write("templates/Knight.yaml",
          "{base: test/Dummy, components: {Unit: {code: knight, description: Brave.}}}");
    // The numbers shown are the required amounts, not the owned ones. Hall needs one entity coded
    // "building", which the spawned building meets, so 1 is green; Tower needs two and none is
    // spawned here, so 2 is red. Descriptions end with a blank line, costs and requirements with a
    // single line break.
    EXPECT_EQ(TooltipOf(R"(UnitCreator: {code: tasks, spawnTransform: "@", creationTasks: [{
                  taskUI: Task, templateObject: Knight, requiredResources: [{type: Ore, value: {amount: 5}}],
                  factionEntityRequirements: [{name: Hall, codes: {codes: [building]}, amount: 1},
                                              {name: Tower, codes: {codes: [tower]}, amount: 2}]}]})"),
              "Does it.\n\nBrave.\n\n<b>Ore</b>: <color=green>5</color>\n"
              "<b>Hall</b>: <color=green>1</color> -<b>Tower</b>: <color=red>2</color>\n");

    // The first upgrade leads to Knight and the second has no target, which gives the launcher
    // below one index for each situation.
    Write("templates/Knighting.yaml",
          "components: {EntityUpgrade: {sourceEntity: test/Dummy, upgrades: [{upgradeTarget: Knight}, {}]}}");
    // This text goes through Format itself to receive the upgrade index, so its braces are
    // doubled, unlike those of the creator above.
    const std::string_view launcher = "UpgradeLauncher: {{code: tasks, upgradeTasks: [{{taskUI: Task, "
                                      "templateObject: Knighting, upgradeIndex: {0}}}]}}";
    // Index 0 borrows the description of the upgrade's target. The closing blank line stays
    // although no costs follow.
    EXPECT_EQ(TooltipOf(Format(launcher, 0)), "Does it.\n\nBrave.\n\n");
    // Index 1 has no target, so its paragraph is left out entirely instead of leaving an empty
    // one.
    EXPECT_EQ(TooltipOf(Format(launcher, 1)), "Does it.\n\n");
}

TEST_F(HudTextTest, WithoutALocalPlayerEveryRequirementIsRed) {
    // Replaces the match from SetUp with one whose single slot is a client, so there is no local
    // faction to count entities for.
    StartMatch("GameManager: {factionSlots: [{data: {role: client}}]}");
    ASSERT_EQ(Match().LocalFactionSlot(), nullptr);
    // An amount of 0 would be met by any count of entities, so the red below can only come from
    // the missing local faction.
    const std::vector<FactionEntityRequirement> requirements{{"Hall", {}, {{"building"}, {}}, 0}};
    EXPECT_EQ(Ask(&Texts::FactionEntityRequirementsToString, requirements),
              "<b>Hall</b>: <color=red>0</color>");
}

} // namespace
} // namespace Testing
