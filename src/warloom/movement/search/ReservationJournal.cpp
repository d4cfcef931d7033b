#include "warloom/movement/search/ReservationJournal.h"

#include "engine/core/Time.h"

namespace Warloom {

namespace {

/// Past this many changes in a frame, telling whether one of them reaches a ring would cost more than what it
/// spares.
constexpr std::size_t MostChanges = 128;
/// Covers the rounding of the places of a ring, laid from its centre in single precision.
constexpr float Margin = 0.01F;

} // namespace

ReservationJournal::Mark ReservationJournal::Now() {
    Refresh();
    return {frame, era, static_cast<std::uint32_t>(changes.size())};
}

bool ReservationJournal::MayHaveReached(const Mark& since, Vector3 center, float radius) {
    Refresh();
    if (since.frame != frame || since.era != era) {
        return true;
    }
    // A reservation holds the points within its reach, and those of the ring lie `radius` from the centre on
    // the ground; a height between them only puts them farther apart.
    const Vector2 ground(center.x, center.z);
    for (std::size_t i = since.changes; i < changes.size(); ++i) {
        const float apart = Engine::Distance(ground, changes[i].position);
        if (std::abs(apart - radius) <= changes[i].radius + Margin) {
            return true;
        }
    }
    return false;
}

void ReservationJournal::OnReservationChanged(Vector3 position, float radiusSqrd) {
    Refresh();
    if (changes.size() == MostChanges) {
        StartEra();
    }
    changes.push_back({{position.x, position.z}, std::sqrt(radiusSqrd)});
}

void ReservationJournal::OnObstaclesChanged() {
    Refresh();
    StartEra();
}

void ReservationJournal::Refresh() {
    if (frame != Engine::Time::Frame()) {
        frame = Engine::Time::Frame();
        StartEra();
    }
}

void ReservationJournal::StartEra() {
    ++era;
    changes.clear();
}

} // namespace Warloom
