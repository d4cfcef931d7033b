/*
 * Turns the scroll position into page scales and into centerId, the page nearest the centre, which
 * decides the buttons, the progress and the active preview. While a drag lasts, updateScale runs
 * on each frame as well as on the drag events. Afterwards snap lets the scrolling run on for a
 * moment, slides the nearest page to the centre and switches the previews when the slide ends. The
 * world to compare with comes from the battle level.
 */
#include "game/app/widgets/ScrollSnap.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"

namespace Game {

namespace {
constexpr float PageDistance = 580;
constexpr float FirstPageX = 260;
constexpr float CentredScale = 1.4F;
/// Pages shrink away between these distances from the middle, in pages: out of view on an upright screen, but
/// on a wide one the page after the next would stand at the edge, behind the buttons there.
constexpr float FadeStart = 1.5F;
constexpr float FadeEnd = 1.9F;
constexpr float SnapSeconds = 0.3F;
constexpr int LevelsPerWorld = BattleController::LevelsPerWorld;

/// The glow and the world's name show only on the middle page: the screen's edge cuts those at the side.
void highlight(const SceneObject& page, float alpha) {
    Ref(page.Child(0).GetComponent<Engine::Image>())->SetColor({1, 248 / 255.0F, 174 / 255.0F, alpha});
    if (auto* name = page.GetComponentInChildren<Engine::Text>()) {
        Engine::Color color = name->GetColor();
        Engine::Color outline = name->OutlineColor();
        color.a = outline.a = alpha;
        name->SetColor(color);
        name->SetOutlineColor(outline);
    }
}

void pauseTweensBelow(const SceneObject& object, bool paused) {
    Tweens::SetPaused(object, paused);
    for (const SceneObject* child : object.Children()) {
        pauseTweensBelow(*child, paused);
    }
}
} // namespace

void ScrollSnap::Describe(Engine::Class<ScrollSnap>& type) {
    type.Field("content", &ScrollSnap::content).Required();
    type.Field("cameras", &ScrollSnap::cameras);
    type.Field("scale", &ScrollSnap::scale);
    type.Field("actionEnd", &ScrollSnap::actionEnd);
    type.Field("startButton", &ScrollSnap::startButton).Required();
    type.Field("startInactiveButton", &ScrollSnap::startInactiveButton).Required();
    type.Field("wonLabel", &ScrollSnap::wonLabel);
    type.Field("closedLabel", &ScrollSnap::closedLabel);
    type.Field("levelsSlider", &ScrollSnap::levelsSlider).Required();
    type.Field("levelsText", &ScrollSnap::levelsText).Required();
}

void ScrollSnap::OnFirstFrame() {
    instance = this;
    init();
}

int ScrollSnap::currentWorld() const {
    // Levels count from 1, so level LevelsPerWorld still belongs to world 0 and the next one opens
    // world 1.
    return std::min((BattleController::battleLevel() - 1) / LevelsPerWorld, content->ChildCount() - 1);
}

void ScrollSnap::init() {
    content->SetLocalPosition({-PageDistance * static_cast<float>(currentWorld()) - FirstPageX, 0, 0});
    updateScale();
    updateCameras();
}

void ScrollSnap::OnFrame() {
    if (active) {
        updateScale();
    }
}

void ScrollSnap::OnBeginDrag(Engine::PointerEvent& /*event*/) {
    // A snap left over from the previous drag would otherwise pull the pages away during this one.
    snapRoutine.Stop();
    Tweens::Kill(*content);
    active = true;
    updateScale();
}

void ScrollSnap::updateScale() const {
    // Undoes the placing in init: page 2 is centred at -580 * 2 - 260 = -1420, and (-1420 + 260) /
    // -580 = 2. As snap goes by the child's own x, page i has to stand at 260 + 580 * i for the
    // two to agree.
    const float position = (content->LocalPosition().x + FirstPageX) / -PageDistance;
    centerId = Engine::Clamp(Engine::RoundToInt(position), 0, content->ChildCount() - 1);
    for (int i = 0; i < content->ChildCount(); ++i) {
        const float distance = std::abs(position - static_cast<float>(i));
        // This is 1.4 in the middle, 1.2 half a page away and 1 from a whole page on. The scale
        // field must be at least 1, the lower bound.
        const float size = Engine::Clamp(CentredScale - 0.4F * distance, 1.0F, scale);
        // Full size up to 1.5 pages away, half at 1.7 and nothing from 1.9 on.
        const float shown = Engine::Clamp((FadeEnd - distance) / (FadeEnd - FadeStart), 0.0F, 1.0F);
        content->Child(i).SetLocalScale(Vector3(size * shown));
        // At a size of 1.4 the alpha is 252 / 255, and at 1 it is 0. A size above about 1.404
        // would push it past 1, so CentredScale and this factor belong together.
        highlight(content->Child(i), static_cast<float>(Engine::ToInt((size - 1) * 630.75F)) / 255);
    }
    updateProgress();
}

void ScrollSnap::updateProgress() const {
    const bool isCurrent = *centerId == currentWorld();
    startButton->SetActive(isCurrent);
    startInactiveButton->SetActive(!isCurrent);
    const bool isWon = *centerId < currentWorld();
    if (wonLabel && closedLabel) {
        wonLabel->SetActive(isWon);
        closedLabel->SetActive(!isWon);
    }
    const int otherWorlds = isWon ? LevelsPerWorld : 1;
    // Taking one off before the modulo and adding it after gives a world's last level as
    // LevelsPerWorld, not 0. A world already won shows full progress, and one still ahead shows 1.
    const int progress = isCurrent ? (BattleController::battleLevel() - 1) % LevelsPerWorld + 1 : otherWorlds;
    levelsSlider->SetValue(static_cast<float>(progress));
    levelsText->SetText(Format("{0}/100", progress));
}

Routine ScrollSnap::snap() {
    co_await Engine::Seconds(SnapSeconds);
    if (auto* view = GetComponent<Engine::ScrollView>()) {
        // Movement left in the scroll view would work against the slide that follows.
        view->StopMovement();
    }
    Tweens::LocalMoveAxis(*content, 0, -content->Child(*centerId).LocalPosition().x, SnapSeconds)
        .OnUpdate(this, [this] { updateScale(); })
        .OnComplete(this, [this] { updateCameras(); });
    actionEnd.Invoke();
    // The slide has only begun at this point: its OnUpdate takes over from OnFrame, and actionEnd
    // has been invoked before the page arrives.
    active = false;
}

void ScrollSnap::updateCameras() const {
    for (int i = 0; i < std::ssize(cameras); ++i) {
        cameras[i]->SetActive(i == *centerId);
        pauseTweensBelow(*cameras[i], i != *centerId);
    }
}

} // namespace Game
