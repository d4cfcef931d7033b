/*
 * Shows a speaking character's portrait, name and line, and passes button clicks on to whoever
 * supplied the line. SetShow gives the character to CharacterView, swaps the text through a short
 * shrink and fade, and stores the two callbacks. The button handlers are attached while the popup
 * is enabled and call the callbacks stored at the moment of the click. DialogController closes the
 * popup and sends the analytics event.
 */
#include "game/app/widgets/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/l10n/L.h"
#include "game/app/reports/AnalyticsController.h"

namespace Game {

namespace {
constexpr float SwapSeconds = 0.1F;
constexpr float ShrunkScale = 0.8F;

// Sets x to 1 or -1 outright, so any other horizontal scale is lost; y and z stay as they are.
void mirror(SceneObject& object, bool mirrored) {
    Vector3 scale = object.LocalScale();
    scale.x = mirrored ? -1 : 1;
    object.SetLocalScale(scale);
}
} // namespace

void CharacterEmotion::Describe(Engine::Class<CharacterEmotion>& type) {
    type.Field("name", &CharacterEmotion::name);
    type.Field("icon", &CharacterEmotion::icon);
    type.Field("emotion", &CharacterEmotion::emotion);
    type.Field("align", &CharacterEmotion::align);
}

void CharacterView::Describe(Engine::Class<CharacterView>& type) {
    type.Field("_badge", &CharacterView::_badge).Required();
    type.Field("_name", &CharacterView::_name).Required();
    type.Field("_icon", &CharacterView::_icon).Required();
}

void CharacterView::show(const CharacterEmotion& character) {
    // The name in the asset is a key for L::s, not the text on the screen.
    _name->SetText(L::s(character.name));
    _icon->SetSprite(character.icon);
    // The name plate turns with the view and back again, so that it reads the right way.
    const bool mirrored = character.align == CharacterEmotion::Align::Right;
    mirror(Object(), mirrored);
    mirror(_badge->Object(), mirrored);
    mirror(_name->Object(), mirrored);
}

void DialogPopup::Describe(Engine::Class<DialogPopup>& type) {
    type.Base<Popup>();
    type.Field("_descText", &DialogPopup::_descText).Required();
    type.Field("_characterView", &DialogPopup::_characterView).Required();
    type.Field("_closeButton", &DialogPopup::_closeButton).Required();
    type.Field("_continueButton", &DialogPopup::_continueButton).Required();
}

// Subscribed at every enable, as they are removed at every disable.
void DialogPopup::OnEnable() {
    _closeButton->Clicked.Subscribe(this, [this] {
        // Calling an empty std::function throws, so a caller may leave out a callback only thanks
        // to this test.
        if (OnClose) {
            OnClose();
        }
    });
    _continueButton->Clicked.Subscribe(this, [this] {
        if (OnContinue) {
            OnContinue();
        }
    });
}

void DialogPopup::OnDisable() {
    for (const Ref<Engine::Button>& button : {_closeButton, _continueButton}) {
        if (button) {
            button->Clicked.UnsubscribeAll(this);
        }
    }
}

void DialogPopup::SetShow(std::string_view text, const CharacterEmotion& character,
                          std::function<void()> onClose, std::function<void()> onContinue) {
    _characterView->show(character);
    SceneObject& line = _descText->Object();
    // The scale runs on the object and the fade on the text, so both are cleared. A fade-out still
    // pending from the previous call would otherwise complete and put that line back.
    Tweens::Kill(line);
    Tweens::Kill(*_descText);
    Tweens::Scale(line, Vector3(ShrunkScale), SwapSeconds);
    // The text is copied because the view may no longer be valid when the fade ends. The new line
    // is set after 0.1 seconds and is fully back after 0.2, while the portrait and the callbacks
    // change at once.
    Tweens::Fade(*_descText, 0, SwapSeconds).OnComplete(this, [this, shown = std::string(text)] {
        _descText->SetText(shown);
        Tweens::Scale(_descText->Object(), Vector3(1), SwapSeconds);
        Tweens::Fade(*_descText, 1, SwapSeconds);
    });
    OnClose = std::move(onClose);
    OnContinue = std::move(onContinue);
}

void DialogController::Describe(Engine::Class<DialogController>& type) {
    type.Field("_popup", &DialogController::_popup).Required();
    type.Action("Hide", &DialogController::Hide);
}

void DialogController::Hide(std::string_view dialogueId) const {
    _popup->hidePopup();
    AnalyticsController::sendEvent("DialogueClicked", {{"Id", std::string(dialogueId)}});
}

} // namespace Game
