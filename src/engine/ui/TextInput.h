#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/pointer/Control.h"

namespace Engine {

/// One line that the player types. Editing lasts while it is the selected element, or until Return or Escape.
class TextInput final : public Control {
public:
    static void Describe(Class<TextInput>& type);

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    void OnDeselected() override;

    CallbackList<std::string> ValueChanged;
    CallbackList<std::string> EditEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(PointerEvent& event) override;

    void Insert(std::string_view typed);
    void ApplyEditingKeys();
    void EndEdit();
    void Show();

    std::string text;
    int maxLength = 64; ///< Characters.
    Ref<Text> label;    ///< Left-aligned and unwrapped, inside a Clip.
    Ref<SceneObject> placeholder;
    Ref<RectTransform> caret; ///< A child of the label, anchored at its left.
    std::string textBeforeEdit;
    std::size_t caretByte = 0;
    bool editing = false;
};

} // namespace Engine
