/*
 * Drives the lobby window as a player would and checks the slots, messages and match that result.
 * OpenLobby builds a scene from the real lobby template with the test's own maps, and the helpers
 * then find rows and controls by path and fire their events. The tests cover slot limits, map
 * changes, the pending start, the handover of choices to a match, random factions, and reports
 * about incomplete setups. Starting is not immediate, so several tests act in the time between
 * StartLobby and the loading of the map. The last test covers the main menu that leads to the
 * lobby.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "support/AppTest.h"
#include "warloom/FrameworkClasses.h"
#include "warloom/lobby/LocalLobbyFactionSlot.h"
#include "warloom/lobby/LocalLobbyManager.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/scenes/PersistentObjectRegistry.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {
namespace {

/// Wide takes two or three factions of two types, Single one of one type, Crowd exactly three. Their lists
/// for random slots are in different orders.
constexpr std::string_view TestMaps = R"([
    {sceneName: three_slots, name: Wide, description: Room for three., factionsAmount: [2, 3],
     factionTypes: [{factionType: test/lobby/Alpha, npcTypes: [test/lobby/Easy, test/lobby/Hard]},
                    {factionType: test/lobby/Beta, npcTypes: [test/lobby/Hard]}],
     randomFactionTypeNPCTypes: [test/lobby/Hard, test/lobby/Easy]},
    {sceneName: three_slots, name: Single, factionsAmount: [1, 1],
     factionTypes: [{factionType: test/lobby/Alpha, npcTypes: [test/lobby/Easy]}],
     randomFactionTypeNPCTypes: [test/lobby/Easy]},
    {sceneName: three_slots, name: Crowd, factionsAmount: [3, 3],
     factionTypes: [{factionType: test/lobby/Alpha, npcTypes: [test/lobby/Easy, test/lobby/Hard]}],
     randomFactionTypeNPCTypes: [test/lobby/Easy, test/lobby/Hard]}])";

// The values are positions in TestMaps and are passed as options to the map menu, so both orders
// have to change together.
enum Map { wide, single, crowd };

/// The game's lobby window over maps of the test's own; leaving goes to an empty scene.
class LobbyTest : public Testing::AppTest {
protected:
    void Register(Engine::ClassRegistry& classes) override { RegisterFrameworkClasses(classes); }

    /// `settings` are further fields of the lobby, and `components` further settings of its object, each as
    /// on one line.
    void OpenLobby(std::string_view settings = "", std::string_view components = "",
                   std::string_view maps = TestMaps) {
        // Settings and components are placed directly behind existing fields, so a non-empty one
        // must begin with a comma, as in ", defeatConditionSelector: ...". Doubled braces come out
        // of Format as single ones.
        StartScene(Format(R"(
            orientation: landscape
            children:
              Lobby:
                base: ui/lobby/Lobby
                components: {{LocalLobbyManager: {{prevScene: empty, maps: {0}{1}}}{2}}}
            )",
                          maps, settings, components));
        Step(2);
    }

    // Looked up again at each call, so the helpers also work once the lobby has moved on into the
    // scene of a match.
    LocalLobbyManager& Lobby() { return Find<LocalLobbyManager>("Lobby"); }
    // Positions are those of the current slot list, so a row must exist there; tests check the
    // slot count first where it has just changed.
    LocalLobbyFactionSlot& Row(int position) {
        return *Engine::Ref(As<LocalLobbyFactionSlot>(Lobby().GetFactionSlot(position)));
    }
    // The name is a path below the row's object, such as "Swatch/Colour". It must exist in the row
    // template, since the found object is used without a null check.
    template <class Control> Control& Part(int position, std::string_view name) {
        return *Engine::Ref(Row(position).Object().Find(name)->GetComponent<Control>());
    }
    std::string Message() { return Find<Engine::Text>("Lobby/Window/Safe/Message/Text").GetText(); }
    bool IsShown(std::string_view path) { return Find(path).IsActive(); }

    /// As a player picks a choice of a menu.
    static void Choose(Engine::Dropdown& menu, int option) { menu.SetValue(option); }
    void ChooseMap(Map map) { Choose(Find<Engine::Dropdown>("Lobby/Window/Safe/Settings/Map"), map); }
    // Setting the text does not stand for finishing the edit, so the end of editing is raised by
    // hand with the typed text. The row may then put another text into the field, as it does for a
    // blank name.
    void Rename(int position, std::string_view typed) {
        auto& input = Part<Engine::TextInput>(position, "Name");
        input.SetText(typed);
        input.EditEnded.Invoke(std::string(typed));
    }
    // Raises the click directly on the swatch, so whether it has an effect is up to the code that
    // listens, even while the lobby is locked.
    void TapColour(int position) { Part<Engine::PointerEvents>(position, "Swatch/Colour").Clicked.Invoke(); }

    // The slot must have an opponent type; a null one is not handled.
    static const std::string& NameOf(const NPCType* type) { return type->Name(); }
};

TEST_F(LobbyTest, StartsAtTheMapsMinimumAndKeepsWithinItsBounds) {
    OpenLobby();
    // Wide allows 2 to 3 factions, so the lobby opens with the host and one computer opponent to
    // reach the minimum.
    ASSERT_EQ(Lobby().FactionSlotCount(), 2);
    EXPECT_EQ(Row(0).Role(), FactionSlotRole::host);
    EXPECT_EQ(Lobby().LocalFactionSlot(), &Row(0));
    EXPECT_EQ(Row(0).InputData().name, "player");
    EXPECT_FALSE(Part<Engine::Dropdown>(0, "Opponent").Object().IsActive());
    EXPECT_FALSE(Part<Engine::Button>(0, "Remove").Object().IsActive());
    EXPECT_EQ(Row(1).Role(), FactionSlotRole::npc);
    EXPECT_EQ(Row(1).InputData().name, "npc");
    EXPECT_EQ(Row(1).InputData().colorID, 1);
    EXPECT_TRUE(Part<Engine::Dropdown>(1, "Opponent").Object().IsActive());
    // Removing this row would leave 1 slot where the map asks for 2, so its button is disabled
    // until a third slot is added.
    EXPECT_FALSE(Part<Engine::Button>(1, "Remove").IsInteractable()) << "at the map's minimum";
    EXPECT_EQ(Find<Engine::Text>("Lobby/Window/Safe/Settings/Players/Amount").GetText(), "2 - 3");

    Lobby().AddFactionSlot();
    EXPECT_EQ(Message(), "New faction slot added!");
    EXPECT_TRUE(Part<Engine::Button>(1, "Remove").IsInteractable());
    // The third slot has filled the map, so this add must change nothing but the message.
    Lobby().AddFactionSlot();
    EXPECT_EQ(Lobby().FactionSlotCount(), 3);
    EXPECT_EQ(Message(), "Maximum factions amount 3 for this map has been reached.");

    Part<Engine::Button>(2, "Remove").Click();
    EXPECT_EQ(Message(), "Faction slot removed!");
    // The message appears at once, while the slot count is read after a step.
    Step();
    ASSERT_EQ(Lobby().FactionSlotCount(), 2);
    // Tries both ways, the disabled button and the direct call. The second shows that the manager
    // enforces the minimum itself and does not rely on the button.
    Part<Engine::Button>(1, "Remove").Click();
    Lobby().RemoveFactionSlot(Row(1));
    EXPECT_EQ(Lobby().FactionSlotCount(), 2);

    EXPECT_EQ(Lobby().GetFactionSlotID(nullptr), -1);
    EXPECT_EQ(Lobby().GetFactionSlotID(&Row(1)), 1);
    // Indices outside the lists fall back instead of failing: an unknown map gives the current
    // one, and the selectors give no resources, normal speed and the elimination of the main
    // entity.
    EXPECT_EQ(Lobby().GetMap(7), Lobby().CurrentMap());
    EXPECT_EQ(Lobby().InitialResourcesSelector().GetValue(9).size(), 0U);
    EXPECT_EQ(Lobby().TimeModifierSelector().GetValue(9), 1.0F);
    EXPECT_EQ(Lobby().DefeatConditionSelector().GetValue(9), DefeatConditionType::eliminateMain);
}

TEST_F(LobbyTest, AnotherMapTrimsOrFillsTheSlotsAndDropsTheSeed) {
    OpenLobby();
    // The seed has an entry for each of the 3 slots that the map can hold, although only 2 are
    // present.
    EXPECT_EQ(Lobby().CurrentLobbyGameData().factionSlotIndexSeed.size(), 3U);
    Lobby().AddFactionSlot();

    // Going from 3 slots to a map for exactly 1 drops the two opponents and keeps the host in the
    // first row.
    ChooseMap(single);
    Step();
    ASSERT_EQ(Lobby().FactionSlotCount(), 1);
    EXPECT_EQ(Row(0).Role(), FactionSlotRole::host);
    // The seed made for the earlier map had 3 entries and would no longer match the slots, so a
    // change of map leaves it empty.
    EXPECT_TRUE(Lobby().CurrentLobbyGameData().factionSlotIndexSeed.empty());
    EXPECT_EQ(Find<Engine::Text>("Lobby/Window/Safe/Settings/Players/Amount").GetText(), "1 - 1");

    // Crowd needs exactly 3, so two opponents are added to the lone host. They are there without a
    // further step, unlike the trimmed rows above, which are counted after one.
    ChooseMap(crowd);
    ASSERT_EQ(Lobby().FactionSlotCount(), 3);
    EXPECT_EQ(Row(2).Role(), FactionSlotRole::npc);
}

// The lobby has 2 slots and Crowd wants 3, so filling up can make no progress while a start is
// pending. The count stays at 2 and the start goes on.
TEST_F(LobbyTest, AChangeThatCannotAddSlotsDuringAStartEnds) {
    OpenLobby();
    Lobby().StartLobby();
    ChooseMap(crowd); // Every add is refused while the start is pending: this must not go round for ever.
    EXPECT_EQ(Lobby().FactionSlotCount(), 2);
    EXPECT_TRUE(Lobby().IsStartingLobby());
}

TEST_F(LobbyTest, AStartLocksTheLobbyAndIsCalledOffByLeavingOrRemoving) {
    OpenLobby();
    Lobby().AddFactionSlot();
    EXPECT_FALSE(Lobby().InterruptStartLobby()) << "nothing to call off";

    Lobby().StartLobby();
    EXPECT_EQ(Message(), "Starting game...");
    EXPECT_TRUE(Lobby().IsStartingLobby());
    // The start button is hidden and the inputs are disabled, so the choices stay fixed while the
    // start is pending.
    EXPECT_FALSE(IsShown("Lobby/Window/Safe/Factions/StartButton"));
    EXPECT_FALSE(Part<Engine::TextInput>(1, "Name").IsInteractable());
    EXPECT_FALSE(Find<Engine::Dropdown>("Lobby/Window/Safe/Settings/Speed").IsInteractable());
    // Removal stays possible during a start because 3 slots are above the minimum of 2; using it
    // calls the start off.
    EXPECT_TRUE(Part<Engine::Button>(2, "Remove").IsInteractable());

    // One second falls inside the delay before the map loads, so the start is still pending when
    // the player leaves.
    Wait(1);
    Lobby().LeaveLobby();
    Step();
    ASSERT_TRUE(Find("Lobby").IsActive()) << "leaving during a start only calls the start off";
    EXPECT_EQ(Message(), "Game start interrupted!");
    EXPECT_TRUE(IsShown("Lobby/Window/Safe/Factions/StartButton"));
    EXPECT_TRUE(Part<Engine::TextInput>(1, "Name").IsInteractable());

    // A second start must work after the first was called off, this time to be ended by removing a
    // slot.
    Lobby().StartLobby();
    Wait(1);
    Part<Engine::Button>(2, "Remove").Click();
    EXPECT_FALSE(Lobby().IsStartingLobby());
    // Three seconds have now passed since this start, longer than the 2.5 after which another test
    // finds its match running. A start that was still pending would have hidden the window by now.
    Wait(2);
    EXPECT_TRUE(Find("Lobby/Window").IsActive()) << "the start stays off";
}

TEST_F(LobbyTest, TheMatchIsBuiltFromTheChoicesAndLeavingEndsTheLobby) {
    OpenLobby();
    // The spaces around the name are there to be trimmed before it reaches the match.
    Rename(0, "  Ada ");
    // The second row begins with colour 1, so one tap moves it to colour 2, the one expected of
    // the rival below.
    TapColour(1);
    Choose(Find<Engine::Dropdown>("Lobby/Window/Safe/Settings/Defeat"), 1);
    Choose(Find<Engine::Dropdown>("Lobby/Window/Safe/Settings/Speed"), 2);
    Choose(Find<Engine::Dropdown>("Lobby/Window/Safe/Settings/Resources"), 1);
    // The faction comes before the opponent because it decides the opponent menu: Beta offers Hard
    // alone, so option 0 is Hard, whereas under Alpha it would be Easy.
    Choose(Part<Engine::Dropdown>(1, "Faction"), 1);
    Choose(Part<Engine::Dropdown>(1, "Opponent"), 0);

    const GameData& data = Lobby().Data();
    EXPECT_EQ(data.defeatCondition, DefeatConditionType::eliminateAll);
    EXPECT_EQ(data.timeModifierOptions.values.size(), 3U);
    // The data keeps all three speeds and the index of the chosen one; the running match then
    // reports that option's modifier, 4.
    EXPECT_EQ(data.timeModifierOptions.initialValueIndex, 2);
    ASSERT_EQ(data.initialResources.size(), 2U);
    EXPECT_EQ(data.initialResources[0].value.amount, 1000);

    Lobby().StartLobby();
    // Long enough for the start delay to end and the map's scene to load, after which the match is
    // found in the current scene.
    Wait(2.5);
    auto* match = Engine::Scene::Current().FindComponent<IGameManager>();
    ASSERT_TRUE(match);
    // The lobby object outlives its own scene and serves the match as its builder.
    EXPECT_EQ(match->CurrBuilder(), &Lobby());
    ASSERT_EQ(match->FactionCount(), 2) << "the match keeps as many slots as the lobby has";
    const FactionSlotData& player = match->GetFactionSlot(0)->Data();
    EXPECT_EQ(player.name, "Ada");
    EXPECT_TRUE(player.isLocalPlayer);
    // The host's faction was left alone and is therefore the first type of the map.
    EXPECT_EQ(player.type->Name(), "Alpha");
    const FactionSlotData& rival = match->GetFactionSlot(1)->Data();
    EXPECT_EQ(rival.role, FactionSlotRole::npc);
    EXPECT_EQ(rival.color, *Color::Parse("#FFB531"));
    EXPECT_EQ(rival.type->Name(), "Beta");
    EXPECT_EQ(NameOf(rival.npcType), "Hard");
    EXPECT_EQ(match->DefeatCondition(), DefeatConditionType::eliminateAll);
    EXPECT_EQ(ITimeModifier::CurrentModifier(), 4);
    // Each lobby row is tied to the slot of the match that was built from it, at the same
    // position.
    EXPECT_EQ(Row(1).GameFactionSlot(), match->GetFactionSlot(1));
    // Only the window is hidden; the lobby object itself stays active for the match to use.
    EXPECT_FALSE(Find("Lobby/Window").IsActive());
    EXPECT_TRUE(Lobby().IsInputAdderReady());
    EXPECT_FALSE(Lobby().IsStartingLobby());

    // Leaving ends the match and the lobby that was kept for it, so nothing below uses the
    // pointers taken from the match.
    match->LeaveGame();
    Step(2);
    EXPECT_TRUE(PersistentObjectRegistry::AllPersistentObjects().empty());
    EXPECT_EQ(Engine::Scene::Current().Find("Lobby"), nullptr) << "the empty scene, without the lobby";
}

TEST_F(LobbyTest, ARandomSlotPlaysTheOpponentThatItsMenuShows) {
    OpenLobby();
    // These references stay usable because both maps chosen in this test, Wide and Crowd, have at
    // least 2 slots and so keep the second row. Single would remove it.
    auto& faction = Part<Engine::Dropdown>(1, "Faction");
    auto& opponent = Part<Engine::Dropdown>(1, "Opponent");
    // Random comes after the map's own types, so its option is 2 on Wide.
    ASSERT_EQ(faction.Options(), (std::vector<std::string>{"Alpha", "Beta", "Random"}));

    Choose(faction, 2);
    // For a random faction the menu follows the map's separate list, which starts with Hard on
    // Wide; a fixed Alpha lists Easy first. Option 1 therefore means Easy here and Hard there.
    EXPECT_EQ(opponent.Options(), (std::vector<std::string>{"Hard", "Easy"}));
    Choose(opponent, 1);
    EXPECT_EQ(NameOf(Row(1).Data().npcType), "Easy");
    EXPECT_TRUE(Row(1).InputData().isFactionTypeRandom);

    Choose(faction, 0);
    EXPECT_EQ(opponent.Options(), (std::vector<std::string>{"Easy", "Hard"}));
    Choose(faction, 2);
    Choose(opponent, 1);

    ChooseMap(crowd); // Its list for random slots is the other way round.
    EXPECT_EQ(opponent.Options(), (std::vector<std::string>{"Easy", "Hard"}));
    // The choice is kept by type and not by position: Easy moves from option 1 on Wide to option 0
    // on Crowd.
    EXPECT_EQ(opponent.Value(), 0) << "still Easy";
    EXPECT_EQ(NameOf(Row(1).Data().npcType), "Easy");

    // Crowd has a single type, so the loop starts with type 0 and repeats until Beta, type 1, is
    // drawn on Wide. Were both equally likely, 20 draws would all miss about once in a million
    // runs.
    for (int draw = 0; draw < 20 && Row(1).InputData().factionTypeID == 0; ++draw) {
        ChooseMap(wide);
        // Going through Alpha makes the next choice of Random a change of the menu's value, which
        // draws a type again.
        Choose(faction, 0);
        Choose(faction, 2);
    }
    ASSERT_EQ(Row(1).InputData().factionTypeID, 1) << "Beta was drawn";
    // Type 1 does not exist on Crowd, so the earlier draw cannot be kept; an index carried over
    // would point past the list.
    ChooseMap(crowd);
    EXPECT_EQ(Row(1).InputData().factionTypeID, 0) << "drawn again for a map of one type";
    EXPECT_EQ(Row(1).Data().type->Name(), "Alpha");
}

TEST_F(LobbyTest, NamesAndColoursKeepSensibleValues) {
    OpenLobby();
    // Trimming leaves nothing of this name, so the row returns to its default, both in the data
    // and in the visible field.
    Rename(1, "   ");
    EXPECT_EQ(Row(1).InputData().name, "npc");
    EXPECT_EQ(Part<Engine::TextInput>(1, "Name").GetText(), "npc");
    // The row starts at colour 1, so five taps go through 2, 3, 4 and 5 and wrap round to 0.
    for (int tap = 0; tap < 5; ++tap) {
        TapColour(1);
    }
    EXPECT_EQ(Row(1).InputData().colorID, 0) << "past the last of the six colours";
    EXPECT_EQ(Row(1).Data().color, *Color::Parse("#4FC8FD"));

    // The events below are raised directly, past any disabled control, so the row itself has to
    // ignore them while the start is pending.
    Lobby().StartLobby();
    TapColour(0);
    Rename(0, "Late");
    EXPECT_EQ(Row(0).InputData().colorID, 0);
    EXPECT_EQ(Row(0).InputData().name, "player");
}

// One way to leave a lobby incomplete and the report it must cause. The first two fields follow
// the comma rule of OpenLobby, and an empty one leaves the template's setup as it is.
struct MissingCase {
    std::string_view settings;   ///< Of the lobby.
    std::string_view components; ///< Of its object.
    // Replaces the whole map list, so cases about other pieces pass TestMaps to keep the maps
    // valid.
    std::string_view maps;
    std::string_view message;
};

TEST_F(LobbyTest, MissingPiecesAreReported) {
    // Each case breaks a single piece, so the expected report can be traced to it. A tilde is
    // YAML's null and clears a field that the template fills.
    const MissingCase cases[] = {
        {"", ", LocalLobbyUIManager: remove", TestMaps,
         "must be attached to the same game object to handle UI."},
        {"", ", LocalLobbyUIManager: {canvas: ~}", TestMaps, "The 'Canvas' field must be assigned"},
        {"", "", "[]", "At least one map must be assigned!"},
        {", lobbyFactionTemplate: ~", "", TestMaps, "The field 'Lobby Faction Prefab' must be assigned!"},
        {", lobbyFactionTemplate: test/lobby/BareRow", "", TestMaps,
         "The field 'Faction Color Image' is required!"},
        {"", "", "[{name: Flat, factionsAmount: 0}]",
         "[LobbyMapData - 'Flat'] Minimum amount of factions must be at least 1."},
        {"", "", "[{name: Bare, factionsAmount: 1}]", "At least one FactionTypeInfo asset must be assigned."},
        {"", "", "[{name: Lonely, factionTypes: [{factionType: test/lobby/Alpha}]}]",
         "At least one NPCTypeInfo asset for each faction type must be assigned."},
        {"", "",
         "[{name: Fixed, factionTypes: [{factionType: test/lobby/Alpha, npcTypes: [test/lobby/Easy]}]}]",
         "'Random Faction Type NPC Types' field are not null"},
        {", defeatConditionSelector: {dropdownMenu: ~}", "", TestMaps,
         "The drop down menu of the 'Defeat Condition' hasn't been assigned."},
        {", factionColorSelector: {allowed: []}", "", TestMaps, "The 'Allowed' colors array has not been"},
        {", initialResourcesSelector: {options: [{name: Twice, resources: [{type: test/Gold}, {type: "
         "test/Gold}]}]}",
         "", TestMaps,
         "[InitialResourceSelector - Twice] Initial resource types either have invalid or duplicate "
         "elements"},
    };
    // A row with the slot component but none of its controls assigned. It is written before the
    // loop because one of the cases names it as the lobby's row template.
    Write("templates/test/lobby/BareRow.yaml", "components: {LocalLobbyFactionSlot: {}}");
    for (const MissingCase& missing : cases) {
        SCOPED_TRACE(missing.message);
        OpenLobby(missing.settings, missing.components, missing.maps);
        // The report has to appear at least once; repeats are accepted.
        EXPECT_GE(Logged(missing.message), 1);
        // What the lobby's buttons do must not break a lobby that stopped half-way.
        Lobby().AddFactionSlot();
        Lobby().StartLobby();
        // Gives a wrongly accepted start some steps in which to fail.
        Step(3);
        // Cleared for each case so that a report left from one lobby cannot satisfy the check of
        // the next.
        log.clear();
    }
}

TEST_F(LobbyTest, TheMenuShowsMultiplayerOnlyWhenItIsOnAndLeadsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        StartScene(Format(R"(
            children:
              Menu: {{base: ui/lobby/MainMenu, components: {{MainMenu: {{enableMultiplayer: {0}}}}}}}
            )",
                          on ? "true" : "false"));
        Step();
        // The button and its "off" counterpart exclude each other, so exactly one of them is
        // active for either setting.
        EXPECT_EQ(Find("Menu/Safe/Menu/Buttons/MultiplayerButton").IsActive(), on);
        EXPECT_EQ(Find("Menu/Safe/Menu/Buttons/MultiplayerOff").IsActive(), !on);
        EXPECT_TRUE(Find("Menu/Safe/Menu/Buttons/ExitButton").IsActive());
    }
    // Works on the menu from the loop's last pass, the one without multiplayer. No step follows
    // the click, so the test ends with the scene requested and does not go on to use it.
    Find<Engine::Button>("Menu/Safe/Menu/Buttons/SingleplayerButton").Click();
    EXPECT_TRUE(GetApp().IsSceneRequested()) << "the lobby, which needs the game's classes to load";
}

} // namespace
} // namespace Warloom
