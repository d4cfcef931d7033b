/*
 * Works out where on the screen a press or a release for a script's target should land. A target
 * is either a pair of screen fractions or an object's name. For an object with a rectangle, spots
 * on it are tried against the UI hit test until a press there would reach it. Other objects are
 * projected through the main camera and can be pressed only where no UI is hit. Points are
 * computed afresh from the current scene and screen size, so they hold only until something moves.
 */
#include "drive/Targets.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "engine/ui/pointer/Control.h"

namespace Drive {

using namespace Engine;

namespace {

/// Fractions of a rectangle to try: a finger would go for the middle, or else for a part that shows.
constexpr Vector2 Spots[] = {{0.5F, 0.5F},   {0.5F, 0.85F},  {0.5F, 0.15F},  {0.15F, 0.5F}, {0.85F, 0.5F},
                             {0.05F, 0.05F}, {0.95F, 0.05F}, {0.05F, 0.95F}, {0.95F, 0.95F}};

bool IsOnScreen(Vector2 point) {
    return Rect{0, 0, ScreenPixels().x, ScreenPixels().y}.Contains(point);
}

Vector2 SpotOn(const RectTransform& rect, Vector2 fractions) {
    return rect.LocalToScreen(rect.LocalRect().Min() + rect.Size() * fractions);
}

/// A control must get the press itself. A part of one stands for it, and a mere container for what it holds.
bool Reaches(Vector2 point, SceneObject& object) {
    SceneObject* hit = IsOnScreen(point) ? Ui::HitTest(point) : nullptr;
    const SceneObject* handler = NearestHandler<IPressHandler>(&object);
    // The null check matters: without it, an object with no handler would match any hit that has
    // none either.
    const bool sameHandler = handler && NearestHandler<IPressHandler>(hit) == handler;
    // The second case is for objects that are not their own handler, such as a panel around
    // buttons, where a hit on anything inside will do. An object that handles presses itself gets
    // no credit for a nested control with a handler of its own.
    return sameHandler || (handler != &object && hit && hit->IsInside(object));
}

// Takes fractions, not pixels: "0.5,0.25" on a 540x960 screen gives (270, 240). The size check
// turns away a lone number, which would otherwise serve as both x and y.
std::optional<Vector2> ParsePoint(const std::string& target) {
    const std::vector<std::string> parts = Split(target, ',');
    const std::optional<float> x = ParseFloat(parts.front());
    const std::optional<float> y = ParseFloat(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vector2(*x, *y) * ScreenPixels()) : std::nullopt;
}

} // namespace

Vector2 ScreenPixels() {
    const ScreenSize size = App::Current().GetScreenSize();
    return {size.width, size.height};
}

std::optional<Vector2> SeenByMainCamera(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    const Vector3 point = camera ? camera->WorldToScreenPoint(object.Position()) : Vector3();
    // A depth of zero or less means the point is not in front of the camera. The zero vector used
    // when there is no main camera fails the same test.
    return point.z > 0 && IsOnScreen(point) ? std::optional(Vector2(point)) : std::nullopt;
}

bool IsVisible(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? ShowsOnScreen(*rect) : object.IsActive();
}

std::optional<Vector2> PressPoint(SceneObject& object) {
    if (!object.IsActive()) {
        return std::nullopt;
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // The order of the spots decides: the middle wins if it can be reached, and the others are
        // tried only after it fails.
        for (const Vector2& spot : Spots) {
            if (Vector2 point = SpotOn(*rect, spot); Reaches(point, object)) {
                return point;
            }
        }
        return std::nullopt;
    }
    const std::optional<Vector2> point = SeenByMainCamera(object);
    return point && !Ui::HitTest(*point) ? point : std::nullopt;
}

Vector2 PressPoint(const Driver& driver, const std::string& target) {
    const std::vector<SceneObject*> named = driver.FindAll(target);
    if (const std::optional<Vector2> point = ParsePoint(target)) {
        return *point;
    }
    // Several objects can share a name. The first that can be pressed is taken, so a hidden
    // namesake does not stop the script.
    for (SceneObject* object : named) {
        if (const std::optional<Vector2> point = PressPoint(*object)) {
            return *point;
        }
    }
    const SceneObject& object = driver.Find(target);
    // Only the error is left to word from here on. An active object without a rectangle counts as
    // visible even off the screen; ReleasePoint then throws its own "out of view" message instead.
    const SceneObject* cover = IsVisible(object) ? Ui::HitTest(ReleasePoint(driver, target)) : nullptr;
    throw std::runtime_error(cover ? Format("'{0}' is covered by '{1}'", object.Path(), cover->Path())
                                   : Format("'{0}' is hidden, or takes no taps", object.Path()));
}

Vector2 ReleasePoint(const Driver& driver, const std::string& target) {
    if (const std::optional<Vector2> point = ParsePoint(target)) {
        return *point;
    }
    const SceneObject& object = driver.Find(target);
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // Takes the middle without a hit test, since a drag may end on something covered.
        return SpotOn(*rect, Spots[0]);
    }
    const std::optional<Vector2> point = SeenByMainCamera(object);
    return point ? *point : throw std::runtime_error(Format("'{0}' is out of view", object.Path()));
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> found;
    for (const IPressHandler* handler : Scene::Current().FindComponents<IPressHandler>()) {
        SceneObject& object = handler->Object();
        const auto* control = As<Control>(handler);
        // Keeps an object with several press handlers from being listed twice. Only the last entry
        // is compared, so this relies on handlers of one object following each other.
        const bool listed = !found.empty() && found.back().object == &object;
        if (!listed && (control ? control->IsUsable() : handler->IsActiveAndEnabled())) {
            if (const std::optional<Vector2> point = PressPoint(object)) {
                found.push_back({&object, *point});
            }
        }
    }
    return found;
}

} // namespace Drive
