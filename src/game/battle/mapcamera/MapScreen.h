#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

class CharacterEmotion;

/// The map of the colony's islands: while it shows, its own camera looks at the map in place of the battle's,
/// and it plays an island's quest dialog in the character dialog.
class MapScreen final : public CustomPopup {
public:
    static void Describe(Engine::Class<MapScreen>& type);

    void onShow() override;
    /// Plays the chain of lines that follows the quest, from its first line.
    void talkClick();
    /// The next line, or the dialog closes after the last.
    void nextLine() const;

private:
    void OnDisable() override;
    void showLine() const;

    Ref<SceneObject> mapCamera;
    Ref<SceneObject> sceneCamera; ///< Switched off meanwhile, so that the map's is the main one.
    int islandId = 0;
    int questId = 0;
    std::vector<Ref<CharacterEmotion>> characters; ///< By character, in the order of their numbers.
};

} // namespace Game
