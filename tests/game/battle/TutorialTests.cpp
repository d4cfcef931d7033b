/*
 * Prints the place of the tutorial hand while the tile step plays, for someone to read, since the
 * test body checks nothing itself. It clicks through to the puzzle and then takes twelve samples,
 * a quarter of a second apart.
 */
#include "../app/ShellTest.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialHand.h"
#include "game/battle/tutorial/TutorialStep.h"
#include "game/battle/puzzle/TileCell.h"

namespace {

using namespace Game;

class TutorialTest : public Testing::ShellTest {
protected:
    void StartTutorial() {
        LoadScene("tutorial");
        Step(4);
    }
};

TEST_F(TutorialTest, Debug) {
    StartTutorial();
    Find<Engine::Button>("TutorialPopup/Panel/Continue").Click();
    Wait(0.5);
    Find<Engine::Button>("MainUI/Safe/Tabs/PuzzleButton").Click();
    for (int i = 0; i < 12; ++i) {
        Wait(0.25);
        // Fetched anew for each sample, because the hand may be absent at one moment and present
        // at the next.
        TutorialHand* hand = *TutorialHand::instance;
        if (!hand) { printf("no hand\n"); continue; }
        const auto* cell = hand->Object().Parent()->GetComponent<TileCell>();
        printf("hand %s cell %d target %s active %d\n", ToText(hand->Object().Position()).c_str(), cell->cellId,
               ToText(Field::activeCell(cell->cellId)->Object().Position()).c_str(), hand->Object().IsActive());
    }
}

} // namespace
