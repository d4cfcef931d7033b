/*
 * Gives each faction slot its starting entities when the service is initialised. Init fetches the
 * unit and building managers, then walks the slots and passes each one that has a faction manager
 * to Serve, together with the options stored under its ID. Serve keeps one option and destroys the
 * scene objects of the others. Entities already standing in the scene are initialised on every
 * instance, while templates are created through the managers on the master alone. The managers
 * have to be fetched before the loop, because Create passes over a template whose manager is null.
 */
#include "warloom/match/factions/InitialFactionEntitiesSpawner.h"

#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

void InitialFactionEntityTemplateOption::Describe(Engine::Class<InitialFactionEntityTemplateOption>& type) {
    // The content key is a C++ keyword, so the member cannot share its name.
    type.Field("template", &InitialFactionEntityTemplateOption::original);
    type.Field("spawnTransform", &InitialFactionEntityTemplateOption::spawnTransform).Required();
}

void InitialFactionEntitiesOption::Describe(Engine::Class<InitialFactionEntitiesOption>& type) {
    type.Field("factionTypes", &InitialFactionEntitiesOption::factionTypes);
    type.Field("npcTypes", &InitialFactionEntitiesOption::npcTypes);
    type.Field("factionEntitiesParent", &InitialFactionEntitiesOption::factionEntitiesParent);
    type.Field("factionEntities", &InitialFactionEntitiesOption::factionEntities);
    type.Field("factionEntityTemplates", &InitialFactionEntitiesOption::factionEntityTemplates);
}

bool InitialFactionEntitiesOption::Fits(const IFactionSlot& slot) const {
    const FactionSlotData& data = slot.Data();
    // The NPC type only counts for a slot with the npc role, so an option limited to certain NPC
    // types can still fit a player's slot. A slot without a faction type passes the faction filter
    // whatever that filter holds.
    return (data.role != FactionSlotRole::npc || npcTypes.IsValidTarget(data.npcType)) &&
           (!data.type || factionTypes.IsValidTarget(data.type));
}

std::vector<Ref<IFactionEntity>> InitialFactionEntitiesOption::GetFactionEntities() const {
    if (!factionEntitiesParent) {
        // An object without a faction entity leaves an empty entry here, and InitFactionEntities
        // then turns down the whole list, not just that entry.
        return WarloomHelper::FromSceneObject<IFactionEntity>(factionEntities);
    }
    const std::vector<IFactionEntity*> found =
        factionEntitiesParent->GetComponentsInChildren<IFactionEntity>();
    return {found.begin(), found.end()};
}

// Clears both the parent and the listed objects, although GetFactionEntities would use only one of
// the two. Templates and their spawn transforms stay.
void InitialFactionEntitiesOption::Destroy() {
    Engine::DestroyNow(factionEntitiesParent.Get());
    // The member is emptied before the first object goes, so the loop runs over a detached list
    // and no entries for destroyed objects remain in the option.
    for (const Ref<SceneObject>& object : std::exchange(factionEntities, {})) {
        Engine::DestroyNow(object.Get());
    }
}

void FactionSlotInitialEntitiesElement::Describe(Engine::Class<FactionSlotInitialEntitiesElement>& type) {
    type.Field("options", &FactionSlotInitialEntitiesElement::options);
}

void InitialFactionEntitiesSpawner::Describe(Engine::Class<InitialFactionEntitiesSpawner>& type) {
    type.Base<Component>();
    type.Field("initialFactionEntities", &InitialFactionEntitiesSpawner::initialFactionEntities);
}

void InitialFactionEntitiesSpawner::Init(IGameManager& gameMgr) {
    unitMgr = gameMgr.GetService<IUnitManager>();
    buildingMgr = gameMgr.GetService<IBuildingManager>();
    for (const IFactionSlot* slot : gameMgr.FactionSlots()) {
        // The entities in the options of such a slot are neither initialised nor destroyed, and no
        // warning is logged.
        if (!slot->FactionMgr()) {
            continue;
        }
        // The slot ID doubles as the index. With two elements, IDs 0 and 1 are served and ID 2
        // ends in the warning.
        if (WarloomHelper::IsValidIndex(slot->ID(), initialFactionEntities)) {
            Serve(*slot, initialFactionEntities[slot->ID()].options);
        } else {
            WarloomHelper::LogWarning(
                Format("[{0}] No initial faction entities defined for faction ID: '{1}'!", ClassName(),
                       slot->ID()),
                this);
        }
    }
}

void InitialFactionEntitiesSpawner::Serve(const IFactionSlot& slot,
                                          std::vector<InitialFactionEntitiesOption>& options) const {
    // With options A, B and C of which B and C fit, A is destroyed, B is used and C is destroyed
    // as well, so list order sets the priority. If none fits, all are destroyed and the slot
    // starts with nothing from here.
    bool isServed = false;
    for (InitialFactionEntitiesOption& option : options) {
        if (isServed || !option.Fits(slot)) {
            option.Destroy();
            continue;
        }
        isServed = true;
        // Stays outside the master check, since the scene's own entities need initialising on each
        // instance.
        WarloomHelper::InitFactionEntities(option.GetFactionEntities(), slot.ID());
        // The other instances get these as commands.
        if (WarloomHelper::IsMasterInstance()) {
            for (const InitialFactionEntityTemplateOption& toCreate : option.factionEntityTemplates) {
                Create(toCreate, slot.ID());
            }
        }
    }
}

void InitialFactionEntitiesSpawner::Create(const InitialFactionEntityTemplateOption& option,
                                           int factionID) const {
    // An incomplete entry is skipped without a message.
    if (!option.original || !option.spawnTransform) {
        return;
    }
    const InitFactionEntityParameters parameters{{.factionID = factionID}, /*giveInitResources=*/true};
    const Vector3 position = option.spawnTransform->Position();
    // Only the position comes from the spawn transform. The rotation is the template's own, so
    // turning the transform has no effect.
    const Quaternion rotation = option.original->Rotation();
    // The unit test comes first, so a template with both components becomes a unit as long as
    // there is a unit manager. A template with neither component creates nothing.
    if (auto* unit = option.original->GetComponent<IUnit>(); unit && unitMgr) {
        unitMgr->CreateUnit(*unit, position, rotation, {parameters});
    } else if (auto* building = option.original->GetComponent<IBuilding>(); building && buildingMgr) {
        buildingMgr->CreatePlacedBuilding(*building, position, rotation, {parameters});
    }
}

} // namespace Warloom
