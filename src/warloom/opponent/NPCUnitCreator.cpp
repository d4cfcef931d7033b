/*
 * Turns the opponent's need for units into production by keeping a regulator and a reload timer
 * for each unit code. Regulators enter through ActivateUnitRegulator, from the configured list at
 * post-init, from other callers, or when an upgrade replaces a unit. The timed update and
 * on-demand requests both end in OnCreateUnitRequestInternal, which has the regulator launch
 * tasks. The update switches itself off once no regulator needs work, and a regulator's amount
 * event switches it on again. OnPreInit must come before the first activation, because a new
 * regulator reads the population resource resolved there.
 */
#include "warloom/opponent/NPCUnitCreator.h"

#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/IFactionSlot.h"

namespace Warloom {

void NPCUnitCreator::Describe(Engine::Class<NPCUnitCreator>& type) {
    type.Base<NPCComponentBase>();
    type.Field("defaultRegulatorData", &NPCUnitCreator::defaultRegulatorData);
    type.Field("independentUnits", &NPCUnitCreator::independentUnits);
    type.Field("populationResource", &NPCUnitCreator::populationResource);
}

void NPCUnitCreator::OnPreInit() {
    // A null result only costs the link to population: regulators then find no handler and their
    // targets do not follow its capacity. Setup continues after either report below.
    populationResourceType = populationResource.GetFiltered(factionSlot->Data().type);
    if (!populationResourceType) {
        Report("No population resource has been set, only the minimum amount of units will be auto-created!",
               LoggingType::warning);
    } else if (!populationResourceType->HasCapacityOfType(ResourceCapacityType::slotBased)) {
        Report(Format(
            "Resource '{0}' Must be a capacity resource with capacity type set to 'Slot Based' to be used "
            "as the main population resource!",
            populationResourceType->Key()));
    }
    activeUnitRegulators.clear();
}

void NPCUnitCreator::OnPostInit() {
    // Walks a copy, so a change to the list during an activation cannot invalidate the loop.
    for (const Ref<SceneObject>& original : std::vector(independentUnits)) {
        if (original) {
            ActivateUnitRegulator(original->GetComponent<IUnit>());
        }
    }
    globalEvent->UnitUpgradedGlobal.Subscribe(this, &NPCUnitCreator::HandleUnitUpgradeGlobal);
}

// The result points into the vector, so it must not be used after an activation or a removal,
// either of which can move the entries.
NPCUnitCreator::NPCActiveUnitRegulatorData* NPCUnitCreator::Find(std::string_view unitCode) {
    const auto found = std::ranges::find(activeUnitRegulators, unitCode, &NPCActiveUnitRegulatorData::code);
    return found == activeUnitRegulators.end() ? nullptr : &*found;
}

NPCUnitRegulator* NPCUnitCreator::ActivateUnitRegulator(IUnit* unitTemplate) {
    if (!WarloomHelper::IsValid(unitTemplate)) {
        Report(
            "Can not activate a regulator for an invalid unit prefab, check the 'Independent Units' list for "
            "unassigned elements or any other unit input field in other NPC components.");
        return nullptr;
    }
    const std::string code = unitTemplate->Code();
    const auto* input = unitTemplate->GetComponent<NPCUnitRegulatorDataInput>();
    // Data on the template that matches this faction type and opponent type wins over the default;
    // only when both are absent does activation give up.
    NPCUnitRegulatorData* data =
        input ? input->GetFiltered(factionSlot->Data().type, npcMgr->Type()) : nullptr;
    const bool isDefault = !data;
    if (isDefault) {
        data = defaultRegulatorData;
    }
    if (!data) {
        LogEvent(Format("{0}: Unable to find a valid regulator for unit.", code));
        return nullptr;
    }
    // Keeps one regulator per code: a second activation returns the first regulator, and the new
    // template is ignored.
    if (NPCActiveUnitRegulatorData* active = Find(code)) {
        LogEvent(Format("{0}: A valid active regulator already exists!", code));
        return active->instance.get();
    }
    auto regulator = std::make_unique<NPCUnitRegulator>(*data, *unitTemplate, *gameMgr, *npcMgr);
    NPCUnitRegulator* created = regulator.get();
    // The first wait is the creation delay plus one reload. With a delay of 10 and a reload of 5
    // the timer starts at 15, and later reloads set it to 5.
    const TimeModifiedTimer timer(data->CreationDelayTime() + data->SpawnReload());
    // Amount changes raised inside the regulator's constructor come before this subscription and
    // are not heard here; the SetActive call below makes the update look at the new regulator
    // anyway.
    regulator->AmountUpdated.Subscribe(this, &NPCUnitCreator::HandleUnitRegulatorAmountUpdated);
    activeUnitRegulators.push_back({code, std::move(regulator), timer});
    SetActive(true);
    LogEvent(Format("{0}: Created and activated a regulator for unit. Using default regulator data? {1}",
                    code, isDefault ? "True" : "False"));
    return created;
}

NPCUnitRegulator* NPCUnitCreator::GetActiveUnitRegulator(std::string_view unitCode) const {
    const auto found = std::ranges::find(activeUnitRegulators, unitCode, &NPCActiveUnitRegulatorData::code);
    return found == activeUnitRegulators.end() ? nullptr : found->instance.get();
}

// The pointers do not own anything. A regulator removed later moves to the retired list, so a
// pointer to it then leads to a disabled object.
std::vector<const NPCUnitRegulator*> NPCUnitCreator::Regulators() const {
    std::vector<const NPCUnitRegulator*> regulators;
    regulators.reserve(activeUnitRegulators.size());
    for (const NPCActiveUnitRegulatorData& active : activeUnitRegulators) {
        regulators.push_back(active.instance.get());
    }
    return regulators;
}

bool NPCUnitCreator::OnCreateUnitRequest(std::string_view unitCode, int requestedAmount, int& createdAmount) {
    createdAmount = 0;
    NPCUnitRegulator* regulator = GetActiveUnitRegulator(unitCode);
    if (!regulator) {
        LogEvent(Format("{0}: Unable to create {1} instances. No valid regulator found!", unitCode,
                        requestedAmount));
        return false;
    }
    if (!regulator->Data().CanCreateOnDemand()) {
        LogEvent(Format("{0}: Unable to create {1} instances. Creation on demand is disabled!", unitCode,
                        requestedAmount));
        return false;
    }
    return OnCreateUnitRequestInternal(regulator, requestedAmount, createdAmount);
}

// Shared end of both creation paths. True means that a launch was attempted, not that a task was
// started, so callers must read createdAmount.
bool NPCUnitCreator::OnCreateUnitRequestInternal(NPCUnitRegulator* regulator, int requestedAmount,
                                                 int& createdAmount) {
    createdAmount = 0;
    if (!Engine::Exists(regulator)) {
        return false;
    }
    const std::string code = regulator->Code();
    if (requestedAmount <= 0 || regulator->HasReachedMaxAmount()) {
        LogEvent(Format("{0}: Unable to create {1} instances. Has reached max amount? {2}", code,
                        requestedAmount, regulator->HasReachedMaxAmount() ? "True" : "False"));
        return false;
    }
    if (regulator->CreatorsCount() == 0) {
        LogEvent(Format("{0}: Unable to create {1} instances. No valid UnitCreator found!", code,
                        requestedAmount));
        return false;
    }
    // Create counts this copy down for each launched task. If 5 are requested and 2 are left over,
    // createdAmount becomes 3.
    int amount = requestedAmount;
    regulator->Create(amount);
    createdAmount = requestedAmount - amount;
    LogEvent(Format("{0}: Attempting to create {1} instances, successfully launched {2} creation tasks!",
                    code, requestedAmount, createdAmount));
    return true;
}

void NPCUnitCreator::OnActiveUpdate() {
    // Sleep is assumed first and revoked by any regulator that still needs units. Doing this after
    // the loop would erase a wake-up raised by an event during a launch.
    SetActive(false);
    // A launch can raise events that add or retire regulators, which would break iteration over
    // the vector. The codes are therefore copied and each entry is looked up again.
    std::vector<std::string> codes;
    codes.reserve(activeUnitRegulators.size());
    for (const NPCActiveUnitRegulatorData& active : activeUnitRegulators) {
        codes.push_back(active.code);
    }
    for (const std::string& code : codes) {
        NPCActiveUnitRegulatorData* active = Find(code);
        if (!active || !active->instance->Data().CanAutoCreate() || active->instance->HasTargetCount()) {
            continue;
        }
        // Stays awake while the timer runs and also after a failed launch, so the attempt is
        // repeated after the next reload.
        SetActive(true);
        if (active->spawnTimer.ModifiedDecrease()) {
            // Everything needed from the entry is read before the launch, since the entry may have
            // moved or gone when the launch returns.
            active->spawnTimer.Reload(active->instance->Data().SpawnReload());
            NPCUnitRegulator* regulator = active->instance.get();
            int created = 0;
            // Asks for the whole gap: a target of 8 with a count of 5 requests 3, though the
            // regulator's pending limit may let fewer through.
            OnCreateUnitRequestInternal(regulator, regulator->TargetCount() - regulator->Count(), created);
        }
    }
}

// Only wakes the update; going back to sleep is left to OnActiveUpdate.
void NPCUnitCreator::HandleUnitRegulatorAmountUpdated(INPCRegulator& regulator) {
    if (!IsActive() && !regulator.HasTargetCount()) {
        SetActive(true);
    }
}

void NPCUnitCreator::HandleUnitUpgradeGlobal(IUnit* unit, const UpgradeEventArgs<IEntity>& args) {
    if (args.factionID != FactionID()) {
        return;
    }
    // The old regulator goes first. If the upgrade target had the same code, activating it earlier
    // would just return the old regulator.
    if (Engine::Exists(unit)) {
        DestroyActiveRegulator(unit->Code());
    }
    ActivateUnitRegulator(As<IUnit>(args.upgradeElement.target.Get()));
}

void NPCUnitCreator::DestroyActiveRegulator(std::string_view unitCode) {
    const auto found = std::ranges::find(activeUnitRegulators, unitCode, &NPCActiveUnitRegulatorData::code);
    if (found != activeUnitRegulators.end()) {
        // Leaves the list before Disable runs, so a lookup made meanwhile cannot find it. This
        // call may itself come from an event raised by that regulator's launch, which is why the
        // object is parked and not freed.
        std::unique_ptr<NPCUnitRegulator> regulator = std::move(found->instance);
        activeUnitRegulators.erase(found);
        regulator->Disable();
        retiredRegulators.push_back(std::move(regulator));
    }
    LogEvent(Format("{0}: Active regulator destroyed!", unitCode));
}

void NPCUnitCreator::OnDestroyed() {
    // Unsubscribes first, so that an upgrade during teardown cannot activate a new regulator.
    globalEvent->UnitUpgradedGlobal.Unsubscribe(this, &NPCUnitCreator::HandleUnitUpgradeGlobal);
    DestroyAllActiveRegulators();
}

void NPCUnitCreator::DestroyAllActiveRegulators() {
    // The member is emptied before the first Disable, so nothing that a Disable sets off can alter
    // the list being walked.
    for (NPCActiveUnitRegulatorData& active : std::exchange(activeUnitRegulators, {})) {
        active.instance->Disable();
        retiredRegulators.push_back(std::move(active.instance));
    }
    LogEvent("All active regulators destroyed!");
}

void NPCUnitCreator::UpdateActiveLogs() {
    activeLogs.clear();
    for (const NPCActiveUnitRegulatorData& active : activeUnitRegulators) {
        const NPCUnitRegulator& regulator = *active.instance;
        NPCActiveFactionEntityRegulatorLogData log{.templateCode = active.code,
                                                   .curr = regulator.Count(),
                                                   .pending = regulator.CurrPendingAmount(),
                                                   .maxPending = regulator.MaxPendingAmount(),
                                                   .target = regulator.TargetCount(),
                                                   .min = regulator.MinTargetAmount(),
                                                   .max = regulator.MaxTargetAmount(),
                                                   .spawnTimer = active.spawnTimer.CurrValue()};
        for (const IUnitCreator* creator : regulator.Creators()) {
            const IEntity* entity = creator->GetEntity();
            log.creators.push_back(entity ? Format("{0}: {1}", entity->Key(), entity->Code())
                                          : std::string());
        }
        activeLogs.push_back(log.ToString());
    }
}

} // namespace Warloom
