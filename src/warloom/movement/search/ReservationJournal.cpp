#include "warloom/movement/search/ReservationJournal.h"

#include "warloom/movement/contracts/ISearchObstacle.h"

namespace Warloom {

namespace {

/// A power of two. Past this many changes since a mark, telling whether one of them reaches a ring would cost
/// more than what it spares; a frame of a packed battle of 4,000 units notes about twenty, and at most about
/// 130.
constexpr std::size_t KeptChanges = 1024;
/// Covers the rounding of the places of a ring, laid from its centre in single precision.
constexpr float Margin = 0.01F;

} // namespace

ReservationJournal::ReservationJournal() : changes(KeptChanges) {}

bool ReservationJournal::Gone::MayHaveHeld(Vector3 spot) const {
    const float reach = radius + Margin;
    return Engine::SqrLength(Vector2(spot.x, spot.z) - position) <= reach * reach;
}

template <class Visitor>
bool ReservationJournal::Visit(const Mark& since, Vector3 center, float radius, Visitor&& visitor) {
    NoteDestroyedObstacles();
    if (since.era != era || total - since.changes > KeptChanges) {
        return false;
    }
    // A reservation holds the points within its reach, and those of the ring lie `radius` from the centre on
    // the ground; a height between them only puts them farther apart.
    const Vector2 ground(center.x, center.z);
    for (std::uint64_t i = since.changes; i < total; ++i) {
        const Change& change = changes[i & (KeptChanges - 1)];
        if (std::abs(Engine::Distance(ground, change.position) - radius) <= change.radius + Margin &&
            visitor(change)) {
            break;
        }
    }
    return true;
}

bool ReservationJournal::GoneSince(const Mark& since, Vector3 center, float radius, std::vector<Gone>& gone) {
    return Visit(since, center, radius, [&](const Change& change) {
        if (change.gone) {
            gone.push_back({change.position, change.radius});
        }
        return false;
    });
}

bool ReservationJournal::CameSince(const Mark& since, Vector3 center, float radius, std::vector<Gone>& came) {
    bool anyGone = false;
    const bool told = Visit(since, center, radius, [&](const Change& change) {
        if (change.gone) {
            anyGone = true;
            return true;
        }
        came.push_back({change.position, change.radius});
        return false;
    });
    return told && !anyGone;
}

void ReservationJournal::OnReservationChanged(Vector3 position, float radiusSqrd, bool gone) {
    changes[total & (KeptChanges - 1)] = {{position.x, position.z}, std::sqrt(radiusSqrd), gone};
    ++total;
}

void ReservationJournal::OnObstacleAdded(ISearchObstacle& obstacle) {
    if (std::ranges::find(obstacles, Ref(&obstacle)) == obstacles.end()) {
        obstacles.emplace_back(&obstacle);
    }
    StartEra();
}

void ReservationJournal::OnObstacleRemoved(ISearchObstacle& obstacle) {
    std::erase(obstacles, Ref(&obstacle));
    StartEra();
}

void ReservationJournal::NoteDestroyedObstacles() {
    // The cells pass over such an obstacle from then on, which frees its ground.
    if (std::erase(obstacles, nullptr) > 0) {
        StartEra();
    }
}

void ReservationJournal::StartEra() {
    ++era;
}

} // namespace Warloom
