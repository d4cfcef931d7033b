/*
 * Swaps the battle's camera for the map's while the map shows, and plays the dialog of one
 * island's quest. talkClick picks the chain and sets the start position in QuestDialogController,
 * then asks it for a line, which showLine puts in the popup. The chain, its counter and the
 * current line are static there, so this screen keeps no place in the talk itself. The popup gets
 * a callback to nextLine, which carries the talk on until no further line comes.
 */
#include "game/battle/mapcamera/MapScreen.h"

#include "game/app/widgets/Dialog.h"
#include "game/battle/quests/QuestDialogController.h"

namespace Game {

using QuestDialogs::QuestDialogController;

void MapScreen::Describe(Engine::Class<MapScreen>& type) {
    type.Field("mapCamera", &MapScreen::mapCamera).Required();
    type.Field("sceneCamera", &MapScreen::sceneCamera).Required();
    type.Field("islandId", &MapScreen::islandId);
    type.Field("questId", &MapScreen::questId);
    type.Field("characters", &MapScreen::characters);
    type.Action("talkClick", &MapScreen::talkClick);
    type.Action("nextLine", &MapScreen::nextLine);
}

void MapScreen::onShow() {
    sceneCamera->SetActive(false);
    mapCamera->SetActive(true);
}

// Both references are tested here, unlike in onShow: with either one gone, neither camera is
// touched.
void MapScreen::OnDisable() {
    if (mapCamera && sceneCamera) {
        mapCamera->SetActive(false);
        sceneCamera->SetActive(true);
    }
}

void MapScreen::talkClick() {
    QuestDialogController* quests = *QuestDialogController::instance;
    if (!quests) {
        Log::Error("The map has no quest dialogs to play");
        return;
    }
    const QuestDialogs::QuestDialogChain* chain = quests->GetDialogChainAfterQuest(islandId, questId);
    if (!chain) {
        Log::Error(Format("Island {0} has no dialog after quest {1}", islandId, questId));
        return;
    }
    quests->LoadLanguage(islandId);
    QuestDialogController::currentDialogChain = chain;
    // Minus one stands before the first line. Chain and counter must both be set before the call
    // below, which takes neither as an argument.
    QuestDialogController::currentCountChain = -1;
    if (quests->TryShowDialogAfterDialog(false)) {
        showLine();
        DialogController::instance->popup().showPopup();
    }
}

void MapScreen::nextLine() const {
    QuestDialogController* quests = *QuestDialogController::instance;
    if (quests && quests->TryShowDialogAfterDialog(false)) {
        showLine();
    }
}

void MapScreen::showLine() const {
    const auto& line = *QuestDialogController::currentDialog;
    if (!line) {
        return;
    }
    // A negative number turns into a huge unsigned one, so the single size test also turns it
    // away.
    const auto character = static_cast<std::size_t>(line->character);
    if (character >= characters.size() || !characters[character]) {
        return;
    }
    const QuestDialogController& quests = **QuestDialogController::instance;
    const auto translated = quests.currentLangDict.find(Format("quest_dialog_{0}", line->id));
    const std::string& text =
        translated != quests.currentLangDict.end() ? translated->second : line->mainDesc;
    DialogController::instance->popup().SetShow(
        text, *characters[character], [] { (*QuestDialogController::instance)->HideQuestDialog(); },
        [self = Ref<const MapScreen>(this)] {
            // The popup runs this later, when the screen may be gone, so the reference is tested
            // first.
            if (self) {
                self->nextLine();
            }
        });
}

} // namespace Game
