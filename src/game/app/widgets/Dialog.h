#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/drawing/Sprite.h"
#include "game/app/windows/Popup.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

/// One look of a character who speaks in a dialog: a content file under data/.
class CharacterEmotion final : public Engine::DataAsset {
public:
    enum class Emotion { Sad, Think, Surprise, Happy, Talk };
    enum class Align { Left, Right };

    static void Describe(Engine::Class<CharacterEmotion>& type);

    std::string name;
    Engine::Sprite icon;
    Emotion emotion = Emotion::Talk;
    Align align = Align::Left; ///< The side on which the character stands.
};

/// The portrait and name plate of the character who speaks.
class CharacterView final : public Engine::Component {
public:
    static void Describe(Engine::Class<CharacterView>& type);

    void show(const CharacterEmotion& character);

private:
    Ref<Engine::RectTransform> _badge;
    Ref<Engine::Text> _name;
    Ref<Engine::Image> _icon;
};

/// A character's line, with a way out and a way on.
class DialogPopup final : public Popup {
public:
    static void Describe(Engine::Class<DialogPopup>& type);

    void SetShow(std::string_view text, const CharacterEmotion& character, std::function<void()> onClose,
                 std::function<void()> onContinue);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Engine::Text> _descText;
    Ref<CharacterView> _characterView;
    Ref<Engine::Button> _closeButton;
    Ref<Engine::Button> _continueButton;
    std::function<void()> OnClose;
    std::function<void()> OnContinue;
};

/// Owns the character dialog.
class DialogController final : public Engine::Component {
public:
    static void Describe(Engine::Class<DialogController>& type);

    [[nodiscard]] bool isShowing() const { return _popup->Object().IsActive(); }
    [[nodiscard]] DialogPopup& popup() const { return *_popup; }
    /// Closes the dialog, and reports that the player went on from that line.
    void Hide(std::string_view dialogueId) const;

    static inline Instance<DialogController> instance;

private:
    void OnFirstFrame() override { instance = this; }

    Ref<DialogPopup> _popup;
};

} // namespace Game
