#pragma once

#include "engine/collision/PlacedShape.h"

#include <array>
#include <bit>

namespace Engine {

/// The enabled colliders of the app, by layer. A collider's place is read only when a question concerns its
/// layer, so moving ones cost nothing until then. Every such question has to look at each of their poses
/// anyway, which is why no tree is kept over them.
class CollisionWorld {
public:
    struct Body {
        Collider* collider;
        PlacedShape shape;
        std::optional<std::uint32_t> poseVersion; ///< Of its object when the shape was placed.
    };

    [[nodiscard]] static CollisionWorld& Current();
    [[nodiscard]] static PlacedShape Place(const Collider& collider);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(const Collider& collider);
    /// From now on its contacts are reported, whenever its events have subscribers.
    void Watch(Collider& collider);
    void ReportContacts();

    /// Brings each body on those layers up to date and shows it to `visit`, which must not change the world.
    template <class Visit> void ForEach(LayerMask mask, Visit visit) {
        for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
            for (Body& body : layers[static_cast<std::size_t>(std::countr_zero(bits))]) {
                Refresh(body);
                visit(std::as_const(body));
            }
        }
    }

private:
    struct Watcher {
        Ref<Collider> collider;
        std::vector<Ref<Collider>> contacts;
    };
    struct Change {
        Ref<Collider> collider;
        Ref<Collider> other;
        bool entered;
    };

    static void Refresh(Body& body);
    void FindChanges(Watcher& watcher);

    std::array<std::vector<Body>, Layers::Count> layers;
    std::vector<Watcher> watchers;
    std::vector<Ref<Collider>> touching;
    std::vector<Change> changes;
};

} // namespace Engine
