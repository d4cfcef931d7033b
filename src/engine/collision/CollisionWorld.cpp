/*
 * Keeps a list of bodies for each layer and a list of watchers whose trigger contacts are compared
 * from one report to the next. A collider remembers its layer and index, so it can be found and
 * removed without a search. Shapes are placed lazily: ForEach refreshes a body when its object's
 * pose version differs from the stored one. ReportContacts first gathers the changes of all
 * watchers and only then raises events.
 */
#include "engine/collision/CollisionWorld.h"

#include "engine/core/AppStatic.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

CollisionWorld& CollisionWorld::Current() {
    static AppStatic<CollisionWorld> world;
    return *world;
}

PlacedShape CollisionWorld::Place(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return {collider.FormAt(glm::abs(object.Scale())), object.LocalToWorld(collider.center),
            object.Rotation()};
}

void CollisionWorld::Add(Collider& collider) {
    collider.listedLayer = collider.Object().Layer();
    std::vector<Body>& bodies = layers[collider.listedLayer];
    collider.listedIndex = bodies.size();
    bodies.push_back({&collider});
}

// The last body fills the gap, so order is not kept: taking index 1 out of four moves index 3 to
// 1. If the collider is itself the last, it is written onto itself and then popped.
void CollisionWorld::Remove(Collider& collider) {
    std::vector<Body>& bodies = layers[std::exchange(collider.listedLayer, Collider::Unlisted)];
    bodies.back().collider->listedIndex = collider.listedIndex;
    bodies[collider.listedIndex] = bodies.back();
    bodies.pop_back();
}

// An empty version equals no number, so the next Refresh places the shape again although the
// object has not moved.
void CollisionWorld::Invalidate(const Collider& collider) {
    if (collider.listedLayer != Collider::Unlisted) {
        layers[collider.listedLayer][collider.listedIndex].poseVersion.reset();
    }
}

void CollisionWorld::Refresh(Body& body) {
    const std::uint32_t version = body.collider->Object().PoseVersion();
    if (body.poseVersion != version) {
        body.poseVersion = version;
        body.shape = Place(*body.collider);
    }
}

void CollisionWorld::Watch(Collider& collider) {
    if (!std::exchange(collider.isWatched, true)) {
        watchers.push_back({&collider});
    }
}

void CollisionWorld::ReportContacts() {
    std::erase_if(watchers, [](const Watcher& watcher) { return !watcher.collider; });
    changes.clear();
    for (Watcher& watcher : watchers) {
        FindChanges(watcher);
    }
    // Handlers may enrol watchers or change the layers, so none run while those lists are being
    // walked. Both Refs are tested here because an earlier handler may have destroyed either
    // collider.
    for (const auto& [collider, other, entered] : changes) {
        if (collider && other) {
            Event<Collider&>& event = entered ? collider->triggerEntered : collider->triggerExited;
            Faults::Guard([&event, &other = *other] { event.Raise(other); },
                          [] { return std::string("a trigger contact"); });
        }
    }
}

// A watcher that is off or has no subscribers forgets its contacts without exits. What it still
// touches on its return is therefore reported as entered again.
void CollisionWorld::FindChanges(Watcher& watcher) {
    const Collider& collider = *watcher.collider;
    if (!collider.IsActiveAndEnabled() ||
        !(collider.triggerEntered.HasSubscribers() || collider.triggerExited.HasSubscribers())) {
        watcher.contacts.clear();
        return;
    }
    const PlacedShape shape = Place(collider);
    touching.clear();
    ForEach(LayerMask::All(), [&](const Body& body) {
        if (body.collider != &collider && (collider.isTrigger || body.collider->isTrigger) &&
            shape.Overlaps(body.shape)) {
            touching.emplace_back(body.collider);
        }
    });
    // Notes what is in one list and not in the other. With old contacts A and B and new ones B and
    // C, A exits and C enters. The old list may be replaced only after both passes.
    const auto note = [&](const auto& these, const auto& butNotThose, bool entered) {
        for (const Ref<Collider>& other : these) {
            if (other && other->IsActiveAndEnabled() && std::ranges::count(butNotThose, other) == 0) {
                changes.push_back({watcher.collider, other, entered});
            }
        }
    };
    note(watcher.contacts, touching, false);
    note(touching, watcher.contacts, true);
    watcher.contacts = touching;
}

} // namespace Engine
