/*
 * Makes the puzzle's components and data assets known to the registry that it is given, in groups:
 * the play screen, its layout, the assets, and the catalogue's windows and hints.
 */
#include "game/battle/puzzle/PuzzleClasses.h"

#include "game/battle/catalogue/HintController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlePreview.h"
#include "game/battle/catalogue/PuzzleSet.h"
#include "game/battle/catalogue/PuzzleSetPopup.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Bg.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/FieldController.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/PuzzleLayout.h"
#include "game/battle/puzzle/PuzzleMode.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TileCell.h"
#include "game/battle/puzzle/TilesPanel.h"

namespace Game {

void RegisterPuzzleClasses(Engine::ClassRegistry& classes) {
    classes.Add<GameController, FieldController, Field, Cell, Tile, TileCell, TilesPanel, PuzzleMode, Bg>();
    // SidewaysPlace has a Describe as well, but it is a plain struct held by value inside
    // PuzzleLayout and is not added.
    classes.Add<PuzzleLayout>();
    // BgConfig is the look of one background and BgsConfig the list of them; both are assets,
    // unlike the Bg component above.
    classes.Add<PuzzleConfig, PuzzlesConfig, PuzzleSetConfig, PuzzleSetsConfig, BgConfig, BgsConfig>();
    classes.Add<PuzzleSet, PuzzlePreview, PuzzleSetPopup, PuzzleStartPopup, HintController, HintLine>();
}

} // namespace Game
