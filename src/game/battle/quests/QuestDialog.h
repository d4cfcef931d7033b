#pragma once

#include "game/Forward.h"

namespace Game::QuestDialogs {

/// Who speaks. How each looks is content.
enum class Characters { Commander, Sergeant, Engineer, Medic, Pilot, Scientist };
enum class Emotions { Sad, Think, Surprise, Happy, Talk };

/// One line of a quest's dialog.
struct QuestDialog {
    static void Describe(Engine::Class<QuestDialog>& type);

    int id = 0;
    Characters character = Characters::Commander;
    Emotions emotion = Emotions::Talk;
    std::string mainDesc;
};

/// The lines that follow one quest, in the order in which they are played.
struct QuestDialogChain {
    static void Describe(Engine::Class<QuestDialogChain>& type);

    int questId = 0;
    std::vector<QuestDialog> dialogs;
};

/// The quest dialogs of one island. Its quest ids must differ.
class QuestDialogIsland final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<QuestDialogIsland>& type);

    /// Null when the island has no chain for that quest.
    [[nodiscard]] const QuestDialogChain* chain(int questId);

    int idIsland = 0;

private:
    std::vector<QuestDialogChain> questDialogs;
    std::optional<std::map<int, const QuestDialogChain*>> byQuest; ///< Built at the first look-up.
};

} // namespace Game::QuestDialogs
