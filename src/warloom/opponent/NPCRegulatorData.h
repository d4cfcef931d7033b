/*
 * Holds the tunable limits and timings for one kind of entity, plus a plain record for showing a
 * regulator's state. NPCRegulator reads the amounts once when it is built and keeps the results.
 */
#pragma once

#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

/// How many of one kind of entity an opponent keeps, and how fast it makes them. Every range is drawn anew
/// at each read.
class NPCRegulatorData : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<NPCRegulatorData>& type);

    [[nodiscard]] int MinAmount() const { return minAmountRange.RandomValue(); }
    [[nodiscard]] int MaxAmount() const { return maxAmountRange.RandomValue(); }
    [[nodiscard]] int MaxPendingAmount() const { return maxPendingAmount.RandomValue(); }
    [[nodiscard]] bool CanCreateOnDemand() const { return createOnDemand; }
    [[nodiscard]] float CreationDelayTime() const { return startCreatingAfter.RandomValue(); }
    [[nodiscard]] float SpawnReload() const { return spawnReloadRange.RandomValue(); }
    [[nodiscard]] bool CanAutoCreate() const { return autoCreate; }
    // Returns a copy, so a caller may change its list without altering the shared asset.
    [[nodiscard]] std::vector<FactionEntityRequirement> FactionEntityRequirements() const {
        return factionEntityRequirements;
    }

private:
    // Keep this range below maxAmountRange: NPCRegulator clamps its target between one draw from
    // each. The defaults hold to that, with a minimum from 1 to 2 and a maximum from 10 to 15.
    IntRange minAmountRange{1, 2};
    IntRange maxAmountRange{10, 15};
    IntRange maxPendingAmount{1, 2};
    bool createOnDemand = true;
    FloatRange startCreatingAfter{10, 15};
    FloatRange spawnReloadRange{15, 20};
    bool autoCreate = true;
    std::vector<FactionEntityRequirement> factionEntityRequirements;
};

/// The inspector's view of one regulator.
struct NPCActiveFactionEntityRegulatorLogData {
    [[nodiscard]] std::string ToString() const;

    std::string templateCode;
    int curr = 0;
    int pending = 0;
    int maxPending = 0;
    int target = 0;
    int min = 0;
    int max = 0;
    std::vector<std::string> creators;
    float spawnTimer = 0;
};

} // namespace Warloom
