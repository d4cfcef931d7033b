#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/CallbackList.h"
#include "engine/ui/Image.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// The base of what the player operates: it can be switched off, looks pressed, and becomes the selected
/// element when it is pressed.
class Control : public RectComponent, public virtual IPressHandler {
public:
    static void Describe(Class<Control>& type);

    /// Its own switch.
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled and interactable, and so is every group around it.
    [[nodiscard]] bool IsUsable() const;
    /// The image that shows its state; by default the one on its object.
    [[nodiscard]] Image* GetImage() const;

    void RefreshLook();
    /// It is no longer the selected element.
    virtual void OnDeselected() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    /// A click that it accepts.
    virtual void OnTapped() {}

    /// Whether it reacts to this event: controls take the first button only.
    [[nodiscard]] bool Accepts(const PointerEvent& event) const;

private:
    void OnPointerClick(PointerEvent& event) final;

    [[nodiscard]] bool IsLocked() const;
    void SetPressed(bool value);

    bool interactable = true;
    Ref<Image> image;
    Sprite pressedSprite; ///< Without these two the image is darkened.
    Sprite disabledSprite;
    Ref<RectTransform> face; ///< Its label and icon, which sink when pressed and fade when switched off.
    float pressDepth = 0;
    Ref<AudioClip> sound; ///< Of a tap.
    bool pressed = false;
};

} // namespace Engine
