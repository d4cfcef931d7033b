#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/pointer/Control.h"

namespace Engine {

class Toggle;

/// One choice out of a list of texts, which opens over everything else.
class Dropdown final : public Control {
public:
    static void Describe(Class<Dropdown>& type);

    [[nodiscard]] const std::vector<std::string>& Options() const { return options; }
    /// Selects the first of them, without notifying.
    void SetOptions(std::vector<std::string> texts);

    /// The index of the choice; 0 when there are no options.
    [[nodiscard]] int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    [[nodiscard]] bool IsOpen() const { return overlay != nullptr; }
    void Open();
    void Close();

    CallbackList<int> ValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTapped() override;

    SceneObject& CreateOverlay(SceneObject& root);
    void FillList(Toggle& firstItem);
    void PlaceList(RectTransform& openList, float contentHeight) const;
    /// An option as the player reads it.
    [[nodiscard]] std::string Shown(const std::string& option) const;

    std::vector<std::string> options;
    int value = 0;
    /// The options are English and shown in the player's language; `Options()` stays English, so that code
    /// may compare them.
    bool translated = false;
    Ref<Text> caption;
    /// Inactive, and copied on opening. Its height is the most that the list gets. It holds one Toggle, the
    /// pattern of the items, in a layout that fits its content.
    Ref<RectTransform> list;
    Ref<SceneObject> overlay;
};

} // namespace Engine
