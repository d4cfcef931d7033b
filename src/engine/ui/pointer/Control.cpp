/*
 * Turns pointer events into a pressed look, a sound and a call of OnTapped, and shows whether the
 * control can be used. The look follows from two things, being locked and being pressed, and
 * RefreshLook works it out afresh from both. SetPressed and SetInteractable call it only when
 * their value really changes.
 */
#include "engine/ui/pointer/Control.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Class.h"
#include "engine/core/AppStatic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"

namespace Engine {

namespace {

constexpr Color PressedTint{0.78F, 0.78F, 0.78F};
constexpr Color DisabledTint{0.5F, 0.5F, 0.5F};
constexpr float DisabledFaceAlpha = 0.5F;

/// One source for all controls, since a tap often closes its own window or leaves the scene.
AudioSource& Speaker() {
    static AppStatic<Ref<AudioSource>> speaker;
    // Made at the first sound, and made again should the object have been destroyed.
    if (!*speaker) {
        SceneObject& object = CreateObject("InterfaceSounds");
        Scene::KeepAcrossLoads(object);
        speaker = &object.AddComponent<AudioSource>();
    }
    return **speaker;
}

} // namespace

void Control::Describe(Class<Control>& type) {
    type.Base<Component>();
    type.Field("interactable", &Control::interactable);
    type.Field("image", &Control::image);
    type.Field("pressedSprite", &Control::pressedSprite);
    type.Field("disabledSprite", &Control::disabledSprite);
    type.Field("face", &Control::face);
    type.Field("pressDepth", &Control::pressDepth);
    type.Field("sound", &Control::sound);
    type.Action("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        RefreshLook();
    }
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && !IsLocked();
}

Image* Control::GetImage() const {
    return image ? image.Get() : GetComponent<Image>();
}

void Control::RefreshLook() {
    const bool locked = IsLocked();
    if (Image* shown = GetImage()) {
        if (locked) {
            // A sprite of its own is shown untinted; the tint stands in only where there is none.
            // Being locked goes before being pressed.
            shown->SetLook(disabledSprite, disabledSprite ? Color::White : DisabledTint);
        } else if (pressed) {
            shown->SetLook(pressedSprite, pressedSprite ? Color::White : PressedTint);
        } else {
            shown->SetLook({}, Color::White);
        }
    }
    if (face) {
        // The position is replaced, not shifted, so a face has to rest at zero. With a depth of 4
        // it sits at -4 while pressed.
        face->SetAnchoredPosition({0, pressed && !locked ? -pressDepth : 0});
        if (auto* group = face->GetComponent<CanvasGroup>()) {
            group->SetAlpha(locked ? DisabledFaceAlpha : 1);
        }
    }
}

void Control::OnEnable() {
    RefreshLook();
}

void Control::OnDisable() {
    // A control that is switched off in mid-press would otherwise still look pressed when it
    // returns.
    SetPressed(false);
}

void Control::OnPointerDown(PointerEvent& event) {
    if (Accepts(event)) {
        SetPressed(true);
    }
}

void Control::OnPointerUp(PointerEvent& event) {
    // Accepts is not asked here, because a control that became locked during the press must still
    // let go of its pressed look.
    if (event.button == PointerButton::left) {
        SetPressed(false);
    }
}

bool Control::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::left && IsUsable();
}

void Control::OnPointerClick(PointerEvent& event) {
    // Asked again although the press was accepted, since the control may have been locked between
    // press and release.
    if (!Accepts(event)) {
        return;
    }
    // Comes before OnTapped, which may destroy this control and its fields.
    if (sound) {
        Speaker().PlayOneShot(sound);
    }
    OnTapped();
}

// One enabled group that is not interactable, on the object itself or any ancestor, is enough to
// lock it. A disabled group has no say.
bool Control::IsLocked() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = EnabledComponent<CanvasGroup>(*object); group && !group->IsInteractable()) {
            return true;
        }
    }
    return !interactable;
}

void Control::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) {
        RefreshLook();
    }
}

} // namespace Engine
