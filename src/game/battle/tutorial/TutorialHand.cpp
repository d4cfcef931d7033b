/*
 * Animates the pointing hand, either tapping in place or dragging from a tile to the field. The
 * drag is a chain of tweens, each started when the one before completes, and its last link starts
 * the chain again. The static methods act on the one current hand and do nothing without it,
 * reading the controller's shared state to tell whether a step still waits.
 */
#include "game/battle/tutorial/TutorialHand.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/TileCell.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialStep.h"

namespace Game {

namespace {
constexpr float TapScale = 0.8F;
constexpr float PressSeconds = 0.3F;
constexpr float CarrySeconds = 1;
constexpr float RepeatDelay = 0.6F;
constexpr float ResumeDelay = 0.35F;
constexpr float TapSeconds = 0.4F;
} // namespace

void TutorialHand::Describe(Engine::Class<TutorialHand>& type) {
    type.Field("picture", &TutorialHand::picture).Required();
}

void TutorialHand::animClickHand() const {
    Object().SetActive(true);
    picture->SetActive(true);
    // Stops an earlier tap first, so that two endless scale tweens don't work on the same picture.
    Tweens::Kill(*picture);
    Tweens::Scale(*picture, Vector3(TapScale), TapSeconds).SetLoops(-1, Engine::Loop::yoyo);
}

void TutorialHand::animDragHand(float delay) {
    Tweens::Kill(Object());
    picture->SetActive(false);
    // Back onto the parent cell, since the last round left the hand over the field.
    Object().SetLocalPosition({});
    Object().SetLocalScale(Vector3(0.5F));
    const auto* highlighted = Object().Parent() ? Object().Parent()->GetComponent<TileCell>() : nullptr;
    const Cell* target = highlighted ? Field::activeCell(highlighted->cellId) : nullptr;
    const Ref<SceneObject> place = target ? &target->Object() : nullptr;
    // The picture is hidden while this grows, so `delay` is simply the pause before a round. A
    // repeated round takes 0.6 + 0.3 + 1 + 0.3 = 2.2 seconds.
    Tweens::Scale(Object(), Vector3(1), delay).OnComplete(this, [this, place] {
        picture->SetActive(true);
        Tweens::Scale(Object(), Vector3(TapScale), PressSeconds).OnComplete(this, [this, place] {
            // The field cell may be gone by the time the press ends; the hand then stays where it
            // is.
            const Vector3 end = place ? place->Position() : Object().Position();
            Tweens::Move(Object(), end, CarrySeconds).OnComplete(this, [this] {
                Tweens::Scale(Object(), Vector3(1), PressSeconds).OnComplete(this, [this] {
                    picture->SetActive(false);
                    animDragHand(RepeatDelay);
                });
            });
        });
    });
}

void TutorialHand::hideHand() {
    if (TutorialHand* hand = (*instance).Get()) {
        // Both are stopped because the drag animates the hand's object and the tap its picture.
        // The instance stays set, which lets resumeHand bring the hand back.
        Tweens::Kill(hand->Object());
        Tweens::Kill(*hand->picture);
        hand->Object().SetActive(false);
    }
}

void TutorialHand::resumeHand() {
    TutorialHand* hand = (*instance).Get();
    if (hand && *TutorialController::isShowing) {
        hand->Object().SetActive(true);
        hand->animDragHand(ResumeDelay);
    }
}

void TutorialHand::handCanvasEnable() {
    const TutorialStep* shown = (*TutorialController::step).Get();
    if (!*TutorialController::isShowing || !shown || !shown->goForHand) {
        return;
    }
    // Sets the order only on a canvas that is there; none is added.
    if (auto* canvas = shown->goForHand->GetComponent<Engine::Canvas>()) {
        canvas->SetSortingOrder(RaisedSortingOrder);
    }
}

} // namespace Game
