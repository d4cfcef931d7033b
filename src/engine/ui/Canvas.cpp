/*
 * Fits outermost canvases to the screen or a camera's view and keeps the order in which canvases
 * are drawn. The canvases share one set of lists: waking adds to them, while later events mostly
 * just raise flags. InDrawingOrder rebuilds its list when `changed` is up, and FitAll drops
 * destroyed entries before it fits the rest. Fit has FillView work out the scale factor and the
 * rect, then sets the pose from them.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/App.h"
#include "engine/content/Class.h"
#include "engine/core/AppStatic.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr Vector2 PortraitReference{1080, 1920};
constexpr Vector2 LandscapeReference{1920, 1080};

struct Canvases {
    std::vector<Ref<Canvas>> woken; ///< In the order of waking, which settles equal sorting orders.
    /// Those of `woken` that were ever in screen or camera space: a world canvas has nothing to fit, and a
    /// battle holds a pool of them, one for each health bar.
    std::vector<Ref<Canvas>> fitted;
    // Plain pointers, which stay valid because OnDestroy raises `changed` and the list is then
    // rebuilt before it is handed out again.
    std::vector<Canvas*> drawn;
    bool changed = false;
    bool someDestroyed = false; ///< Since the lists were last rid of the destroyed.
};
AppStatic<Canvases> canvases;

bool IsRoot(const Canvas& canvas) {
    return Canvas::RootOf(canvas.Object()) == &canvas;
}

} // namespace

void Canvas::Describe(Class<Canvas>& type) {
    type.Base<Component>();
    type.Field("space", &Canvas::space);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("referenceSize", &Canvas::referenceSize);
    type.Field("uprightReferenceSize", &Canvas::uprightReferenceSize);
    type.Field("sidewaysReferenceSize", &Canvas::sidewaysReferenceSize);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("takesHits", &Canvas::takesHits);
    // The checks test a default where a size is unset, so leaving one out passes. FillView divides
    // by these sizes, hence above 0.
    type.Check([](const Canvas& canvas) -> std::string {
        const Vector2 size = canvas.referenceSize.value_or(PortraitReference);
        return size.x > 0 && size.y > 0 ? "" : "referenceSize must be above 0";
    });
    type.Check([](const Canvas& canvas) -> std::string {
        const Vector2 size = canvas.uprightReferenceSize.value_or(PortraitReference);
        return size.x > 0 && size.y > 0 ? "" : "uprightReferenceSize must be above 0";
    });
    type.Check([](const Canvas& canvas) -> std::string {
        const Vector2 size = canvas.sidewaysReferenceSize.value_or(LandscapeReference);
        return size.x > 0 && size.y > 0 ? "" : "sidewaysReferenceSize must be above 0";
    });
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    // Goes on to the top instead of stopping at the first canvas, so the last one found is the
    // outermost. Without any, the answer is null.
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        if (auto* canvas = holder->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

const std::vector<Canvas*>& Canvas::InDrawingOrder() {
    if (std::exchange(canvases->changed, false)) {
        canvases->drawn.clear();
        for (Canvas* canvas : canvases->woken) {
            // Destroyed canvases read as null until FitAll removes them. A nested canvas without a
            // sorting order is left out, as it is drawn in its place within its parent's tree.
            if (canvas && canvas->IsActiveAndEnabled() && (canvas->HasSortingOrder() || IsRoot(*canvas))) {
                canvases->drawn.push_back(canvas);
            }
        }
        const auto key = [](const Canvas* canvas) {
            // The space counts before the order, negated so that world (-2) comes first, then
            // camera (-1), then screen (0). A camera canvas of order 100 thus still lies below a
            // screen canvas of order 0. Nested canvases go by the space of their root.
            return std::pair(-static_cast<int>(RootOf(canvas->Object())->space), canvas->SortingOrder());
        };
        if (!std::ranges::is_sorted(canvases->drawn, {}, key)) {
            std::ranges::stable_sort(canvases->drawn, {}, key);
        }
    }
    return canvases->drawn;
}

void Canvas::FitAll() {
    // Has to come before the loop, which uses its entries without a test for null.
    if (std::exchange(canvases->someDestroyed, false)) {
        std::erase(canvases->woken, nullptr);
        std::erase(canvases->fitted, nullptr);
    }
    for (Canvas* canvas : canvases->fitted) {
        // Asks for an active object, not an enabled canvas, so one that is merely disabled keeps
        // fitting its view.
        if (canvas->Object().IsActive()) {
            canvas->Fit();
        }
    }
}

void Canvas::SetSpace(CanvasSpace value) {
    const auto isThis = [this](const Ref<Canvas>& canvas) { return canvas == this; };
    // Before waking, OnWake does the adding, and doing it here too would list the canvas twice. A
    // canvas that returns to world space stays listed; Fit passes over it.
    if (value != CanvasSpace::world && std::ranges::any_of(canvases->woken, isThis) &&
        std::ranges::none_of(canvases->fitted, isThis)) {
        canvases->fitted.emplace_back(this);
    }
    space = value;
    canvases->changed = true;
    Fit();
}

Camera* Canvas::GetCamera() const {
    if (space == CanvasSpace::screen) {
        return nullptr;
    }
    // Falls back to the main camera also once the chosen one has been destroyed.
    return camera ? camera.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
    Fit();
}

void Canvas::SetSortingOrder(std::optional<int> value) {
    sortingOrder = value;
    canvases->changed = true;
}

void Canvas::OnWake() {
    canvases->woken.emplace_back(this);
    if (space != CanvasSpace::world) {
        canvases->fitted.emplace_back(this);
    }
    Fit();
}

void Canvas::OnEnable() {
    canvases->changed = true;
}

void Canvas::OnDisable() {
    canvases->changed = true;
}

void Canvas::OnDestroy() {
    canvases->changed = true;
    canvases->someDestroyed = true;
}

void Canvas::OnParentChanged() {
    // A new parent can turn an outermost canvas into a nested one or back, which decides whether
    // it is listed for drawing.
    canvases->changed = true;
}

void Canvas::Fit() {
    if (space == CanvasSpace::world || Object().IsTemplate() || !IsRoot(*this)) {
        return;
    }
    Vector3 center;
    Quaternion rotation;
    float unitsPerPixel = 1;
    if (space == CanvasSpace::screen) {
        const ScreenSize screen = App::Current().GetScreenSize();
        FillView({screen.width, screen.height});
        center = Vector3(screen.width, screen.height, 0) / 2.0F;
    } else if (const Camera* view = GetCamera()) {
        // At least one pixel each way, since the height is a divisor below.
        const Vector2 pixels = glm::max(view->PixelRect().Size(), 1.0F);
        FillView(pixels);
        center = view->ViewportToWorldPoint({0.5F, 0.5F, planeDistance});
        rotation = view->Object().Rotation();
        // The height of the view at the plane, spread over its pixels: a half extent of 5 over
        // 1000 pixels gives 0.01 units each.
        unitsPerPixel = 2 * view->HalfExtent(planeDistance).y / pixels.y;
    } else {
        // Without a camera there is nothing to fill, so size and pose stay as they were.
        return;
    }

    // Setting a pose makes the whole subtree work out its own again.
    SceneObject& object = Object();
    // Reads what FillView has just stored, so the rect must be filled first.
    const Vector3 scale(scaleFactor * unitsPerPixel);
    if (object.Position() != center || object.Rotation() != rotation || object.LocalScale() != scale) {
        object.SetPosition(center);
        object.SetRotation(rotation);
        object.SetLocalScale(scale);
    }
}

void Canvas::FillView(Vector2 pixels) {
    // Goes by the shape of the view, which for a camera need not be that of the screen. A square
    // view takes neither and falls through to `referenceSize`.
    const std::optional<Vector2> turned = pixels.y > pixels.x   ? uprightReferenceSize
                                          : pixels.x > pixels.y ? sidewaysReferenceSize
                                                                : std::nullopt;
    const Vector2 reference = turned.value_or(
        referenceSize.value_or(App::Current().IsLandscape() ? LandscapeReference : PortraitReference));
    const Vector2 ratios = glm::max(pixels, 1.0F) / reference;
    // The smaller ratio keeps the whole reference in view. For 540 x 1200 pixels and a reference
    // of 1080 x 1920 the ratios are 0.5 and 0.625, so the factor is 0.5 and the rect becomes 1080
    // x 2400.
    scaleFactor = std::min(ratios.x, ratios.y);
    // Each setter places the rect again, with a look-up of its parent's; one that fills its view already has
    // nothing to place, and in most frames neither the view nor the rect has changed.
    RectTransform& rect = GetRect();
    const Vector2 size = pixels / scaleFactor;
    if (rect.Pivot() != Vector2(0.5F) || rect.Size() != size) {
        rect.SetPivot({0.5F, 0.5F});
        rect.SetSize(size);
    }
}

} // namespace Engine
