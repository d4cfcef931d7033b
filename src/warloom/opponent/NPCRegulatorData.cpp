/*
 * Binds the regulator settings to their field names for the engine and formats the inspector's
 * line about one regulator.
 */
#include "warloom/opponent/NPCRegulatorData.h"

namespace Warloom {

void NPCRegulatorData::Describe(Engine::Class<NPCRegulatorData>& type) {
    type.Field("minAmountRange", &NPCRegulatorData::minAmountRange);
    type.Field("maxAmountRange", &NPCRegulatorData::maxAmountRange);
    type.Field("maxPendingAmount", &NPCRegulatorData::maxPendingAmount);
    type.Field("createOnDemand", &NPCRegulatorData::createOnDemand);
    type.Field("startCreatingAfter", &NPCRegulatorData::startCreatingAfter);
    type.Field("spawnReloadRange", &NPCRegulatorData::spawnReloadRange);
    type.Field("autoCreate", &NPCRegulatorData::autoCreate);
    type.Field("factionEntityRequirements", &NPCRegulatorData::factionEntityRequirements);
}

std::string NPCActiveFactionEntityRegulatorLogData::ToString() const {
    // Joins the creators with commas and puts none before the first: "a" and "b" become "a, b". In
    // the line below, 3 made with 1 pending of at most 2 reads "3 (+1 of at most 2)".
    std::string names;
    for (const std::string& creator : creators) {
        names += names.empty() ? creator : ", " + creator;
    }
    return Format("{0}: {1} (+{2} of at most {3}) for {4} in {5}..{6}, next in {7} s, by {8}", templateCode,
                  curr, pending, maxPending, target, min, max, spawnTimer, names);
}

} // namespace Warloom
