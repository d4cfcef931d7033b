/*
 * Holds one regulator per building code for each of the faction's building centres and turns those
 * short of their target into placement requests. Centres enter at start or when their border is
 * activated, and leave when it is disabled. While active, the component runs down a spawn timer
 * for each regulator that still wants buildings; an elapsed timer leads through the checks of
 * limits, creators, requirements and centre to the building placer. An upgrade swaps the
 * regulators of the old code for ones of the new building. Regulators taken out of use are
 * disabled and kept in retiredRegulators.
 */
#include "warloom/opponent/NPCBuildingCreator.h"

#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingCreator.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/opponent/contracts/INPCBuildingConstructor.h"
#include "warloom/opponent/contracts/INPCBuildingPlacer.h"
#include "warloom/opponent/contracts/INPCTerritoryManager.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

void NPCBuildingCreator::Describe(Engine::Class<NPCBuildingCreator>& type) {
    type.Base<NPCComponentBase>();
    type.Field("defaultRegulatorData", &NPCBuildingCreator::defaultRegulatorData);
    type.Field("independentBuildings", &NPCBuildingCreator::independentBuildings);
}

void NPCBuildingCreator::OnPreInit() {
    npcUnitCreator = npcMgr->GetNPCComponent<INPCUnitCreator>();
    npcTerritoryMgr = npcMgr->GetNPCComponent<INPCTerritoryManager>();
    npcBuildingConstructor = npcMgr->GetNPCComponent<INPCBuildingConstructor>();
    npcBuildingPlacer = npcMgr->GetNPCComponent<INPCBuildingPlacer>();
    regulatedBuildingTemplates.clear();
    buildingCenters.clear();
    buildingCenterRegulators.clear();
    isFirstBuildingCenterInitialized = false;
}

void NPCBuildingCreator::OnPostInit() {
    // Centres whose border was activated before the subscription below would otherwise be missed.
    // If such a border raises its event again later, the lookup in AddBuildingCenterRegulator
    // keeps the centre from being added twice.
    for (const Ref<IBuilding>& center : std::vector(factionMgr->BuildingCenters())) {
        if (Engine::Exists(center.Get())) {
            AddBuildingCenterRegulator(*center);
        }
    }
    globalEvent->BorderActivatedGlobal.Subscribe(this, &NPCBuildingCreator::HandleBorderActivated);
    globalEvent->BorderDisabledGlobal.Subscribe(this, &NPCBuildingCreator::HandleBorderDisabled);
    globalEvent->BuildingUpgradedGlobal.Subscribe(this, &NPCBuildingCreator::HandleBuildingUpgraded);
}

IBuilding* NPCBuildingCreator::FirstBuildingCenter() const {
    return buildingCenters.empty() ? nullptr : buildingCenters.front().Get();
}

std::vector<const NPCBuildingRegulator*> NPCBuildingCreator::Regulators() const {
    std::vector<const NPCBuildingRegulator*> regulators;
    for (const auto& record : buildingCenterRegulators) {
        for (const auto& active : record->activeBuildingRegulators) {
            regulators.push_back(active->instance.get());
        }
    }
    return regulators;
}

// A null centre matches no record, not even one whose own centre reference has become null, so
// lookups with a null centre simply find nothing.
NPCBuildingCreator::NPCBuildingCenterRegulatorData*
NPCBuildingCreator::FindCenter(const IBuilding* buildingCenter) const {
    const auto found = std::ranges::find_if(buildingCenterRegulators, [buildingCenter](const auto& record) {
        return buildingCenter && record->buildingCenter.Get() == buildingCenter;
    });
    return found == buildingCenterRegulators.end() ? nullptr : found->get();
}

NPCBuildingCreator::NPCActiveBuildingRegulatorData*
NPCBuildingCreator::Find(std::string_view buildingCode, const IBuilding* buildingCenter) const {
    const NPCBuildingCenterRegulatorData* record = FindCenter(buildingCenter);
    if (!record) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(record->activeBuildingRegulators,
                             [buildingCode](const auto& active) { return active->code == buildingCode; });
    return found == record->activeBuildingRegulators.end() ? nullptr : found->get();
}

void NPCBuildingCreator::AddBuildingCenterRegulator(IBuilding& buildingCenter) {
    if (FindCenter(&buildingCenter)) {
        return;
    }
    buildingCenters.emplace_back(&buildingCenter);
    // The record has to be in the list before any regulator is activated, because
    // ActivateBuildingRegulator looks the centre up there and refuses one it does not find.
    auto& record = buildingCenterRegulators.emplace_back(std::make_unique<NPCBuildingCenterRegulatorData>());
    record->buildingCenter = &buildingCenter;
    LogEvent(Format("{0}: Activated building center regulator. First building center? {1}",
                    buildingCenter.Code(), isFirstBuildingCenterInitialized ? "False" : "True"));
    // Later centres receive every template regulated so far, including those that other components
    // activated, and not just the independent buildings. The flag stays set when centres are lost,
    // so a centre gained after the last one fell also takes this branch and the event below is not
    // raised again.
    if (isFirstBuildingCenterInitialized) {
        for (const Ref<IBuilding>& buildingTemplate : std::vector(regulatedBuildingTemplates)) {
            ActivateBuildingRegulator(buildingTemplate.Get(), &buildingCenter);
        }
        return;
    }
    for (const Ref<SceneObject>& element : std::vector(independentBuildings)) {
        // An unassigned element is passed on as none, which the activation reports.
        ActivateBuildingRegulator(element ? element->GetComponent<IBuilding>() : nullptr, &buildingCenter);
    }
    // By now the centre is registered and the independent buildings have been processed, so a
    // subscriber can activate further regulators on it. Their templates join
    // regulatedBuildingTemplates and so reach later centres too.
    FirstBuildingCenterInitialized.Raise(*this);
    isFirstBuildingCenterInitialized = true;
}

// Returns the regulator for this code at this centre, creating it if needed, or null for an
// invalid template, an unregistered centre or missing data. Data chosen by the template's own
// input for the faction type and NPC type comes before defaultRegulatorData.
NPCBuildingRegulator* NPCBuildingCreator::ActivateBuildingRegulator(IBuilding* buildingTemplate,
                                                                    IBuilding* buildingCenter) {
    if (!WarloomHelper::IsValid(buildingTemplate)) {
        ReportConfiguration("Can not activate a regulator for an invalid building prefab! Check the "
                            "'Independent Buildings' list "
                            "for unassigned elements or any other building input field in other NPC "
                            "components or provide a valid "
                            "building if you are calling the activation method from an external component.");
        return nullptr;
    }
    NPCBuildingCenterRegulatorData* record = FindCenter(buildingCenter);
    if (!record) {
        ReportConfiguration(
            "The provided building center has not been registered as a valid building center for "
            "this NPC faction!");
        return nullptr;
    }
    const std::string code = buildingTemplate->Code();
    const auto* input = buildingTemplate->GetComponent<NPCBuildingRegulatorDataInput>();
    NPCBuildingRegulatorData* data =
        input ? input->GetFiltered(factionSlot->Data().type, npcMgr->Type()) : nullptr;
    if (!data) {
        data = defaultRegulatorData;
    }
    const bool isDefault = data && data == defaultRegulatorData.Get();
    if (!data) {
        LogEvent(Format("{0}: Unable to find a valid regulator for building.", code));
        return nullptr;
    }
    // Activating the same code twice at one centre returns the regulator already there, which
    // keeps its data and timer. This keeps codes unique within a record, which the lookups and
    // DestroyActiveRegulator rely on.
    if (NPCActiveBuildingRegulatorData* active = Find(code, buildingCenter)) {
        LogEvent(Format("{0}: A valid active regulator already exists!", code));
        return active->instance.get();
    }
    auto regulator =
        std::make_unique<NPCBuildingRegulator>(*data, *buildingTemplate, *gameMgr, *npcMgr, buildingCenter);
    NPCBuildingRegulator* created = regulator.get();
    regulator->AmountUpdated.Subscribe(this, &NPCBuildingCreator::HandleBuildingRegulatorAmountUpdated);
    // The creation delay counts only towards the first wait. With a spawn reload of 10 and a delay
    // of 30, the first request comes after 40 and later ones after 10 each, as OnActiveUpdate
    // reloads without the delay.
    auto active = std::make_unique<NPCActiveBuildingRegulatorData>(
        code, std::move(regulator), TimeModifiedTimer(data->SpawnReload() + data->CreationDelayTime()));
    record->activeBuildingRegulators.push_back(std::move(active));
    // This list is what later centres are given, so a template is added once however many centres
    // regulate it.
    if (std::find(regulatedBuildingTemplates.begin(), regulatedBuildingTemplates.end(), buildingTemplate) ==
        regulatedBuildingTemplates.end()) {
        regulatedBuildingTemplates.emplace_back(buildingTemplate);
    }
    SetActive(true);
    LogEvent(Format("{0}: Created and activated a regulator for building. Active Border: {1}. Using default "
                    "regulator data? {2}",
                    code, buildingCenter->Object().Name(), isDefault ? "True" : "False"));
    return created;
}

NPCBuildingRegulator* NPCBuildingCreator::GetBuildingRegulator(std::string_view buildingCode,
                                                               const IBuilding* buildingCenter) const {
    const NPCActiveBuildingRegulatorData* active = Find(buildingCode, buildingCenter);
    return active ? active->instance.get() : nullptr;
}

// Centres are tried in order of registration and a regulator at its maximum is passed over. With
// two centres, the first full for this code, the second one's regulator is returned; null means
// that none can take another building.
NPCBuildingRegulator*
NPCBuildingCreator::GetCreatableBuildingRegulatorFirst(std::string_view buildingCode,
                                                       bool creatableOnDemandOnly) const {
    for (const Ref<IBuilding>& center : buildingCenters) {
        NPCBuildingRegulator* regulator = GetBuildingRegulator(buildingCode, center.Get());
        if (regulator && (!creatableOnDemandOnly || regulator->Data().CanCreateOnDemand()) &&
            !regulator->HasReachedMaxAmount()) {
            return regulator;
        }
    }
    return nullptr;
}

// Wakes the component when a regulator falls short of its target. Whether the regulator may create
// by itself is not asked here: if it may not, the next update finds no work and switches the
// component off again.
void NPCBuildingCreator::HandleBuildingRegulatorAmountUpdated(INPCRegulator& regulator) {
    if (!IsActive() && !regulator.HasTargetCount()) {
        SetActive(true);
    }
}

// The component is switched off first and on again by any regulator that still has work, so it
// goes to sleep by itself once all automatic regulators have their target count.
void NPCBuildingCreator::OnActiveUpdate() {
    SetActive(false);
    // Requests raise events that come back here: walk a snapshot, and look each regulator up again.
    std::vector<std::pair<Ref<IBuilding>, std::string>> regulated;
    for (const auto& record : buildingCenterRegulators) {
        for (const auto& active : record->activeBuildingRegulators) {
            regulated.emplace_back(record->buildingCenter, active->code);
        }
    }
    for (const auto& [center, code] : regulated) {
        NPCActiveBuildingRegulatorData* active = Find(code, center.Get());
        // A regulator that has its target count does not run its timer down. The remaining time is
        // kept and continues when the count falls short again.
        if (!active || !active->instance->Data().CanAutoCreate() || active->instance->HasTargetCount()) {
            continue;
        }
        SetActive(true);
        // The timer is reloaded before the request for two reasons: a refused request waits a full
        // period like a successful one, and the request may raise events that retire this
        // regulator, after which its entry must not be touched.
        if (active->spawnTimer.ModifiedDecrease()) {
            active->spawnTimer.Reload(active->instance->Data().SpawnReload());
            OnCreateBuildingRequestInternal(active->instance.get(), center.Get());
        }
    }
}

// The regulator is chosen by code over all centres, while the centre passed in only says where to
// place. The two need not belong together, and a null centre leaves the choice to
// FindBuildingCenter.
bool NPCBuildingCreator::OnCreateBuildingRequest(std::string_view buildingCode, IBuilding* buildingCenter) {
    NPCBuildingRegulator* regulator = GetCreatableBuildingRegulatorFirst(buildingCode, true);
    if (!regulator) {
        LogEvent(Format("{0}: Unable to create instance. No valid regulator found!", buildingCode));
        return false;
    }
    return OnCreateBuildingRequestInternal(regulator, buildingCenter);
}

// The checks run in order and the first that fails logs its reason and ends the request without
// side effects on the placer. A true result means that the checks passed, not that a building
// stands: the placement may still wait in the placer's queue.
bool NPCBuildingCreator::OnCreateBuildingRequestInternal(NPCBuildingRegulator* regulator,
                                                         IBuilding* buildingCenter) {
    if (!Engine::Exists(regulator) || !regulator->Template()) {
        return false;
    }
    const IBuilding& buildingTemplate = *regulator->Template();
    const std::string code = buildingTemplate.Code();
    if (regulator->HasReachedMaxAmount()) {
        LogEvent(Format("{0}: Unable to create instance. Has reached max amount? {1}", code, "True"));
        return false;
    }
    const std::vector<std::string>* creatorCodes =
        npcBuildingConstructor ? npcBuildingConstructor->GetBuildingCreatorCodes(code) : nullptr;
    if (!creatorCodes || creatorCodes->empty()) {
        LogEvent(Format(
            "{0}: Can not find valid building creator types for the building prefab to start placing it!",
            code));
        return false;
    }
    if (!WarloomHelper::TestFactionEntityRequirements(regulator->Data().FactionEntityRequirements(),
                                                      factionMgr)) {
        LogEvent(Format("{0}: Unable to fullfill faction entity requirements!", code));
        return false;
    }
    // The codes are copied because creatorCodes points into the constructor's map, which changes
    // when a new creator registers.
    BuildingCreationTask* task = FindCreationTask(std::vector(*creatorCodes), code);
    if (!task) {
        LogEvent(Format("{0}: No valid building creation task has been found!", code));
        return false;
    }
    // A centre supplied by the caller is taken as it is. Only the fallback asks whether the border
    // allows this building.
    IBuilding* center =
        Engine::Exists(buildingCenter) ? buildingCenter : FindBuildingCenter(buildingTemplate);
    if (!center) {
        LogEvent(Format("{0}: Attempting to start placement but no valid building center is found!", code));
        return false;
    }
    const NPCBuildingRegulatorData& data = regulator->Data();
    if (data.ForcePlaceAround() && data.AllPlaceAroundData().empty()) {
        LogEvent(Format(
            "{0}: Attempting to start placement with place around parameters forced but no place around "
            "data has been defined in the regulator!",
            code));
        return false;
    }
    // Each request owns its rules: a queued placement reads them only once it heads the queue.
    std::vector<BuildingPlaceAroundData> placeAround = data.AllPlaceAroundData();
    // Forced placement adds one more rule after the configured ones, which ties the building to
    // the centre's surroundings. A border size of 20 gives a range of 0 to 20 around an entity
    // with the centre's code; without a border the range is 0 to 0.
    if (data.ForcePlaceAround()) {
        BuildingPlaceAroundData& around = placeAround.emplace_back();
        around.entityType.codes = {center->Code()};
        const IBorder* border = center->BorderComponent();
        around.range = FloatRange(0, border ? border->Size() : 0);
    }
    LogEvent(Format("{0}: Sending building placement request", code));
    if (npcBuildingPlacer) {
        npcBuildingPlacer->OnBuildingPlacementRequest(*task, center, placeAround, data.CanRotate());
    }
    return true;
}

BuildingCreationTask* NPCBuildingCreator::FindCreationTask(std::string_view buildingCode) {
    const std::string code(buildingCode);
    const std::vector<std::string>* creatorCodes =
        npcBuildingConstructor ? npcBuildingConstructor->GetBuildingCreatorCodes(code) : nullptr;
    return creatorCodes ? FindCreationTask(std::vector(*creatorCodes), code) : nullptr;
}

/// The first task, of the first creator of those codes that the faction has, that creates this code.
BuildingCreationTask* NPCBuildingCreator::FindCreationTask(const std::vector<std::string>& creatorCodes,
                                                           const std::string& code) {
    // Creator codes are tried in the order in which the constructor registered them. For each
    // code, only the first living entity that has a building creator is examined; if its tasks do
    // not include the building, the search moves on to the next code, not to another entity of the
    // same one.
    for (const std::string& creatorCode : creatorCodes) {
        const IBuildingCreator* creator = nullptr;
        for (const auto& entity : factionMgr->GetFactionEntitiesListByCode(creatorCode)) {
            if (Engine::Exists(entity.Get()) && Engine::Exists(entity->GetBuildingCreator())) {
                creator = entity->GetBuildingCreator();
                break;
            }
        }
        if (!creator) {
            continue;
        }
        for (BuildingCreationTask* candidate : creator->CreationTasks()) {
            if (candidate && candidate->TargetObject() && candidate->TargetObject()->Code() == code) {
                return candidate;
            }
        }
    }
    return nullptr;
}

/// The first of the faction's building centres whose border allows the building.
IBuilding* NPCBuildingCreator::FindBuildingCenter(const IBuilding& buildingTemplate) {
    // The walk follows the faction manager's list, not buildingCenters, and a centre without a
    // border is passed over.
    for (const Ref<IBuilding>& candidate : factionMgr->BuildingCenters()) {
        const IBorder* border = Engine::Exists(candidate.Get()) ? candidate->BorderComponent() : nullptr;
        if (border && border->IsBuildingAllowedInBorder(buildingTemplate)) {
            return candidate.Get();
        }
    }
    return nullptr;
}

void NPCBuildingCreator::HandleBorderActivated(IBorder& border) {
    if (IBuilding* building = border.GetBuilding(); WarloomHelper::IsSameFaction(building, FactionID())) {
        AddBuildingCenterRegulator(*building);
    }
}

void NPCBuildingCreator::HandleBorderDisabled(IBorder& border) {
    if (IBuilding* building = border.GetBuilding(); WarloomHelper::IsSameFaction(building, FactionID())) {
        DestroyBuildingCenterRegulator(*building);
    }
}

// Unsubscribing comes first, so nothing that Disable raises can wake this component. The regulator
// is moved and not deleted because callers may still hold the plain pointers handed out by the
// methods above. Its entry is left with a null instance, so the entry must already be out of the
// lists or be cleared right after.
void NPCBuildingCreator::Retire(NPCActiveBuildingRegulatorData& active) {
    active.instance->AmountUpdated.Unsubscribe(this,
                                               &NPCBuildingCreator::HandleBuildingRegulatorAmountUpdated);
    active.instance->Disable();
    retiredRegulators.push_back(std::move(active.instance));
}

void NPCBuildingCreator::DestroyBuildingCenterRegulator(IBuilding& buildingCenter) {
    const auto found = std::ranges::find_if(buildingCenterRegulators, [&](const auto& record) {
        return record->buildingCenter.Get() == &buildingCenter;
    });
    if (found == buildingCenterRegulators.end()) {
        return;
    }
    // The record leaves both lists before its regulators are retired, so a lookup made in the
    // meantime no longer finds this centre. The regulated templates stay, ready for the next
    // centre.
    const std::unique_ptr<NPCBuildingCenterRegulatorData> record = std::move(*found);
    buildingCenterRegulators.erase(found);
    std::erase(buildingCenters, &buildingCenter);
    for (const auto& active : record->activeBuildingRegulators) {
        Retire(*active);
    }
    LogEvent(Format("{0}: Destroyed building center regulator.", buildingCenter.Code()));
}

// Removes the code from every centre. Its template is dropped as well, along with any that no
// longer exist, since otherwise the next centre to be added would start regulating the old
// building again.
void NPCBuildingCreator::DestroyActiveRegulator(std::string_view buildingCode) {
    std::erase_if(regulatedBuildingTemplates, [buildingCode](const Ref<IBuilding>& buildingTemplate) {
        return !buildingTemplate || buildingTemplate->Code() == buildingCode;
    });
    for (const auto& record : buildingCenterRegulators) {
        auto& list = record->activeBuildingRegulators;
        const auto found = std::ranges::find_if(
            list, [buildingCode](const auto& active) { return active->code == buildingCode; });
        if (found == list.end()) {
            continue;
        }
        const std::unique_ptr<NPCActiveBuildingRegulatorData> active = std::move(*found);
        list.erase(found);
        Retire(*active);
        LogEvent(Format("{0}: Building regulator destroyed!", buildingCode));
    }
}

// The old code is removed before the new building is activated: if both had the same code, the
// activation would find the old regulator and keep it. Without a living old building only the
// activation takes place. The centres are copied because activation can lead to events that change
// the list.
void NPCBuildingCreator::HandleBuildingUpgraded(IBuilding* building, const UpgradeEventArgs<IEntity>& args) {
    if (args.factionID != FactionID()) {
        return;
    }
    if (Engine::Exists(building)) {
        DestroyActiveRegulator(building->Code());
    }
    auto* target = As<IBuilding>(args.upgradeElement.target.Get());
    for (const Ref<IBuilding>& center : std::vector(buildingCenters)) {
        ActivateBuildingRegulator(target, center.Get());
    }
}

void NPCBuildingCreator::OnDestroyed() {
    globalEvent->BorderActivatedGlobal.Unsubscribe(this, &NPCBuildingCreator::HandleBorderActivated);
    globalEvent->BorderDisabledGlobal.Unsubscribe(this, &NPCBuildingCreator::HandleBorderDisabled);
    globalEvent->BuildingUpgradedGlobal.Unsubscribe(this, &NPCBuildingCreator::HandleBuildingUpgraded);
    // Retire leaves null instances behind in these records, so the lists are cleared straight
    // after the walk, before anything can read them.
    for (const auto& record : buildingCenterRegulators) {
        for (const auto& active : record->activeBuildingRegulators) {
            Retire(*active);
        }
    }
    buildingCenters.clear();
    buildingCenterRegulators.clear();
    LogEvent("All active building regulators destroyed!");
}

// Gives one entry for each pair of centre and code. A code without known creators is shown with an
// empty list, and a centre that no longer exists with an empty name.
void NPCBuildingCreator::UpdateActiveLogs() {
    activeLogs.clear();
    for (const auto& record : buildingCenterRegulators) {
        for (const auto& active : record->activeBuildingRegulators) {
            const NPCBuildingRegulator& regulator = *active->instance;
            const std::vector<std::string>* creators =
                npcBuildingConstructor ? npcBuildingConstructor->GetBuildingCreatorCodes(active->code)
                                       : nullptr;
            activeLogs.push_back(
                Format("{0} / {1}",
                       Engine::Exists(record->buildingCenter.Get()) ? record->buildingCenter->Code() : "",
                       NPCActiveFactionEntityRegulatorLogData{
                           active->code, regulator.Count(), regulator.CurrPendingAmount(),
                           regulator.MaxPendingAmount(), regulator.TargetCount(), regulator.MinTargetAmount(),
                           regulator.MaxTargetAmount(), creators ? *creators : std::vector<std::string>(),
                           active->spawnTimer.CurrValue()}
                           .ToString()));
        }
    }
}

} // namespace Warloom
