/*
 * Turns the reason for a refused action into the sentence shown to the player. PlayerTextOf first
 * handles the results whose sentence carries a name or an amount from the wrapper, and sends the
 * rest to the fixed table in FixedTextOf. Either way the English sentence is passed through the
 * translation, and a result without a sentence ends up as an empty text.
 */
#include "warloom/hud/text/ErrorMessageTexts.h"

#include "engine/ui/text/Translation.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

namespace {

// The returned view points at string literals, which live as long as the program, so nothing here
// needs to be copied. The English wording is also what PlayerTextOf hands to the translation, so
// editing a sentence changes the text that is looked up.
std::string_view FixedTextOf(ErrorMessage result) {
    using enum ErrorMessage;
    // clang-format off
    switch (result) {
    case healthDead: return "Entity is dead/destroyed!";
    case mvtDisabled: return "Unit can not move!";
    // Four separate movement results share one sentence; the player learns that no position was
    // found, but not whether a marker, the navigation or an obstacle was the cause.
    case mvtTargetPositionNotFound:
    case mvtPositionMarkerReserved:
    case mvtPositionNavigationOccupied:
    case mvtPositionObstacleReserved: return "Unable to find movement target position!";
    case targetOutOfRange: return "Target out of range!";
    case targetPickerUndefined: return "Target not allowed!";
    // Kept apart from healthDead, whose sentence speaks of the entity itself and not of its
    // target.
    case targetDead: return "Target is dead/destroyed!";
    case targetHealthtMaxReached: return "Target reached maximum health!";
    case healthtMaxReached: return "Maximum health reached!";
    case healthLow: return "Health is low!";
    case healthNoIncrease: return "Health can not be increased";
    case healthNoDecrease: return "Health can not be decreased";
    case resourceOutsideTerritory: return "Resource outside faction territory!";
    case resourceNotCollectable: return "Resource not collectable!";
    case workersMaxAmountReached: return "Maximum workers amount reached!";
    case rallypointTargetNotInRange: return "Rallypoint target out of range!";
    case rallypointTerrainAreaMismatch: return "Rallypoint target area not allowed!";
    case dropOffTargetMissing: return "Target is not a drop off point!";
    case dropOffMaxCapacityReached: return "Maximum dropoff capacity reached!";
    case dropOffComponentMissing: return "Unit does not have drop off component!";
    case factionLimitReached: return "Factions limit for the entity has been reached!";
    case factionMismatch: return "Factions do not match!";
    case factionIsFriendly: return "Target faction is a friendly faction!";
    case factionLocked: return "Faction locked!";
    case taskSourceCanNotLaunch: return "Launching tasks is disabled!";
    case taskMissingFactionEntityRequirements: return "Task faction entity requirements are missing!";
    case taskMissingResourceRequirements: return "Task required resources are missing!";
    case carrierCapacityReached: return "Unit carrier reached maximum capacity!";
    case carrierIdleOnlyAllowed: return "Only idle units can be called to carrier!";
    case carrierAttackerNotAllowed: return "Attack units not allowed on carrier!";
    case carrierMissing: return "Target can not carry units!";
    case carriableComponentMissing: return "Unit can not be carried!";
    case carrierForceSlotOccupied: return "Forced carrier slot already occupied!";
    case attackTypeActive: return "Attack is already active!";
    case attackTypeLocked: return "Attack is locked!";
    case attackTypeInCooldown: return "Attack is in cooldown!";
    case attackTargetRequired: return "Attack target is required!";
    // A target and a bare position out of range read the same to the player.
    case attackTargetOutOfRange:
    case attackPositionOutOfRange: return "Attack target is out of range!";
    case attackSourceDisabled: return "Entity unable to attack!";
    case attackTargetDisabled: return "Target can not be attacked!";
    // Both results mean to the player that no attack position was found, so they share the
    // sentence.
    case attackPositionNotFound:
    case attackMoveToTargetOnly: return "Unable to find attack position!";
    case attackTerrainDisabled: return "Unable to launch terrain attack!";
    case upgradeLaunched: return "Upgrade has been already launched";
    case upgradeTypeMismatch: return "Upgrade source and target entity must be of the same type!";
    case unitCreatorMaxLaunchTimesReached: return "Unit creator reached maximum launch times!";
    case unitCreatorMaxActiveInstancesReached: return "Unit creator reached maximum active created units!";
    case placementBuildingCenterMissing: return "No building center in range!";
    case alreadyPlaced: return "Building already placed!";
    case placementNotInBorder: return "Building not inside border!";
    case placementNotOnMap: return "Building not on map!";
    case placementOverlapColliders: return "Building overlaps with obstacles!";
    case placementAroundInvalid: return "Building place around condition not met!";
    case placementInFog: return "Building can not be placed in fog area!";
    case placementGridOccupied: return "Grid cells are occupied!";
    case gameFrozen: return "Game is frozen";
    case gamePeaceTimeActive: return "Game is still in peace time!";
    // Results that are not listed come here and get no sentence. Because of this default, an
    // enumerator added without its own case compiles and stays silent for the player.
    default: return {};
    }
    // clang-format on
}

} // namespace

std::string PlayerTextOf(const PlayerErrorMessageWrapper& refusal) {
    // The three cases here need data from the wrapper, which the fixed table has no access to.
    switch (refusal.message) {
    case ErrorMessage::resourceTypeLimitCapacityReached:
        // The wrapper's text holds the resource name. With "Wood" the untranslated result is
        // "Resource 'Wood' has reached maximum capacity!"; without a name the general sentence is
        // used, which avoids empty quotes. Pattern and name are translated separately, so the
        // pattern needs no entry per resource.
        return refusal.text.empty()
                   ? Engine::Translation::Of("Resource has reached maximum capacity!")
                   : Format(Engine::Translation::Of("Resource '{0}' has reached maximum capacity!"),
                            Engine::Translation::Of(refusal.text));
    case ErrorMessage::placementSegmentAmountNotMet:
        // The pattern is translated before the amount goes in, so a translation has to keep the
        // {0}. An amount of 3 ends the sentence with "placement: 3".
        return Format(Engine::Translation::Of("Minimum amount of segments required for placement: {0}"),
                      refusal.amount);
    case ErrorMessage::constructionResourcesMissing:
        // The target may be null; the name is then left empty and the sentence is still returned.
        return Format(Engine::Translation::Of("'{0}' Building repair costs are missing!"),
                      refusal.target ? Engine::Translation::Of(refusal.target->Name()) : "");
    default: return Engine::Translation::Of(FixedTextOf(refusal.message));
    }
}

} // namespace Warloom
