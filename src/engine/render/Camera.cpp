/*
 * Keeps the list of running cameras, picks those due to draw, and converts between world, viewport
 * and screen. HalfExtent and Shift define the picture's size and middle at a depth; the point
 * conversions, the rays and ViewProjection all build on these two, so that a point converts to the
 * place where it is drawn. A change to the framing belongs there, not in one of their users.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/app/App.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {

namespace {
AppStatic<std::vector<Camera*>> running;
// Held as Ref, since a camera may be destroyed between its request and the next drawing.
AppStatic<std::vector<Ref<Camera>>> requested;
} // namespace

void Camera::Describe(Class<Camera>& type) {
    type.Base<Component>();
    type.Field("main", &Camera::main);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("narrowestAspect", &Camera::narrowestAspect);
    type.Field("keepsTop", &Camera::keepsTop);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("viewport", &Camera::viewport);
    type.Field("layers", &Camera::layers);
    type.Field("order", &Camera::order);
    type.Field("background", &Camera::background);
    type.Field("targetSize", &Camera::targetSize);
    type.Check([](const Camera& camera) -> std::string {
        // A camera without a target is checked as 1 by 1, which passes.
        const Vector2 size = camera.targetSize.value_or(Vector2(1));
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Texture::MaxSide) {
            return Format("each side of `targetSize` must be 1 to {0}", Texture::MaxSide);
        }
        if (camera.fieldOfView <= 0 || camera.fieldOfView >= 180) {
            return "`fieldOfView` must be between 0 and 180";
        }
        if (camera.narrowestAspect < 0 || camera.narrowestAspect > 10) {
            return "`narrowestAspect` must be 0 (none) or a width to height ratio up to 10";
        }
        // Only a perspective camera needs a near plane above 0: at depth 0 its view has no width
        // to project.
        const bool fits = camera.nearPlane < camera.farPlane && (camera.orthographic || camera.nearPlane > 0);
        return fits ? "" : "`nearPlane` must be above 0 and below `farPlane`";
    });
}

void Camera::OnEnable() {
    running->push_back(this);
}
void Camera::OnDisable() {
    std::erase(*running, this);
}

// Searches in the order in which the cameras were enabled. A marked one wins even if it draws to a
// texture; null if neither search finds one.
Camera* Camera::Main() {
    auto found = std::ranges::find_if(*running, &Camera::main);
    if (found == running->end()) {
        found = std::ranges::find_if(*running, [](const Camera* camera) { return !camera->targetSize; });
    }
    return found != running->end() ? *found : nullptr;
}

void Camera::Render() {
    if (std::ranges::find(*requested, Ref(this)) == requested->end()) {
        requested->emplace_back(this);
    }
}

void Camera::TakeDue(std::vector<Camera*>& due) {
    due = *running;
    for (Camera* camera : *requested) {
        // Enabled cameras are already in the list from `running`, and would otherwise draw twice.
        if (camera && !camera->IsActiveAndEnabled()) {
            due.push_back(camera);
        }
    }
    requested->clear();
    // False sorts before true, so a camera with a target and order 7 still precedes a screen
    // camera of order 0. Equal ones keep their place, as the sort is stable.
    std::ranges::stable_sort(
        due, {}, [](const Camera* camera) { return std::pair(!camera->targetSize, camera->order); });
}

void Camera::SetFieldOfView(float degrees) {
    // Stays clear of 0, where the view shrinks to nothing, and of 180, where the tangent of half
    // the angle has no bound.
    fieldOfView = Clamp(degrees, 0.01F, 179.0F);
}

Texture* Camera::TargetTexture() const {
    // Made when first asked for, at the size set then; later calls return the same texture.
    if (targetSize && !target) {
        target = std::make_unique<Texture>(ToInt(targetSize->x), ToInt(targetSize->y), PixelFormat::target);
    }
    return target.get();
}

Rect Camera::PixelRect() const {
    const ScreenSize screen = App::Current().GetScreenSize();
    const Vector2 whole = targetSize.value_or(Vector2(screen.width, screen.height));
    return {viewport.x * whole.x, viewport.y * whole.y, viewport.width * whole.x, viewport.height * whole.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vector2 Camera::HalfExtent(float depth) const {
    const float half = orthographic ? orthographicSize : depth * std::tan(fieldOfView * DegreesToRadians / 2);
    const float aspect = Aspect();
    // With a half height of 5, a `narrowestAspect` of 1.5 and an aspect of 0.75, the half width
    // stays 5 * 1.5 = 7.5 and the half height grows to 7.5 / 0.75 = 10.
    if (aspect < narrowestAspect) {
        return {half * narrowestAspect, half * narrowestAspect / aspect};
    }
    return {half * aspect, half};
}

Vector2 Camera::Shift(float depth) const {
    const float aspect = Aspect();
    if (!keepsTop || aspect >= narrowestAspect) {
        return {};
    }
    const float half = HalfExtent(depth).y;
    // In the same example this is 10 * 0.75 / 1.5 - 10 = -5: the picture runs from -15 to 5, so
    // its top is still at 5.
    return {0, half * aspect / narrowestAspect - half};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this is the point in the camera's own
    // axes, with z as its depth. Behind a perspective camera HalfExtent is negative too, which
    // mirrors x and y; callers can tell by z.
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vector2 half = HalfExtent(seen.z);
    // A point level with a perspective camera has no picture.
    const Vector2 fromCentre =
        half.x != 0 && half.y != 0 ? (Vector2(seen) - Shift(seen.z)) / half : Vector2();
    return {(fromCentre + 1.0F) / 2.0F, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes WorldToViewportPoint step by step. In perspective, depth 0 gives the camera's
    // position for every point.
    const Vector3 seen((Vector2(point) * 2.0F - 1.0F) * HalfExtent(point.z) + Shift(point.z), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 inViewport = WorldToViewportPoint(point);
    return {ViewportToScreenPoint(inViewport), inViewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(point), point.z});
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    const Rect pixels = PixelRect();
    // At least one pixel a side, so that an empty viewport doesn't divide by zero.
    return (point - pixels.Min()) / glm::max(pixels.Size(), 1.0F);
}

Vector2 Camera::ViewportToScreenPoint(Vector2 point) const {
    const Rect pixels = PixelRect();
    return pixels.Min() + point * pixels.Size();
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // A perspective view widens evenly with depth, so the offset at depth 1 is the ray's sideways
    // step per unit forward: at 90 degrees and aspect 1, the corner (1, 1) gives (1, 1).
    // Orthographic rays all run along the line of sight.
    const Vector2 slope = orthographic ? Vector2() : (point * 2.0F - 1.0F) * HalfExtent(1) + Shift(1);
    return {ViewportToWorldPoint({point, nearPlane}), Object().Rotation() * Normalized(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(point));
}

Matrix4 Camera::ViewProjection() const {
    // Measured at the near plane, because a frustum's sides are given there.
    const Vector2 half = HalfExtent(nearPlane);
    // glm's left-handed frustum adds the offset of its middle where its orthographic box takes it away.
    const Vector2 shift = orthographic ? Shift(nearPlane) : -Shift(nearPlane);
    const Vector2 low = shift - half;
    const Vector2 high = shift + half;
    const Matrix4 projection = orthographic
                                   ? glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane)
                                   : glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane);
    // Applies from right to left: move the camera to the origin, undo its rotation, then project.
    return projection *
           glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Tween Tweens::FieldOfView(Camera& camera, float end, float seconds) {
    // Goes through the setter, so the value stops at 0.01 or 179 even if `end` lies beyond.
    return To(
        camera, "fieldOfView", [&camera] { return camera.FieldOfView(); },
        [&camera](float value) { camera.SetFieldOfView(value); }, end, seconds);
}

Tween Tweens::OrthographicSize(Camera& camera, float end, float seconds) {
    return To(
        camera, "orthographicSize", [&camera] { return camera.OrthographicSize(); },
        [&camera](float value) { camera.SetOrthographicSize(value); }, end, seconds);
}

} // namespace Engine
