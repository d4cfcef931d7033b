/*
 * Makes the tutorial, camera, map and quest dialog component classes known to the engine's class
 * registry in one call; the quest dialog classes have their own namespace and are added separately
 * from the others.
 */
#include "game/battle/mapcamera/CameraController.h"
#include "game/battle/mapcamera/MapScreen.h"
#include "game/battle/puzzle/PuzzleClasses.h"
#include "game/battle/quests/QuestDialogController.h"
#include "game/battle/tutorial/Tutorial.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialHand.h"
#include "game/battle/tutorial/TutorialStep.h"

namespace Game {

void RegisterTutorialClasses(Engine::ClassRegistry& classes) {
    classes.Add<TutorialController, Tutorial, TutorialStep, TutorialHand, CameraController, CameraHandler,
                MapScreen>();
    classes.Add<QuestDialogs::QuestDialogController, QuestDialogs::QuestDialogIsland>();
}

} // namespace Game
