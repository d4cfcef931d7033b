#include "engine/navigation/NavCrowd.h"

#include "engine/core/AppStatic.h"
#include "engine/core/Workers.h"
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>
#include <span>

namespace Engine {
namespace {

/// The share of its stride by which a walker nears its corner, however hard it is pushed.
constexpr float MinHeadway = 0.35F;
// Shares of an overlap that are undone per second. More makes a dense crowd tremble.
constexpr float YieldToWalker = 7;
constexpr float YieldToStander = 20;
constexpr float MaxYieldPerStep = 0.7F;
/// Keeps an arrival inside the stopping distance whatever the rounding.
constexpr float ArrivalMargin = 0.9F;
constexpr float SamePoint = 1e-3F;
/// The reach of a member whose nearness to its destination nobody watches.
constexpr float NoWatch = -1;
/// How long an agent that was put on top of another may spend on stepping aside.
constexpr float SettlingSeconds = 4;
/// Turning by this, in radians, again and again spreads directions evenly.
constexpr float GoldenAngle = 2.3999632F;

constexpr float GridCellSize = 2;
/// The most cells along either side of the neighbourhood's table: beyond it, far cells share its slots.
constexpr int MaxTableSide = 256;
constexpr int MaxNeighbours = 32;
/// Members a worker takes at a time: enough that sharing them out costs little beside their steps.
constexpr std::size_t MembersPerTask = 64;
/// The same for working out their intents, each of which is a fraction of a step.
constexpr std::size_t MembersPerIntentTask = 256;

/// How many members ahead of the one whose move is written its object is read ahead.
constexpr std::size_t ApplyAhead = 8;
/// How many members ahead of the one that is heading for its corner that corner is read ahead.
constexpr std::size_t IntendAhead = 8;

/// How many places ahead of the walker that a thread steps its member is read ahead, and how many its corner,
/// which is found through the member.
constexpr std::size_t WalkAhead = 8;
constexpr std::size_t WalkCornerAhead = 4;

enum class Access { read, write };

/// Has the processor fetch each line of something that is about to be read or written.
template <Access access, class Thing> void ReadAhead(const Thing& thing) {
    constexpr std::size_t CacheLine = 64;
    const auto* const bytes = reinterpret_cast<const char*>(&thing);
    for (std::size_t offset = 0; offset < sizeof(Thing); offset += CacheLine) {
        __builtin_prefetch(bytes + offset, access == Access::write ? 1 : 0);
    }
}

Vector3 InWorld(Vector2 point) {
    return {point.x, 0, point.y};
}

/// A walker's rotation after one step of turning, by at most `maxAngle`, towards its heading.
Quaternion TurnedTowards(Quaternion rotation, Vector2 heading, float maxAngle) {
    return RotateTowards(rotation, LookRotation(InWorld(heading)), maxAngle);
}

/// `ifTrue` when `which` holds, else `ifFalse`, without a branch: for a choice that no processor can guess.
template <class T> T Pick(bool which, T ifFalse, T ifTrue) {
    const std::array<T, 2> both{ifFalse, ifTrue};
    return both[static_cast<std::size_t>(which)];
}

Vector2 Limited(Vector2 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

/// A way to part for two that stand on one point; the other of the two gets the opposite.
Vector2 PartingDirection(std::size_t self, std::size_t other) {
    const float angle = GoldenAngle * static_cast<float>(std::max(self, other));
    return Vector2(Cos(angle), Sin(angle)) * (self > other ? 1.0F : -1.0F);
}

} // namespace

/// Which bodies may overlap which: each body is filed under every cell of `GridCellSize` that its square
/// touches, with its position and radius, so that a query tests it for an overlap where it finds it. The
/// cells lie in a table that wraps round, so that it stays small however far apart the bodies are, and while
/// it does, each entry keeps its own cell. A query meets the bodies cell by cell, a row at a time, and the
/// later bodies of a cell first; the pushes are summed in that order, so it decides where everyone stands.
/// Bodies are noted on any thread, each writing only its own span of cells, and once filled it is only read,
/// so that threads may query it at once.
class NavCrowd::Neighbourhood {
public:
    /// Readies it for a filling of `count` bodies, each of which is then noted before the filling.
    void Begin(std::size_t count) { spans.resize(count); }
    /// Works out which cells body `index` touches, writing only that body's span; the members note theirs at
    /// once.
    void Note(std::size_t index, const Body& body) {
        const GroundRect square = SquareOf(body);
        // A square whose far side lies beyond the cells' numbers, which end there, still has its near cell.
        const glm::ivec2 low = CellOf(square.min);
        spans[index] = {low, glm::max(low, CellOf(square.max))};
    }

    void Fill(std::span<const Body> bodies) {
        glm::ivec2 low(INT_MAX);
        glm::ivec2 high(INT_MIN);
        for (const Span& span : spans) {
            low = glm::min(low, span.low);
            high = glm::max(high, span.high);
        }
        const auto side = [](int from, int to) {
            const std::int64_t cells = std::int64_t{to} - from + 1;
            return static_cast<int>(
                std::bit_ceil(static_cast<unsigned>(std::clamp<std::int64_t>(cells, 1, MaxTableSide))));
        };
        columns = side(low.x, high.x);
        rows = side(low.y, high.y);
        origin = low;
        // Unless the table wraps round, a slot holds the entries of one cell alone.
        wraps = std::int64_t{high.x} - low.x >= columns || std::int64_t{high.y} - low.y >= rows;
        slotStarts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
        ForEachFiling([&](std::size_t, glm::ivec2 cell, bool, bool) { ++slotStarts[SlotOf(cell) + 1]; });
        std::partial_sum(slotStarts.begin(), slotStarts.end(), slotStarts.begin());
        keys.resize(slotStarts.back());
        shapes.resize(slotStarts.back());
        cells.resize(wraps ? slotStarts.back() : 0);
        filled.assign(slotStarts.begin(), slotStarts.end() - 1);
        ForEachFiling([&](std::size_t body, glm::ivec2 cell, bool inFirstRow, bool inFirstColumn) {
            const std::uint32_t entry = filled[SlotOf(cell)]++;
            keys[entry] = static_cast<std::uint32_t>(body) << 2 | (inFirstRow ? InFirstRow : 0U) |
                          (inFirstColumn ? InFirstColumn : 0U);
            shapes[entry] = {bodies[body].position, bodies[body].radius};
            if (wraps) {
                cells[entry] = cell;
            }
        });
        // Each body has one entry in the first row and column of its cells. Which entries those are is
        // anyone's guess, so every entry is written and only those count.
        byPlace.resize(std::max(byPlace.size(), keys.size()));
        placeCount = 0;
        for (const std::uint32_t key : keys) {
            byPlace[placeCount] = key >> 2;
            placeCount += static_cast<std::size_t>((key & BothFirsts) == BothFirsts);
        }
    }

    /// Every body once, those of one cell together and the cells in the table's order.
    [[nodiscard]] std::span<const std::uint32_t> ByPlace() const { return {byPlace.data(), placeCount}; }

    /// Calls `visit(other, offset, distance)` for each other body that overlaps body `index`; the offset
    /// leads away from the other. Of the bodies whose squares touch a cell of its own square, itself among
    /// them, it looks at the first `MaxNeighbours` alone, each once.
    template <class Visit> void ForEachOverlapping(std::size_t index, const Body& body, Visit visit) const {
        const GroundRect square = SquareOf(body);
        const glm::ivec2 low = CellOf(square.min);
        const glm::ivec2 high = CellOf(square.max);
        // Whether an entry is met, and whether it overlaps, is anyone's guess in a crowd, so both are counted
        // rather than branched on.
        std::array<std::uint32_t, MaxNeighbours> met; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::size_t count = 0;
        for (int y = low.y; y <= high.y && count < MaxNeighbours; ++y) {
            // A body is met first where the cells that it shares with the square begin: in the first row of
            // the one or the other, and in the first column of the one or the other.
            const std::uint32_t rowNeed = y != low.y ? InFirstRow : 0U;
            if (!wraps) {
                // The row's cells lie in slots side by side, and so do their entries: one run, of which those
                // past the first cell's need the first column too.
                const std::size_t slot = SlotOf({low.x, y});
                const std::uint32_t firstEnd = slotStarts[slot + 1];
                const std::uint32_t end = slotStarts[slot + static_cast<std::size_t>(high.x - low.x) + 1];
                for (std::uint32_t entry = slotStarts[slot]; entry < end; ++entry) {
                    const std::uint32_t need = rowNeed | (entry >= firstEnd ? InFirstColumn : 0U);
                    met[count] = entry;
                    count += static_cast<std::size_t>((keys[entry] & need) == need);
                    if (count == MaxNeighbours) {
                        break;
                    }
                }
                continue;
            }
            for (int x = low.x; x <= high.x && count < MaxNeighbours; ++x) {
                const std::uint32_t need = rowNeed | (x != low.x ? InFirstColumn : 0U);
                const glm::ivec2 cell(x, y);
                const std::size_t slot = SlotOf(cell);
                for (std::uint32_t entry = slotStarts[slot]; entry < slotStarts[slot + 1]; ++entry) {
                    met[count] = entry;
                    count +=
                        static_cast<std::size_t>(((keys[entry] & need) == need) & (cells[entry] == cell));
                    if (count == MaxNeighbours) {
                        break;
                    }
                }
            }
        }
        std::array<std::uint32_t, MaxNeighbours> others; // NOLINT(cppcoreguidelines-pro-type-member-init)
        // Plain floats, as a vector's constructor would clear the whole array for every query.
        std::array<float, 2 * MaxNeighbours> offsets; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::size_t overlapping = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const Shape& shape = shapes[met[k]];
            const std::uint32_t other = keys[met[k]] >> 2;
            const Vector2 offset = body.position - shape.position;
            const float contact = body.radius + shape.radius;
            others[overlapping] = other;
            offsets[2 * overlapping] = offset.x;
            offsets[2 * overlapping + 1] = offset.y;
            overlapping +=
                static_cast<std::size_t>((other != index) & (SqrLength(offset) < contact * contact));
        }
        for (std::size_t k = 0; k < overlapping; ++k) {
            const Vector2 offset(offsets[2 * k], offsets[2 * k + 1]);
            visit(std::size_t{others[k]}, offset, Length(offset));
        }
    }

    [[nodiscard]] static GroundRect SquareOf(const Body& body) {
        // A radius below nothing would leave the square inside out, in no cell at all.
        return GroundRect{body.position, body.position}.Grown(std::max(body.radius, 0.0F));
    }

private:
    // An entry's key is its body, shifted past these: of the cells that the body's square touches, one of
    // those in the first row, and one of those in the first column.
    static constexpr std::uint32_t InFirstRow = 1;
    static constexpr std::uint32_t InFirstColumn = 2;
    static constexpr std::uint32_t BothFirsts = InFirstRow | InFirstColumn;
    /// What a query tests an entry's body for.
    struct Shape {
        Vector2 position;
        float radius = 0;
    };
    /// The cells that a body's square touches.
    struct Span {
        glm::ivec2 low;
        glm::ivec2 high;
    };

    [[nodiscard]] static glm::ivec2 CellOf(Vector2 point) {
        constexpr float PerUnit = 1 / GridCellSize;
        return {FloorToInt(point.x * PerUnit), FloorToInt(point.y * PerUnit)};
    }
    [[nodiscard]] std::size_t SlotOf(glm::ivec2 cell) const {
        const auto along = [](int at, int from, int side) {
            return static_cast<std::size_t>((static_cast<unsigned>(at) - static_cast<unsigned>(from)) &
                                            static_cast<unsigned>(side - 1));
        };
        return along(cell.y, origin.y, rows) * static_cast<std::size_t>(columns) +
               along(cell.x, origin.x, columns);
    }
    /// Calls `file(body, cell, inFirstRow, inFirstColumn)` for each cell that a body's square touches, later
    /// bodies first, so that they come first in each cell.
    template <class File> void ForEachFiling(File file) const {
        for (std::size_t body = spans.size(); body-- > 0;) {
            const auto [low, high] = spans[body];
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    file(body, glm::ivec2(x, y), y == low.y, x == low.x);
                }
            }
        }
    }

    int columns = 1; ///< A power of two, as is `rows`.
    int rows = 1;
    /// The cell in the table's first slot, so that while it does not wrap round, a row's cells lie in slots
    /// side by side.
    glm::ivec2 origin{};
    bool wraps = false;
    std::vector<std::uint32_t> slotStarts; ///< Where each slot's entries begin, and after the last, the end.
    // The entries, side by side, so that a query reads only what it tests.
    std::vector<std::uint32_t> keys;
    std::vector<Shape> shapes;
    std::vector<glm::ivec2> cells; ///< Only while the table wraps round.
    std::vector<std::uint32_t> filled;
    std::vector<Span> spans;            ///< Of each body of the filling.
    std::vector<std::uint32_t> byPlace; ///< The first `placeCount` alone.
    std::size_t placeCount = 0;
};

/// What one thread needs of its own to step members.
struct alignas(64) NavCrowd::Worker {
    NavGraph::Reader graph;
};

struct NavCrowd::Member {
    NavAgent* agent = nullptr;
    SceneObject* object = nullptr; ///< The agent's.
    NavGraph::Location location{};
    Vector3 objectPosition;     ///< As last seen or set; any other is a teleport.
    Vector3 velocity;           ///< The agent's.
    std::uint32_t revision = 0; ///< Of the mesh that the location belongs to; 0 before it has one.
    // The agent's settings, as it last gave them.
    float speed = 0;
    float acceleration = 0;
    float angularSpeed = 0;
    float stoppingDistance = 0;
    float radius = 0;
    NavAreaMask areaMask = AllNavAreas;
    bool halted = false;

    bool hasPath = false;
    bool onMesh = false;
    bool isNew = false; ///< It has not been through a step yet.
    /// Its object's pose may have changed since `objectPosition` was last seen or set.
    bool mayHaveMoved = false;
    /// Its object tells another member of its moves, so that this one reads its pose in every step.
    bool sharesObject = false;
    float settlingLeft = 0; ///< Seconds.
    /// Its object's, as last seen or set with `objectPosition`, and so as it stands while `mayHaveMoved` is
    /// not set: what the walk turns it from, so that the walk's threads need not read the objects that this
    /// one moves.
    Quaternion rotation;
    /// How near its destination, on the ground, its agent's watcher waits for it to come, or NoWatch
    /// (NavAgent::WakeNearDestination).
    float nearReach = NoWatch;
    Vector2 nearDestination;
    std::vector<Vector3> corners; ///< Those still ahead, the next one last.

    [[nodiscard]] Vector2 Position() const { return OnGround(location.point); }
    [[nodiscard]] Vector2 Corner() const { return OnGround(corners.back()); }
    [[nodiscard]] bool IsOnLastLeg() const { return corners.size() == 1; }
    /// For a point on the straight way to its corner. Sliding can miss one that lies exactly on a polygon's
    /// edge.
    [[nodiscard]] NavGraph::Location StepTo(Vector2 point, NavGraph::Reader& graph) const {
        NavGraph::Location slid = SlideTo(point, graph);
        if (Distance(OnGround(slid.point), point) <= SamePoint) {
            return slid;
        }
        return graph.Locate(InWorld(point), SamePoint, areaMask).value_or(slid);
    }
    [[nodiscard]] NavGraph::Location SlideTo(Vector2 point, NavGraph::Reader& graph) const {
        return graph.Slide(location, InWorld(point), areaMask);
    }
};

NavCrowd& NavCrowd::Current() {
    static AppStatic<NavCrowd> crowd;
    return *crowd;
}

NavCrowd::NavCrowd() = default;
NavCrowd::~NavCrowd() = default;

void NavCrowd::Add(NavAgent& agent) {
    if (count == members.size()) {
        members.emplace_back();
    }
    agent.slot = static_cast<int>(count);
    Member& member = members[count++];
    member.agent = &agent;
    member.object = &agent.Object();
    member.sharesObject = !member.object->WatchPose(*this, static_cast<std::uint32_t>(agent.slot));
    member.revision = 0;
    member.velocity = {};
    member.hasPath = false;
    member.isNew = true;
    member.mayHaveMoved = true;
    member.settlingLeft = SettlingSeconds;
    member.nearReach = NoWatch;
    Configure(agent);
}

void NavCrowd::Remove(NavAgent& agent) {
    const auto slot = static_cast<std::size_t>(agent.slot);
    EndWatch(members[slot]);
    if (!members[slot].sharesObject) {
        members[slot].object->StopWatchingPose();
    }
    std::swap(members[slot], members[--count]);
    if (slot < count) {
        Member& moved = members[slot];
        moved.agent->slot = agent.slot;
        if (!moved.sharesObject) {
            moved.object->StopWatchingPose();
            moved.object->WatchPose(*this, static_cast<std::uint32_t>(slot));
        }
    }
    agent.slot = NavAgent::NoSlot;
}

void NavCrowd::PoseMayHaveChanged(std::uint32_t key) {
    members[key].mayHaveMoved = true;
    EndWatch(members[key]);
}

bool NavCrowd::IsOnMesh(NavAgent& agent) {
    Member& member = members[static_cast<std::size_t>(agent.slot)];
    Anchor(member, NavGraph::Current().Revision());
    return member.onMesh;
}

bool NavCrowd::Follow(NavAgent& agent, const NavPath& path) {
    if (path.status == NavPathStatus::none || !IsOnMesh(agent)) {
        return false;
    }
    Member& member = members[static_cast<std::size_t>(agent.slot)];
    agent.destination = path.end;
    if (path.revision == member.revision && Distance(OnGround(path.start), member.Position()) < SamePoint) {
        Adopt(member, path);
    } else {
        Replan(member);
    }
    return true;
}

Vector3 NavCrowd::NextCorner(const NavAgent& agent) const {
    return InWorld(members[static_cast<std::size_t>(agent.slot)].Corner());
}

void NavCrowd::Configure(const NavAgent& agent) {
    Member& member = members[static_cast<std::size_t>(agent.slot)];
    member.speed = agent.speed;
    member.acceleration = agent.acceleration;
    member.angularSpeed = agent.angularSpeed;
    member.stoppingDistance = agent.stoppingDistance;
    member.radius = agent.radius;
    member.areaMask = agent.AreaMask();
    member.halted = agent.halted;
    if (member.halted) {
        member.velocity = {};
    }
}

Vector3 NavCrowd::VelocityOf(const NavAgent& agent) const {
    return members[static_cast<std::size_t>(agent.slot)].velocity;
}

void NavCrowd::SetVelocity(const NavAgent& agent, Vector3 velocity) {
    if (Member& member = members[static_cast<std::size_t>(agent.slot)]; member.hasPath && !member.halted) {
        member.velocity = velocity;
    }
}

bool NavCrowd::HasPath(const NavAgent& agent) const {
    return members[static_cast<std::size_t>(agent.slot)].hasPath;
}

bool NavCrowd::WatchNearDestination(const NavAgent& agent, float reach) {
    Member& member = members[static_cast<std::size_t>(agent.slot)];
    if (member.sharesObject || !(reach >= 0) || !agent.destination) {
        return false;
    }
    static_cast<void>(member.object->Position()); // Only a change of a pose that is up to date is told.
    member.nearReach = reach;
    // What the reach is measured from, kept beside it so that the crowd's moves need not read the agent;
    // whatever changes the destination (Adopt, Replan) ends the watch.
    member.nearDestination = OnGround(*agent.destination);
    return true;
}

void NavCrowd::EndWatch(Member& member) {
    if (member.nearReach == NoWatch) {
        return;
    }
    member.nearReach = NoWatch;
    if (Component* watcher = std::exchange(member.agent->nearWatcher, nullptr).Get()) {
        watcher->WakeInPass(FramePass::fixedStep);
    }
}

/// Whether its object may have been moved by someone else, or the mesh has changed, since it last stood.
bool NavCrowd::MustAnchor(const Member& member, std::uint32_t revision) {
    return member.mayHaveMoved || member.sharesObject || member.revision != revision;
}

/// Finds the member's place on the mesh again after a teleport or a change of the mesh.
void NavCrowd::Anchor(Member& member, std::uint32_t revision) {
    if (!MustAnchor(member, revision)) {
        return;
    }
    const Vector3 position = member.object->Position(); // Which readies the object to tell of the next move.
    member.rotation = member.object->Rotation();
    member.mayHaveMoved = false;
    if (member.revision == revision && member.objectPosition == position) {
        return;
    }
    member.revision = revision;
    member.objectPosition = position;
    const auto location = NavGraph::Current().LocateStart(position, member.areaMask);
    member.onMesh = location.has_value();
    member.location = location.value_or(member.location);
    if (member.hasPath) {
        Replan(member);
    }
}

void NavCrowd::Replan(Member& member) {
    NavAgent& agent = *member.agent;
    agent.CalculatePath(agent.Destination(), scratchPath);
    if (scratchPath.status == NavPathStatus::none) {
        agent.destination.reset();
        EndWatch(member);
        Finish(member);
    } else {
        Adopt(member, scratchPath);
    }
}

void NavCrowd::Adopt(Member& member, const NavPath& path) {
    member.location = {path.polygons.front(), path.start};
    NavGraph::Current().FindCorners(path, member.corners);
    member.corners.resize(std::max<std::size_t>(member.corners.size(), 1));
    member.corners.back() = path.end;
    std::ranges::reverse(member.corners);
    member.agent->destination = path.end;
    EndWatch(member);
    member.hasPath = true;
    member.settlingLeft = 0;
    PassCorners(member);
}

/// A corner that has been passed is never steered for again, so no walker can turn in circles.
void NavCrowd::PassCorners(Member& member) {
    member.corners.resize(member.corners.size() - CornersPassed(member, member.location));
}

/// Of the corners ahead of a member, those that it has passed once it stands at that place.
std::uint32_t NavCrowd::CornersPassed(const Member& member, const NavGraph::Location& at) {
    const NavGraph& graph = NavGraph::Current();
    const std::vector<Vector3>& corners = member.corners;
    std::size_t ahead = corners.size(); // The next is the last of those.
    while (ahead > 1 && (Distance(OnGround(at.point), OnGround(corners[ahead - 1])) <= SamePoint ||
                         graph.CanSee(at, corners[ahead - 2], member.areaMask))) {
        --ahead;
    }
    return static_cast<std::uint32_t>(corners.size() - ahead);
}

void NavCrowd::Finish(Member& member) {
    member.hasPath = false;
    member.velocity = {};
}

void NavCrowd::Step(float seconds) {
    if (seconds <= 0) {
        return;
    }
    if (!neighbourhood) {
        neighbourhood = std::make_unique<Neighbourhood>();
    }
    bodies.resize(count);
    neighbourhood->Begin(count);
    const std::uint32_t revision = NavGraph::Current().Revision();
    // Each member's intent is its own, so the members work out theirs at once, which also wakes the threads
    // for the walk; those that must first find their place again, which reads their objects and may find them
    // a path, are left to the calling thread, in their order.
    const auto intend = [&](std::size_t i) {
        bodies[i] = Intend(members[i], seconds);
        neighbourhood->Note(i, bodies[i]);
    };
    unanchored.resize(count);
    Workers::ForRanges(count, MembersPerIntentTask, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i) {
            if (i + IntendAhead < end && !members[i + IntendAhead].corners.empty()) {
                __builtin_prefetch(&members[i + IntendAhead].corners.back());
            }
            unanchored[i] = static_cast<std::uint8_t>(MustAnchor(members[i], revision));
            if (unanchored[i] == 0) {
                intend(i);
            }
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (unanchored[i] != 0) {
            Anchor(members[i], revision);
            intend(i);
        }
    }
    if (std::ranges::none_of(bodies, &Body::yields)) {
        return;
    }
    neighbourhood->Fill(bodies);
    workers.resize(static_cast<std::size_t>(Workers::Count()));
    for (std::unique_ptr<Worker>& worker : workers) {
        if (!worker) {
            worker = std::make_unique<Worker>();
        }
    }
    // Where each member gets to depends on the bodies alone, so the members work out their steps at once; the
    // calling thread then takes them in order, moving their objects, which the scene shares between them, and
    // finding new paths. They are worked out place by place, so that each thread's next member mostly meets
    // the neighbours and polygons that its last one met. Each move is kept under its member, so that the
    // calling thread reads them one after another as it writes them back.
    moves.resize(count); // Only the moves of those that yield are written, and read.
    const std::span<const std::uint32_t> byPlace = neighbourhood->ByPlace();
    Workers::ForRanges(byPlace.size(), MembersPerTask, [&](std::size_t begin, std::size_t end, int worker) {
        for (std::size_t k = begin; k < end; ++k) {
            // The places lead from member to member across the array, and the calling thread wrote the
            // members last: without reading them ahead, each walker waits for its member and then its corner.
            if (const std::size_t ahead = k + WalkAhead; ahead < end && bodies[byPlace[ahead]].yields) {
                ReadAhead<Access::read>(members[byPlace[ahead]]);
            }
            if (const std::size_t ahead = k + WalkCornerAhead; ahead < end && bodies[byPlace[ahead]].yields) {
                if (const Member& member = members[byPlace[ahead]]; !member.corners.empty()) {
                    __builtin_prefetch(&member.corners.back());
                }
            }
            if (const std::size_t i = byPlace[k]; bodies[i].yields) {
                Worker& own = *workers[static_cast<std::size_t>(worker)];
                moves[i] = members[i].hasPath ? Walk(i, seconds, own) : Settle(i, seconds, own);
            }
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (i + ApplyAhead < count && bodies[i + ApplyAhead].yields) {
            ReadAhead<Access::write>(*members[i + ApplyAhead].object);
        }
        if (bodies[i].yields) {
            Apply(i, moves[i], seconds);
        }
    }
}

/// Sets the agent's velocity for this step.
NavCrowd::Body NavCrowd::Intend(Member& member, float seconds) {
    const bool canMove = member.onMesh && !member.halted && member.speed > 0;
    if (!canMove || !member.hasPath) {
        member.velocity = {};
        member.settlingLeft = canMove ? member.settlingLeft : 0;
        return {OnGround(member.objectPosition), {}, member.radius, member.settlingLeft > 0};
    }
    const Vector2 toCorner = member.Corner() - member.Position();
    const float distance = Length(toCorner);
    const Vector2 heading = Normalized(toCorner);
    // A turn costs speed rather than swinging wide, so no agent can circle its destination.
    const float kept = (Length(member.velocity) + glm::dot(OnGround(member.velocity), heading)) / 2;
    float speed = std::min(kept + member.acceleration * seconds, member.speed);
    if (member.IsOnLastLeg()) {
        speed = std::min(speed, std::sqrt(2 * std::max(member.acceleration, 0.0F) * distance));
    }
    member.velocity = InWorld(heading * speed);
    return {member.Position() + heading * std::min(speed * seconds, distance), heading, member.radius, true};
}

/// Calls `visit(other, offset, distance)` for each body that overlaps this one; the offset leads away from
/// it.
template <class Visit> void NavCrowd::ForEachNeighbour(std::size_t index, Visit visit) const {
    neighbourhood->ForEachOverlapping(index, bodies[index], visit);
}

Vector2 NavCrowd::Push(std::size_t index, float seconds) const {
    const Body& body = bodies[index];
    const Vector2 right(body.heading.y, -body.heading.x);
    const float walkerShare = std::min(YieldToWalker * seconds, MaxYieldPerStep);
    const float standerShare = std::min(YieldToStander * seconds, MaxYieldPerStep);
    // Summed apart from the vector that is returned, which lies where the caller keeps it, so that the sum
    // stays in registers.
    float pushX = 0;
    float pushY = 0;
    ForEachNeighbour(index, [&](std::size_t otherIndex, Vector2 offset, float distance) {
        const Body& other = bodies[otherIndex];
        Vector2 away = distance > SamePoint ? offset / distance : PartingDirection(index, otherIndex);
        // What blocks the way is passed on the nearer side; when it is dead ahead, on the right. Which way a
        // neighbour pushes is anyone's guess in a crowd, so both ways are worked out and one is chosen.
        const float ahead = -glm::dot(away, body.heading);
        const bool blocks = (ahead > 0) & (glm::dot(body.heading, other.heading) <= 0);
        const Vector2 passed = away + right * Pick(glm::dot(away, right) >= 0, -ahead, ahead);
        const float share = Pick(other.yields, standerShare, walkerShare);
        const Vector2 pushed = Pick(blocks, away, passed) * ((body.radius + other.radius - distance) * share);
        pushX += pushed.x;
        pushY += pushed.y;
    });
    return {pushX, pushY};
}

/// Where a walker gets to in this step if it gives way; none when that would cost it its headway or the sight
/// of its corner.
std::optional<NavGraph::Location> NavCrowd::GiveWay(std::size_t index, float seconds, Worker& worker) const {
    const Member& member = members[index];
    const Vector2 from = member.Position();
    const Vector2 step = bodies[index].position - from;
    const Vector2 corner = member.Corner();
    const float distance = Distance(from, corner);
    const float stride = Length(step);

    // The last steps to a corner are its own, or it would spiral into it.
    const Vector2 push = Push(index, seconds) * InverseLerp(stride, stride + 2 * member.radius, distance);
    if (push == Vector2()) {
        return std::nullopt;
    }
    const Vector2 pushed = from + Limited(step + push, member.speed * seconds);
    const Vector2 wanted = corner + Limited(pushed - corner, distance - stride * MinHeadway);
    NavGraph::Reader& graph = worker.graph;
    const NavGraph::Location reached = graph.Slide(member.location, InWorld(wanted), member.areaMask);
    const bool gains = Distance(OnGround(reached.point), corner) <= distance - stride * MinHeadway / 2;
    return gains && graph.CanSee(reached, InWorld(corner), member.areaMask) ? std::optional(reached)
                                                                            : std::nullopt;
}

NavCrowd::Move NavCrowd::Walk(std::size_t index, float seconds, Worker& worker) const {
    const Member& member = members[index];
    const Body& body = bodies[index];
    const float distance = Distance(member.Position(), member.Corner());
    const float stride = Distance(member.Position(), body.position);
    const auto yielded = GiveWay(index, seconds, worker);
    Move move{.to = yielded ? *yielded : member.StepTo(body.position, worker.graph),
              .walks = true,
              .moved = true,
              .turns = member.angularSpeed > 0 && stride > SamePoint};
    // Its object's rotation is as last seen, as nothing has moved the object since, and whatever moves it
    // before this move is applied tells of it. One that shares its object, and so hears of no move, turns
    // when applied, after the moves of those before it.
    if (move.turns && !member.sharesObject) {
        move.rotation = TurnedTowards(member.rotation, body.heading, member.angularSpeed * seconds);
        move.facing = true;
    }
    const float remaining = Distance(OnGround(move.to.point), member.Corner());
    if (member.IsOnLastLeg() && remaining <= std::max(member.stoppingDistance * ArrivalMargin, SamePoint)) {
        move.finishes = true;
    } else if (stride > SamePoint && remaining >= distance) {
        move.replans = true; // A wall that the line of sight merely grazed has stopped it.
    } else {
        move.cornersPassed = CornersPassed(member, move.to);
    }
    return move;
}

/// Only an agent that was put on the very point of an older one steps aside; all others stand firm.
NavCrowd::Move NavCrowd::Settle(std::size_t index, float seconds, Worker& worker) const {
    const Member& member = members[index];
    bool isCrowded = false;
    ForEachNeighbour(index, [&](std::size_t other, Vector2, float distance) {
        isCrowded |= !member.isNew || (distance <= SamePoint && (other < index || !bodies[other].yields));
    });
    Move move{.settlingLeft = isCrowded ? member.settlingLeft - seconds : 0, .moved = isCrowded};
    if (isCrowded) {
        move.to = member.SlideTo(member.Position() + Limited(Push(index, seconds), member.speed * seconds),
                                 worker.graph);
    }
    return move;
}

void NavCrowd::Apply(std::size_t index, const Move& move, float seconds) {
    Member& member = members[index];
    if (!move.walks) {
        member.isNew = false;
        member.settlingLeft = move.settlingLeft;
    }
    SceneObject& object = *member.object;
    // A move by anyone else since the step began is still a teleport, unless the step's own move overrides
    // it.
    const bool heardOfOthers = member.mayHaveMoved && !move.moved;
    // The step's own moves are no news to whoever watches its nearness to the destination; where they leave
    // it may be.
    const float reach = std::exchange(member.nearReach, NoWatch);
    // Moving leaves the rotation as it was, so the turn worked out from the rotation at the start still holds
    // unless someone else has moved the object since.
    const bool turnHolds = move.facing && !member.mayHaveMoved;
    if (move.moved && (!move.turns || turnHolds)) {
        // Moved and turned in one, and read back, which readies the object to tell of the next move.
        member.location = move.to;
        member.objectPosition =
            object.MoveTo(InWorld(member.Position()), move.turns ? &move.rotation : nullptr);
        member.rotation = object.Rotation();
        member.mayHaveMoved = false;
    } else {
        if (move.moved) {
            member.location = move.to;
            object.SetPosition(InWorld(member.Position()));
        }
        if (move.turns) {
            object.SetRotation(turnHolds ? move.rotation
                                         : TurnedTowards(object.Rotation(), bodies[index].heading,
                                                         member.angularSpeed * seconds));
        }
        if ((move.moved || move.turns) && !heardOfOthers) {
            // Turning leaves the position as it was; reading it readies the object to tell of the next move.
            member.objectPosition = object.Position();
            member.rotation = object.Rotation();
            member.mayHaveMoved = false;
        }
    }
    if (reach != NoWatch) {
        member.nearReach = reach;
        if (heardOfOthers || Distance(OnGround(member.objectPosition), member.nearDestination) <= reach) {
            EndWatch(member);
        }
    }
    if (move.finishes) {
        Finish(member);
    } else if (move.replans) {
        Replan(member);
    } else {
        member.corners.resize(member.corners.size() - move.cornersPassed);
    }
}

} // namespace Engine
