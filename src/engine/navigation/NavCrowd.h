#pragma once

#include "engine/navigation/NavGraph.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Engine {

class NavAgent;

/// Moves the enabled agents of the app.
///
/// Walkers give way to each other and to whoever stands, but giving way can only slow one down: every step
/// brings it nearer to its next corner, if need be by squeezing through. That is why all arrive, and why this
/// stands in for Detour's ready-made crowd shoves those who stand and can jam for good.
///
/// Each member keeps what its steps read and write of its agent side by side with the others', and hears from
/// its object when that may have been moved, so that a step reads only the objects of those that were.
class NavCrowd final : private PoseWatcher {
public:
    [[nodiscard]] static NavCrowd& Current();

    NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;
    ~NavCrowd();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    [[nodiscard]] bool IsOnMesh(NavAgent& agent);
    bool Follow(NavAgent& agent, const NavPath& path);
    [[nodiscard]] Vector3 NextCorner(const NavAgent& agent) const;
    /// Takes the agent's settings, and stops it if it is halted.
    void Configure(const NavAgent& agent);
    [[nodiscard]] Vector3 VelocityOf(const NavAgent& agent) const;
    /// Has no effect on an agent that is not walking.
    void SetVelocity(const NavAgent& agent, Vector3 velocity);
    [[nodiscard]] bool HasPath(const NavAgent& agent) const;
    /// See NavAgent::WakeNearDestination; false where the crowd would not hear of every move.
    bool WatchNearDestination(const NavAgent& agent, float reach);

    void Step(float seconds);

private:
    struct Member;

    /// What the others see of a member during one step.
    struct Body {
        Vector2 position; ///< Where it would be after the step if nobody were in its way.
        Vector2 heading;  ///< Zero for one that is not walking.
        float radius = 0;
        bool yields = false;
    };

    /// What a step does to one member, worked out on any thread and written on the calling one, so that the
    /// walk's threads only read the members and their agents. Each fills a cache line of its own, as the
    /// threads write the moves of members that lie side by side.
    struct alignas(64) Move {
        NavGraph::Location to{};         ///< Where it stands after the step, when it has moved.
        Quaternion rotation{};           ///< What its object turns to, when `facing` is set.
        float settlingLeft = 0;          ///< For one that settles.
        std::uint32_t cornersPassed = 0; ///< Corners that it has passed on this step.
        bool walks = false;
        bool moved = false;
        bool turns = false;    ///< Its object turns to its heading.
        bool facing = false;   ///< The turn is worked out in `rotation`, from the object's rotation then.
        bool finishes = false; ///< It has arrived.
        bool replans = false;  ///< It needs a new path.
    };
    static_assert(sizeof(Move) == 64, "a move a cache line");
    class Neighbourhood;
    struct Worker;

    void PoseMayHaveChanged(std::uint32_t key) override;
    [[nodiscard]] static bool MustAnchor(const Member& member, std::uint32_t revision);
    void Anchor(Member& member, std::uint32_t revision);
    void Replan(Member& member);
    static void Adopt(Member& member, const NavPath& path);
    static void PassCorners(Member& member);
    [[nodiscard]] static std::uint32_t CornersPassed(const Member& member, const NavGraph::Location& at);
    static void Finish(Member& member);
    /// Wakes whoever watches the member's nearness to its destination, and ends the watch.
    static void EndWatch(Member& member);

    /// Writes only the member's own velocity and settling time, as the members work out theirs at once.
    [[nodiscard]] static Body Intend(Member& member, float seconds);

    template <class Visit> void ForEachNeighbour(std::size_t index, Visit visit) const;
    [[nodiscard]] Vector2 Push(std::size_t index, float seconds) const;
    [[nodiscard]] std::optional<NavGraph::Location> GiveWay(std::size_t index, float seconds,
                                                            Worker& worker) const;
    // Each only reads, so that members can take their steps at once.
    [[nodiscard]] Move Walk(std::size_t index, float seconds, Worker& worker) const;
    [[nodiscard]] Move Settle(std::size_t index, float seconds, Worker& worker) const;
    void Apply(std::size_t index, const Move& move, float seconds);

    std::vector<Member> members; ///< Those past `count` wait to be used again.
    std::size_t count = 0;
    std::vector<Body> bodies;
    std::vector<std::uint8_t> unanchored; ///< Of each member in a step: it must find its place again first.
    std::unique_ptr<Neighbourhood> neighbourhood;
    std::vector<std::unique_ptr<Worker>> workers;
    std::vector<Move> moves; ///< Of each member.
    NavPath scratchPath;
};

} // namespace Engine
