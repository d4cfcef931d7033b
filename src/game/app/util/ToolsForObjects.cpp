/*
 * Switches, copies, sizes and animates scene objects. The sizing helpers read a layout component
 * on the content and write one side of the content's own rectangle, by way of rectOf and, for
 * single lines, fitLine. New objects come from copyUnder: getCell uses it to lengthen a list, and
 * the two effects use it for doubles that are destroyed when their tween completes. flyItem hands
 * over to pulseImage once its copy has arrived.
 */
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/UIController.h"

namespace Game {

using Engine::Ease;

namespace {
// The component is dereferenced at once, so the object must have a RectTransform.
Engine::RectTransform& rectOf(const SceneObject& object) {
    return *Ref(object.GetComponent<Engine::RectTransform>());
}

// With a spacing of 10, four children of 100 of which one is inactive, and 20 extra, the length is
// 10 * 4 + 300 + 20 = 360.
void fitLine(const Engine::LineLayout& line, int axis, int extra) {
    const SceneObject& content = line.Object();
    float length = line.Spacing() * static_cast<float>(content.ChildCount()) + static_cast<float>(extra);
    for (const SceneObject* child : content.Children()) {
        if (child->IsActiveSelf() && !child->GetComponent<Engine::LayoutElement>()) {
            length += rectOf(*child).Size()[axis];
        }
    }
    rectOf(content).SetSize(axis, length);
}

SceneObject& copyUnder(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Engine::Instantiate(original, parent);
    copy.SetLocalScale(Vector3(1));
    return copy;
}
} // namespace

void Tools::enableGO(const SceneObject& parent, int id) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        parent.Child(i).SetActive(i == id);
    }
}

void Tools::removeChildsInParent(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        Engine::DestroyNow(child);
    }
}

// A group without children needs a pattern, for it has no first child to copy. An id past the end
// adds a single copy, however far past it is, so a list is to be filled in ascending order.
SceneObject& Tools::getCell(SceneObject& group, int id, const SceneObject* pattern) {
    return id < group.ChildCount() ? group.Child(id) : copyUnder(pattern ? *pattern : group.Child(0), &group);
}

void Tools::setLayer(SceneObject& object, std::string_view layerName, bool includeChildren) {
    const int layer = Engine::Layers::Find(layerName);
    object.SetLayer(layer);
    if (includeChildren) {
        for (const auto* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
            renderer->Object().SetLayer(layer);
        }
    }
}

void Tools::changeContentHeight(const SceneObject& content, int extra) {
    const Ref grid = content.GetComponent<Engine::GridLayout>();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Inactive children count too,
    // and the column count must not be 0.
    const int rows = (content.ChildCount() + grid->ColumnCount() - 1) / grid->ColumnCount();
    const float rowHeight = grid->Spacing().y + grid->CellSize().y;
    rectOf(content).SetHeight(rowHeight * static_cast<float>(rows) + static_cast<float>(extra));
}

void Tools::changeVerticalContentHeight(const SceneObject& content, int extra) {
    fitLine(*Ref(content.GetComponent<Engine::ColumnLayout>()), 1, extra);
}

void Tools::changeHorizontalContentWidth(const Engine::RowLayout& row, int extra) {
    fitLine(row, 0, extra);
}

void Tools::setCardIconSize(Engine::Image& image) {
    constexpr float LongerSide = 80;
    image.SetNativeSize();
    Engine::RectTransform& rect = rectOf(image.Object());
    // Keeps the proportions: a native 200 x 100 is multiplied by 80 / 200 and becomes 80 x 40. The
    // floor of 1 avoids a division by zero when the size is empty.
    rect.SetSize(rect.Size() * (LongerSide / std::max({rect.Width(), rect.Height(), 1.0F})));
}

Vector3 Tools::worldToUISpace(Vector3 position, const Engine::Camera& camera) {
    const Engine::Canvas& canvas = *UIController::instance->canvasUI;
    const Engine::Vector2 onScreen(camera.WorldToScreenPoint(position));
    return rectOf(canvas.Object())
        .ScreenToWorld(onScreen, canvas.GetCamera())
        .value_or(canvas.Object().Position());
}

// On an upright screen a ratio of 0.46182 gives forPhone, and 0.46182 + 0.28818 = 0.75 gives
// forTablet. On a wide one those ends are 2.16533 and about 1.3333. A square screen counts as
// wide.
float Tools::getNumberDependingOnScreenSize(float forPhone, float forTablet) {
    const auto [width, height] = Engine::App::Current().GetScreenSize();
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    const float phoneRatio = height > width ? 0.46182F : 2.16533F;
    const float phoneLessTablet = height > width ? -0.28818F : 0.8319999F;
    return forPhone + (forPhone - forTablet) / phoneLessTablet * (ratio - phoneRatio);
}

void Tools::flyItem(SceneObject& item, Engine::Image& target) {
    SceneObject& copy = copyUnder(item, &item);
    copy.SetPosition(item.Position());
    Tweens::Move(copy, target.Object().Position(), 0.4F)
        .SetEase(Ease::linear)
        .UseRealTime()
        .OnComplete(&copy, [&copy, image = Ref(&target)] {
            Engine::Destroy(&copy);
            // The target may have gone during the flight, so the Ref is tested before the pulse.
            if (image) {
                pulseImage(*image);
            }
        });
}

void Tools::pulseImage(const Engine::Image& image) {
    constexpr float Seconds = 1.5F;
    SceneObject& copy = copyUnder(image.Object(), image.Object().Parent());
    copy.SetActive(true);
    Tweens::Fade(*copy.GetComponent<Engine::Image>(), 0, Seconds).SetEase(Ease::linear).UseRealTime();
    Tweens::Scale(copy, Vector3(1.5F), Seconds)
        .SetEase(Ease::linear)
        .UseRealTime()
        .OnComplete(&copy, [&copy] { Engine::Destroy(&copy); });
}

} // namespace Game
