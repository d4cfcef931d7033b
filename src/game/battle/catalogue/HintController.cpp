/*
 * Makes the tiles in the tray pulse in yellow after a rewarded ad, and swaps the tray's line of
 * text to match. hintClick leaves showHint behind as the reward, showHint starts the tweens and
 * raises hintShowed, and offHint calms the tiles that were not chosen. HintLine learns of the hint
 * only by polling that shared flag.
 */
#include "game/battle/catalogue/HintController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/app/ads/AdController.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/battle/tutorial/Tutorial.h"

namespace Game {

namespace {
constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.5F;
constexpr float PulseStagger = 0.07F;
/// The hint's outline has always been (255, 220, 0) in channels of 0..1, which shows as pure yellow.
constexpr Engine::Color HintOutline{1, 1, 0, 1};

std::vector<Tile*> trayTiles() {
    std::vector<Tile*> tiles;
    // Children without a Tile component are passed over, so the result can be empty even when the
    // tray has children.
    for (SceneObject* child : (*TilesPanel::instance).Get()->Content().Children()) {
        if (Tile* tile = child->GetComponent<Tile>()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void tintOutlines(const Tile& tile, Engine::Color color) {
    for (Engine::Image* image : tile.Object().Child(0).GetComponentsInChildren<Engine::Image>()) {
        if (image->Object().Name() == "Outline") {
            image->SetColor(color);
        }
    }
}
} // namespace

void HintController::Describe(Engine::Class<HintController>& type) {
    type.Action("hintClick", &HintController::hintClick);
}

void HintController::hintClick() const {
    if (!Tutorial::basicFinished() || trayTiles().empty()) {
        return;
    }
    // The reward is set before the ad is requested, so it is in place whenever the ad reports
    // back.
    AdController::giveReward = [] { showHint(); };
    (*AdController::instance).Get()->ShowRewarded("hint");
}

void HintController::showHint() {
    // The reward can arrive after the tray has gone, and trayTiles reads through the panel.
    if (!(*TilesPanel::instance).Get()) {
        return;
    }
    float delay = 0;
    for (Tile* tile : trayTiles()) {
        // Back to full size first, so that a repeated hint does not start its pulse from a
        // half-grown tile.
        tile->Object().SetLocalScale(Vector3(1));
        Tweens::Scale(tile->Object(), Vector3(PulseScale), PulseSeconds)
            .SetDelay(delay)
            .SetLoops(-1, Engine::Loop::yoyo);
        tintOutlines(*tile, HintOutline);
        // Each tile starts a little after the one before: the fourth waits 3 * 0.07 = 0.21
        // seconds.
        delay += PulseStagger;
    }
    hintShowed = true;
}

void HintController::offHint(const Tile& tileHint) {
    for (Tile* tile : trayTiles()) {
        // Tiles are matched by id. One that is being applied keeps its tween and scale, and
        // hintShowed is left as it was.
        if (tile->tileData.id != tileHint.tileData.id && !tile->isApplying()) {
            Tweens::Kill(tile->Object());
            tile->Object().SetLocalScale(Vector3(1));
            tintOutlines(*tile, Engine::Color::White);
        }
    }
}

void HintLine::Describe(Engine::Class<HintLine>& type) {
    type.Field("usual", &HintLine::usual).Required();
    type.Field("waiting", &HintLine::waiting).Required();
}

void HintLine::OnFrame() {
    const bool hinted = *HintController::hintShowed;
    // Acts only when the flag and the shown line differ, so the objects are not switched every
    // frame.
    if (waiting->IsActiveSelf() != hinted) {
        waiting->SetActive(hinted);
        usual->SetActive(!hinted);
    }
}

} // namespace Game
