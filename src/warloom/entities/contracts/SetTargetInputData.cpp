/*
 * Packs the flags of target and attack orders into bit masks and back, and converts one kind of
 * order into the other. Both kinds share Bit to set a flag and Has to test it. The conversions
 * carry the target, the player-command mark and the three flags that both orders have; the rest
 * takes its defaults, so a round trip does not keep everything.
 */
#include "warloom/entities/contracts/SetTargetInputData.h"

#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

namespace {

template <class Flags> constexpr int Bit(bool isSet, Flags flag) {
    return isSet ? static_cast<int>(flag) : 0;
}
template <class Flags> constexpr bool Has(Flags mask, Flags flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}

} // namespace

SetTargetInputDataBooleans SetTargetInputData::BooleansToMask() const {
    using Flag = SetTargetInputDataBooleans;
    return static_cast<Flag>(
        Bit(includeMovement, Flag::includeMovement) | Bit(isMoveAttackRequest, Flag::isMoveAttackRequest) |
        Bit(fromTasksQueue, Flag::fromTasksQueue) | Bit(fromRallypoint, Flag::fromRallypoint) |
        Bit(ignoreLOS, Flag::ignoreLOS) | Bit(allowTerrainAttack, Flag::allowTerrainAttack));
}

// Overwrites all six flags, so a bit missing from the mask clears its flag. A new flag must be
// added here and in BooleansToMask.
void SetTargetInputData::SetBooleans(SetTargetInputDataBooleans mask) {
    using Flag = SetTargetInputDataBooleans;
    includeMovement = Has(mask, Flag::includeMovement);
    isMoveAttackRequest = Has(mask, Flag::isMoveAttackRequest);
    fromTasksQueue = Has(mask, Flag::fromTasksQueue);
    fromRallypoint = Has(mask, Flag::fromRallypoint);
    ignoreLOS = Has(mask, Flag::ignoreLOS);
    allowTerrainAttack = Has(mask, Flag::allowTerrainAttack);
}

template <class Source>
LaunchAttackData<Source> SetTargetInputData::ToLaunchAttackData(Source source,
                                                                IEntity* sourceEntityRef) const {
    // The narrowed instance is null when the target has no faction entity, and the order then aims
    // at the plain position. sourceEntityRef is passed apart from source, which may be a whole
    // group.
    const TargetData<IFactionEntity> narrowed = target;
    return {
        .source = std::move(source),
        .targetEntity = narrowed.instance,
        .targetPosition = narrowed.instance
                              ? WarloomHelper::GetAttackTargetPosition(sourceEntityRef, narrowed)
                              : target.position,
        .playerCommand = playerCommand,
        .isMoveAttackRequest = isMoveAttackRequest,
        .allowTerrainAttack = allowTerrainAttack,
        .ignoreLOS = ignoreLOS,
    };
}

template <class Source> LaunchAttackBooleans LaunchAttackData<Source>::BooleansToMask() const {
    using Flag = LaunchAttackBooleans;
    // With isMoveAttackRequest and ignoreLOS set, 1 | 8 gives 9; in SetBooleans 9 & 4 is 0, which
    // clears allowTerrainAttack.
    return static_cast<Flag>(Bit(isMoveAttackRequest, Flag::isMoveAttackRequest) |
                             Bit(allowTerrainAttack, Flag::allowTerrainAttack) |
                             Bit(ignoreLOS, Flag::ignoreLOS));
}

template <class Source> void LaunchAttackData<Source>::SetBooleans(LaunchAttackBooleans mask) {
    isMoveAttackRequest = Has(mask, LaunchAttackBooleans::isMoveAttackRequest);
    allowTerrainAttack = Has(mask, LaunchAttackBooleans::allowTerrainAttack);
    ignoreLOS = Has(mask, LaunchAttackBooleans::ignoreLOS);
}

template <class Source> SetTargetInputData LaunchAttackData<Source>::ToSetTargetInputData() const {
    // Builds the target from targetEntity alone; a caller with another target passes it to the
    // overload.
    return ToSetTargetInputData(TargetData<IEntity>(targetEntity.Get()));
}

template <class Source>
SetTargetInputData LaunchAttackData<Source>::ToSetTargetInputData(const TargetData<IEntity>& target) const {
    return {.target = target,
            .playerCommand = playerCommand,
            .isMoveAttackRequest = isMoveAttackRequest,
            .ignoreLOS = ignoreLOS,
            .allowTerrainAttack = allowTerrainAttack};
}

// The template bodies are visible here alone, so another kind of Source needs its own
// instantiations below or it will not link.
template struct LaunchAttackData<Ref<IEntity>>;
template struct LaunchAttackData<std::vector<Ref<IEntity>>>;
template SingleLaunchAttackData SetTargetInputData::ToLaunchAttackData(Ref<IEntity>, IEntity*) const;
template GroupLaunchAttackData SetTargetInputData::ToLaunchAttackData(std::vector<Ref<IEntity>>,
                                                                      IEntity*) const;

} // namespace Warloom
