#pragma once

#include <cstdint>

namespace Engine {

/// Names one Tracked object for good: no other object ever gets the same identity.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Identity&) const = default;

    /// The generation of each slot's present or next owner. Slot 0 is nobody's.
    static const std::uint32_t* generations;
};

/// The base of everything that a Ref can point at or that can own a subscription. Interfaces derive from it
/// virtually. A copy is a new object with an identity of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { Expire(); }

    [[nodiscard]] Identity GetIdentity() const { return identity; }
    /// False from its destruction until its memory is freed at the end of the frame.
    [[nodiscard]] bool Exists() const { return identity.IsAlive(); }

protected:
    /// Makes every Ref to this object absent, and ends its subscriptions, ahead of the destructor.
    void Expire();

private:
    Identity identity;
};

/// Whether a plain pointer, held over a call that may have destroyed its target, still points at something.
[[nodiscard]] inline bool Exists(const Tracked* object) {
    return object != nullptr && object->Exists();
}

} // namespace Engine
