#pragma once

#include "game/battle/quests/QuestDialog.h"

namespace Game::QuestDialogs {

/// Plays the dialog that follows a quest, line by line, with the island's translations.
///
/// Nothing in the game starts it: a caller sets `currentDialogChain` and steps through it.
class QuestDialogController final : public Engine::Component {
public:
    static void Describe(Engine::Class<QuestDialogController>& type);

    void awakeCustom();
    /// The first island with an id wins.
    void ConfigIsland();
    void LoadLanguage(int islandId);
    [[nodiscard]] const QuestDialogChain* GetDialogChainAfterQuest(int islandId, int questId) const;
    /// Goes on to the chain's next line. False, and the dialog hides, when none is left or `forceHide`.
    bool TryShowDialogAfterDialog(bool forceHide);
    void HideQuestDialog();

    /// "RU_ru" for 0, the one language with translations.
    [[nodiscard]] static std::optional<std::string> GetNameLanguage(int language);
    /// 0 when the player's language is Russian, else -1.
    [[nodiscard]] static int GetLanguage();

    static inline Instance<QuestDialogController> instance;
    static inline AppStatic<std::optional<QuestDialog>> currentDialog;
    static inline AppStatic<const QuestDialogChain*> currentDialogChain;
    /// The line shown last. Deliberately never reset: a caller sets it with the chain.
    static inline AppStatic<int> currentCountChain;

    /// By "quest_dialog_" and a line's id.
    std::map<std::string, std::string> currentLangDict;

private:
    Routine showDialog();

    std::vector<Ref<QuestDialogIsland>> islandList;
    std::map<int, Ref<QuestDialogIsland>> islandKeyList;
};

} // namespace Game::QuestDialogs
