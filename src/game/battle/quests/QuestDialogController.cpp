/*
 * Finds the dialog lines that follow a quest on an island and steps through them. awakeCustom must
 * run first: it publishes the instance and indexes the islands that GetDialogChainAfterQuest
 * searches. TryShowDialogAfterDialog moves a shared counter along the current chain and starts
 * showDialog for each line, until the chain ends and HideQuestDialog clears it. LoadLanguage
 * separately fills the dictionary of translated lines.
 */
#include "game/battle/quests/QuestDialogController.h"

#include "engine/core/Json.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/widgets/Dialog.h"

namespace Game::QuestDialogs {

void QuestDialog::Describe(Engine::Class<QuestDialog>& type) {
    type.Field("id", &QuestDialog::id);
    type.Field("character", &QuestDialog::character);
    type.Field("emotion", &QuestDialog::emotion);
    type.Field("mainDesc", &QuestDialog::mainDesc);
}

void QuestDialogChain::Describe(Engine::Class<QuestDialogChain>& type) {
    type.Field("questId", &QuestDialogChain::questId);
    type.Field("dialogs", &QuestDialogChain::dialogs);
}

void QuestDialogIsland::Describe(Engine::Class<QuestDialogIsland>& type) {
    type.Field("idIsland", &QuestDialogIsland::idIsland);
    type.Field("questDialogs", &QuestDialogIsland::questDialogs);
}

// The index points into questDialogs, so that list must not change after the first call. If a
// quest id is repeated, the first chain is the one found.
const QuestDialogChain* QuestDialogIsland::chain(int questId) {
    if (!byQuest) {
        byQuest.emplace();
        for (const QuestDialogChain& each : questDialogs) {
            byQuest->emplace(each.questId, &each);
        }
    }
    const auto found = byQuest->find(questId);
    return found != byQuest->end() ? found->second : nullptr;
}

void QuestDialogController::Describe(Engine::Class<QuestDialogController>& type) {
    type.Field("islandList", &QuestDialogController::islandList);
    type.Action("awakeCustom", &QuestDialogController::awakeCustom);
    type.Action("HideQuestDialog", &QuestDialogController::HideQuestDialog);
    type.Action("LoadLanguage", &QuestDialogController::LoadLanguage);
}

void QuestDialogController::awakeCustom() {
    instance = this;
    ConfigIsland();
}

void QuestDialogController::ConfigIsland() {
    for (const Ref<QuestDialogIsland>& island : islandList) {
        // Empty entries are skipped, and of two islands with one id the first is kept.
        if (island) {
            islandKeyList.try_emplace(island->idIsland, island);
        }
    }
}

// GetLanguage gives 0 or -1, so only Russian gets a code here.
std::optional<std::string> QuestDialogController::GetNameLanguage(int language) {
    return language == 0 ? std::optional<std::string>("RU_ru") : std::nullopt;
}

int QuestDialogController::GetLanguage() {
    // The language the player reads the rest of the game in, which the settings may have changed from the
    // device's.
    return LocalizationController::language() == SystemLanguage::Russian ? 0 : -1;
}

void QuestDialogController::LoadLanguage(int islandId) {
    // Cleared before anything can fail, so that no lines of the previous island or language
    // remain.
    currentLangDict.clear();
    const std::optional<std::string> code = GetNameLanguage(GetLanguage());
    if (!code) {
        return;
    }
    // Island 3 gives "QuestDialog/OtherLanguage/3_Island_QuestDialog_RU_ru".
    const std::string path = Format("QuestDialog/OtherLanguage/{0}_Island_QuestDialog_{1}", islandId, *code);
    Log::Info(path);
    const std::optional<Engine::Json> json =
        Engine::Json::Parse(Engine::Content::Current().Text(path).value_or(""));
    const Engine::Json::Object* lines = json ? json->AsObject() : nullptr;
    if (!lines) {
        return;
    }
    for (const auto& [key, value] : *lines) {
        std::string text;
        // A value that cannot be read as text is skipped, and the rest still load.
        if (value.Get(text)) {
            currentLangDict.emplace(key, text);
        }
    }
}

const QuestDialogChain* QuestDialogController::GetDialogChainAfterQuest(int islandId, int questId) const {
    const auto island = islandKeyList.find(islandId);
    return island != islandKeyList.end() && island->second ? island->second->chain(questId) : nullptr;
}

bool QuestDialogController::TryShowDialogAfterDialog(bool forceHide) {
    // Counted up before it is used, so a chain starts from -1. With two lines the calls give 0,
    // then 1, and at 2 the dialog is hidden and false returned.
    ++*currentCountChain;
    const QuestDialogChain* chain = *currentDialogChain;
    if (forceHide || !chain || *currentCountChain < 0 || *currentCountChain >= std::ssize(chain->dialogs)) {
        HideQuestDialog();
        return false;
    }
    currentDialog = chain->dialogs[static_cast<std::size_t>(*currentCountChain)];
    Log::Info("showDialogAfterDialog");
    StartRoutine(showDialog());
    return true;
}

// Waits a frame before reporting the line, so that a dialog hidden at once is not counted as
// shown.
Routine QuestDialogController::showDialog() {
    co_await Engine::NextFrame();
    // The dialog may have been hidden in that frame.
    if (!*currentDialog) {
        co_return;
    }
    Log::Info("showDialog");
    AnalyticsController::sendEvent("DialogueShown", {{"Id", ToText((*currentDialog)->id)}});
}

void QuestDialogController::HideQuestDialog() {
    currentDialogChain = nullptr;
    // This is what stops a showDialog still waiting for its frame. The counter keeps its value.
    currentDialog = std::nullopt;
    if (const DialogController* dialog = (*DialogController::instance).Get()) {
        dialog->Hide("no id");
    }
}

} // namespace Game::QuestDialogs
