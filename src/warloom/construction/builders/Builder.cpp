/*
 * Carries a unit through building or repairing in steps. IsTargetValid filters the target,
 * OnTargetPostLocked takes a worker slot and gets the unit moving, CanEnableProgress waits for its
 * arrival, OnProgress does the step and OnProgressStop gives the slot back. The slot, kept by the
 * building's worker manager, decides the range, the centre and the arrival test. hasValidValues,
 * set at initialisation, gates both targets and buttons. BuildingCreator at the end offers
 * buildings for placement without doing any of the work.
 */
#include "warloom/construction/builders/Builder.h"

#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/time/TimeModifiedFloat.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

void Builder::Describe(Engine::Class<Builder>& type) {
    type.Base<TargetProgressComponentBase>();
    type.Field("healthPerProgress", &Builder::healthPerProgress);
    type.Field("timeMultiplier", &Builder::timeMultiplier);
    type.Field("canConstruct", &Builder::canConstruct);
    type.Field("constructionTargetPicker", &Builder::constructionTargetPicker);
    type.Field("canPlaceBuildings", &Builder::canPlaceBuildings);
    type.Field("creationTasks", &Builder::creationTasks);
    type.Field("upgradeTargetCreationTasks", &Builder::upgradeTargetCreationTasks);
    type.Field("fetchConstructionAudioOnce", &Builder::fetchConstructionAudioOnce);
    type.Field("constructionAudio", &Builder::constructionAudio);
}

// A negative value, or an entity that is not a unit, leaves hasValidValues false. IsTargetValid
// then answers invalid, and the task methods offer nothing and pass no click to the placement
// tasks.
void Builder::OnProgressInit() {
    unit = As<IUnit>(GetEntity());
    const std::string prefix = Format("[{0} - {1}]", ClassName(), GetEntity()->Code());
    if (!logger->RequireTrue(healthPerProgress >= 0,
                             Format("{0} The 'Health Per Progress' must have a positive value.", prefix),
                             this) ||
        !logger->RequireTrue(timeMultiplier >= 0,
                             Format("{0} The 'Time Multiplier' must have a positive value.", prefix), this)) {
        return;
    }
    buildingMgr = gameMgr->GetService<IBuildingManager>();
    hasValidValues = unit != nullptr;
    // The handler keeps plain pointers to the tasks in these two lists, so the lists must keep
    // their elements for as long as the handler is in use.
    buildingCreationTaskHandler.Init(*gameMgr, *this, creationTasks, upgradeTargetCreationTasks);
}

// --- Targets

std::optional<Vector3> Builder::OccupiedSlot(const IEntity* building) const {
    // Gives nothing if the target is not a building, has no worker manager, or holds no slot for
    // this unit. The callers then fall back to the ordinary range and the unit's own position.
    const auto* target = As<IBuilding>(building);
    const IEntityWorkerManager* workers = target ? target->GetBuildingWorkerMgr() : nullptr;
    Vector3 slot;
    if (workers && unit && workers->GetOccupiedPosition(unit, slot)) {
        return slot;
    }
    return std::nullopt;
}

int Builder::RepairStep(const IBuilding& building) const {
    // In this mode OnProgress adds exactly healthPerProgress, so the check made beforehand must
    // ask about the same amount.
    if (buildingMgr->GetConstructionType() == ConstructionType::health) {
        return healthPerProgress;
    }
    // Dereferenced without a test: IsTargetValid has ruled out missing health before it calls
    // this.
    const IBuildingHealth& health = *building.GetBuildingHealth();
    const double max = health.MaxHealth();
    const double missing = max - health.CurrHealth();
    // With a maximum of 101, health at 51 and a build time of 10, missing is 50 and remaining is
    // 10 * 50 / 100 = 5. A frame of 0.02 then gives 101 - (100 / 5 * 4.98 + 1) = 0.4, which rounds
    // up to a step of 1.
    const double remaining = health.BuildTime() * missing / (max - 1);
    const double frame = TimeModifiedFloat(Engine::Time::Delta()).Value();
    // Without build time, or on a building of 1 health, the rest comes at once.
    const double step = remaining > 0 && std::isfinite(remaining)
                            ? std::ceil(max - ((max - 1) / remaining * (remaining - frame) + 1))
                            : missing;
    // The clamp keeps a long frame from asking for more health than the building lacks.
    return Engine::ToInt(static_cast<float>(std::clamp(step, 0.0, missing)));
}

// The first failed test decides the message, so the order matters to what the player is told. It
// also matters to the code: the health tests further down rely on the earlier test for null.
ErrorMessage Builder::IsTargetValid(const SetTargetInputData& testInput) {
    auto* target = As<IBuilding>(testInput.target.instance);
    if (!hasValidValues || !IsActive() || !target) {
        return ErrorMessage::invalid;
    }
    if (!target->IsInteractable()) {
        return ErrorMessage::uninteractable;
    }
    if (target->FactionID() != GetEntity()->FactionID()) {
        return ErrorMessage::factionMismatch;
    }
    if (!canConstruct || !constructionTargetPicker.IsValidTarget(target)) {
        return ErrorMessage::targetPickerUndefined;
    }
    IBuildingHealth* health = target->GetBuildingHealth();
    if (!health || health->IsDead()) {
        return ErrorMessage::targetDead;
    }
    if (health->HasMaxHealth()) {
        return ErrorMessage::targetHealthtMaxReached;
    }
    // A unit that can move may pick a distant building and walk there; one that cannot must
    // already be in range.
    if (!GetEntity()->CanMove() && !IsTargetInRange(GetEntity()->Object().Position(), testInput.target)) {
        return ErrorMessage::targetOutOfRange;
    }
    IBuildingWorkerManager* workers = target->GetBuildingWorkerMgr();
    if (!workers) {
        return ErrorMessage::invalid;
    }
    // The current target is exempt, since this unit may itself hold one of the places that make it
    // full. Without that, renewing the order on the same building could fail.
    if (target != Target().instance && workers->HasMaxAmount()) {
        return ErrorMessage::workersMaxAmountReached;
    }
    // The cost of a repair is asked about only once the building is built; a building still under
    // construction skips this test.
    if (target->IsBuilt() && !health->CanRepair(RepairStep(*target), false)) {
        return ErrorMessage::constructionResourcesMissing;
    }
    return workers->CanMove(unit, {});
}

// The lock holds only if the worker manager accepts the unit and the unit then has a movement
// target. Otherwise the work stops before the event is raised, so listeners hear of locks that led
// to a walk.
void Builder::OnTargetPostLocked(const SetTargetInputData& input, bool /*sameTarget*/) {
    IBuilding* building = Target().instance;
    IBuildingWorkerManager* workers = building ? building->GetBuildingWorkerMgr() : nullptr;
    if (!workers || workers->Move(unit, AddableUnitData(this, input, false)) != ErrorMessage::none ||
        !GetEntity()->MovementComponent() || !GetEntity()->MovementComponent()->HasTarget()) {
        Stop();
        return;
    }
    globalEvent->RaiseEntityComponentTargetLockedGlobal(*this, {target});
}

// Once the unit holds a slot, reaching that slot is what counts, not the distance to the building.
// Before that, as when IsTargetValid tests a new building, the base class decides.
bool Builder::IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) {
    if (const auto slot = OccupiedSlot(testTarget.instance)) {
        return IsSlotReached(sourcePosition, *slot);
    }
    return TargetProgressComponentBase::IsTargetInRange(sourcePosition, testTarget);
}

// Must switch on the same condition as GetProgressCenter: a slot pairs with the stopping distance,
// and the unit's own position with the maximum progress distance.
float Builder::GetProgressRange() {
    return OccupiedSlot(target.instance) ? mvtMgr->StoppingDistance() : ProgressMaxDistance();
}

Vector3 Builder::GetProgressCenter() {
    return OccupiedSlot(target.instance).value_or(GetEntity()->Object().Position());
}

// --- Progress

bool Builder::CanEnableProgress() {
    if (IsTargetInRange(GetEntity()->Object().Position(), target)) {
        return true;
    }
    // A unit whose movement still has a target is left to walk on, and the answer stays false
    // until it arrives.
    if (const IMovementComponent* movement = GetEntity()->MovementComponent();
        movement && !movement->HasTarget()) {
        SetTarget(TargetInputData()); // It stopped short: on its way again.
    }
    return false;
}

// Health is tested for null before it is read. Range counts only while work is in progress,
// because until then the unit is still on its way to the slot and would be stopped for being too
// far off.
bool Builder::MustStopProgress() {
    const IEntityHealth* health = target.instance->Health();
    return !health || health->IsDead() || health->CurrHealth() >= health->MaxHealth() ||
           target.instance->FactionID() != GetEntity()->FactionID() ||
           (InProgress() && !IsTargetInRange(GetEntity()->Object().Position(), target));
}

void Builder::OnInProgressEnabled() {
    // With the flag set, the sound starts here once and OnProgressStop ends it. Without it,
    // OnProgress plays a sound at each completed step instead.
    if (fetchConstructionAudioOnce) {
        audioMgr->PlaySFX(GetEntity()->AudioSourceComponent(), constructionAudio, true);
    }
    globalEvent->RaiseEntityComponentTargetStartGlobal(*this, {target});
    if (IMovementComponent* movement = GetEntity()->MovementComponent()) {
        movement->UpdateRotationTarget(target.instance, target.instance->Object().Position(), false, false);
    }
}

// Adds health itself only in the health mode; in another mode the step does no more than play the
// sound. An unfinished building gets its health without the repair check, while a built one must
// pass it first.
void Builder::OnProgress() {
    IBuilding& building = *Target().instance;
    if (buildingMgr->GetConstructionType() == ConstructionType::health) {
        if (building.IsBuilt() && !building.GetBuildingHealth()->CanRepair(healthPerProgress, true)) {
            if (WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
                playerMsgHandler->OnErrorMessage({.message = ErrorMessage::constructionResourcesMissing,
                                                  .source = GetEntity(),
                                                  .target = &building});
            }
            // Leaves before Add, so a repair that the faction cannot pay for adds no health and
            // makes no sound.
            Stop();
            return;
        }
        building.Health()->Add({healthPerProgress, GetEntity()});
    }
    if (!fetchConstructionAudioOnce) {
        audioMgr->PlaySFX(GetEntity()->AudioSourceComponent(), constructionAudio, false);
    }
}

// Works on lastTarget, the building whose slot is being given up. A slot that stayed taken would
// keep its place from other builders.
void Builder::OnProgressStop() {
    const auto* building = As<IBuilding>(lastTarget.instance);
    if (IBuildingWorkerManager* workers = building ? building->GetBuildingWorkerMgr() : nullptr) {
        workers->Remove(unit);
    }
    if (fetchConstructionAudioOnce && GetEntity()->AudioSourceComponent()) {
        audioMgr->StopSFX(GetEntity()->AudioSourceComponent());
    }
}

// --- Buttons

bool Builder::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                  std::vector<std::string>& disabledTaskCodes) {
    if (!hasValidValues) {
        return false;
    }
    const bool shown = TargetProgressComponentBase::OnTaskUICacheUpdate(taskUIAttributes, disabledTaskCodes);
    // The placement buttons depend on the base component's answer: if it shows nothing, they are
    // left out too.
    if (shown && canPlaceBuildings) {
        buildingCreationTaskHandler.OnTaskUICacheUpdate(taskUIAttributes, disabledTaskCodes);
    }
    return shown;
}

// The base class gets the click first. The placement tasks are tried only if it did not handle it,
// so one click cannot do both.
bool Builder::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    return TargetProgressComponentBase::OnTaskUIClick(taskAttributes) ||
           (hasValidValues && buildingCreationTaskHandler.OnTaskUIClick(taskAttributes));
}

// --- Building creator

void BuildingCreator::Describe(Engine::Class<BuildingCreator>& type) {
    type.Base<EntityComponentBase>();
    type.Field("creationTasks", &BuildingCreator::creationTasks);
    type.Field("upgradeTargetCreationTasks", &BuildingCreator::upgradeTargetCreationTasks);
}

// Needs a faction entity but, unlike Builder, not a unit. On the early return the handler stays
// uninitialised, and so it adds no buttons and answers false to clicks.
void BuildingCreator::OnInit() {
    factionEntity = As<IFactionEntity>(GetEntity());
    if (!factionEntity) {
        LogError("This component can only be attached to faction entities (units or buildings)!");
        return;
    }
    buildingCreationTaskHandler.Init(*gameMgr, *this, creationTasks, upgradeTargetCreationTasks);
}

bool BuildingCreator::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                          std::vector<std::string>& disabledTaskCodes) {
    buildingCreationTaskHandler.OnTaskUICacheUpdate(taskUIAttributes, disabledTaskCodes);
    return true;
}

} // namespace Warloom
