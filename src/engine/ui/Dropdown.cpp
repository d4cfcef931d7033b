/*
 * Shows the chosen option as a caption and lets the user pick another from a list that exists only
 * while open. A tap leads to Open, which lays an overlay over the root canvas, copies the `list`
 * template onto it, fills it with one toggle per option and places it. Picking an item closes the
 * list and then sets the value. `overlay` is the mark of an open list, and destroying it takes the
 * list along.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/Class.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Translation.h"

namespace Engine {

namespace {

/// Above every window.
constexpr int ListSortingOrder = 30000;

} // namespace

void Dropdown::Describe(Class<Dropdown>& type) {
    type.Base<Control>();
    type.Field("options", &Dropdown::options);
    type.Field("translated", &Dropdown::translated);
    type.Field("value", &Dropdown::value);
    type.Field("caption", &Dropdown::caption);
    type.Field("list", &Dropdown::list);
    type.Field("onChange", &Dropdown::ValueChanged);
    type.Action("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // An open list has items bound to indices of the old options, so it goes first.
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(0);
}

std::string Dropdown::Shown(const std::string& option) const {
    return translated ? Translation::Of(option) : option;
}

void Dropdown::SetValue(int index) {
    const int old = value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and value 2, SetValue(7) ends at 2 again and
    // notifies nobody.
    if (value != old) {
        ValueChanged.Invoke(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, so the value is set to 0 directly.
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) {
        caption->SetText(options.empty() ? "" : Shown(options[static_cast<std::size_t>(value)]));
    }
}

void Dropdown::Open() {
    Canvas* root = Canvas::RootOf(Object());
    if (IsOpen() || !list || !root || options.empty() || !IsUsable()) {
        return;
    }
    overlay = &CreateOverlay(root->Object());
    RectTransform& openList = Instantiate(*list, overlay);
    openList.Object().SetActive(true);
    // The template needs a toggle, whose parent is taken as the content and whose grandparent as
    // the view that shows it.
    Toggle& firstItem = *Ref<Toggle>(openList.GetComponentInChildren<Toggle>());
    FillList(firstItem);
    // The content's height takes in the new items only after a layout, and it is read just below.
    Ui::LayOutNow();
    const RectTransform& content = *Ref<RectTransform>(firstItem.GetRect().ParentRect());
    const RectTransform& view = *Ref<RectTransform>(content.ParentRect());
    // The full content plus the frame around the view: content 400, list 220 and view 200 ask for
    // 420.
    PlaceList(openList, content.Height() + openList.Height() - view.Height());
}

void Dropdown::Close() {
    // This may be called from the destruction of the canvas that holds the overlay too.
    if (SceneObject* closing = std::exchange(overlay, nullptr)) {
        closing->SetActive(false);
        Destroy(closing);
    }
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    // Brings a value set through its field into range and writes the caption, without notifying.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The overlay hangs under the root canvas, so it would stay on screen when just this object is
    // disabled.
    Close();
}

void Dropdown::OnTapped() {
    Open();
}

/// A clear sheet over the whole canvas, on which a tap closes the list.
SceneObject& Dropdown::CreateOverlay(SceneObject& root) {
    SceneObject& sheet = CreateObject("DropdownOverlay", &root);
    RectTransform::Of(sheet).SetAnchors({{0, 0}, {1, 1}});
    sheet.AddComponent<Canvas>().SetSortingOrder(ListSortingOrder);
    sheet.AddComponent<Image>().SetColor(Color::Clear);
    sheet.AddComponent<PointerEvents>().Clicked.Subscribe(this, &Dropdown::Close);
    return sheet;
}

void Dropdown::FillList(Toggle& firstItem) {
    for (int index = 0; const std::string& option : options) {
        Toggle& item = index == 0 ? firstItem : Instantiate(firstItem, firstItem.Object().Parent());
        item.Object().SetName("Option" + std::to_string(index));
        item.SetOnWithoutNotify(index == value);
        if (auto* label = item.GetComponentInChildren<Text>()) {
            label->SetText(Shown(option));
        }
        item.ValueChanged.Subscribe(this, [this, index] {
            // Closes first, so that onChange callbacks find the list gone and may open it anew or
            // replace the options.
            Close();
            SetValue(index);
        });
        ++index;
    }
}

/// Below the control, or above it where there is more room.
void Dropdown::PlaceList(RectTransform& openList, float contentHeight) const {
    const auto onOverlay = [&](Vector2 point) {
        // Goes through world space, because the control and the overlay have different local
        // coordinates.
        return Vector2(overlay->WorldToLocal(Object().LocalToWorld(Vector3(point, 0))));
    };
    const Vector2 low = onOverlay(GetRect().LocalRect().Min());
    const Vector2 high = onOverlay(GetRect().LocalRect().Max());
    const Rect screen = RectTransform::Of(*overlay).LocalRect();
    const float roomBelow = low.y - screen.y;
    const float roomAbove = screen.Max().y - high.y;

    const float height = std::min({openList.Height(), contentHeight, std::max(roomBelow, roomAbove)});
    openList.SetSpan(0, low.x, high.x - low.x);
    // The height never exceeds the larger room, so a list too tall for below fits above. With 150
    // below, 500 above and a list of 400, it stands on the control's upper edge.
    openList.SetSpan(1, height <= roomBelow ? low.y - height : high.y, height);
}

} // namespace Engine
