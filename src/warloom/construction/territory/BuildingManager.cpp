/*
 * Keeps the registry of active borders and free buildings, creates buildings and pools the border
 * visuals. The lists follow global events: borders enter and leave as they are activated and
 * disabled, while free buildings enter once at match start and leave on a faction change or death.
 * A placed building is either requested as an input command or created on the spot, and a
 * placement instance is made from the template registered under its code.
 */
#include "warloom/construction/territory/BuildingManager.h"

#include "warloom/construction/CreationCommand.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void BuildingManager::Describe(Engine::Class<BuildingManager>& type) {
    type.Base<ObjectPoolBase>();
    type.Field("preSpawnedFreeBuildings", &BuildingManager::preSpawnedFreeBuildings);
    type.Field("freeBuildingColor", &BuildingManager::freeBuildingColor);
    type.Field("constructionType", &BuildingManager::constructionType);
}

void BuildingManager::OnObjectPoolInit() {
    inputMgr = gameMgr->GetService<IInputManager>();
    if (gameMgr->ClearDefaultEntities()) {
        // The list is emptied before its objects are destroyed, so the start of the match finds
        // nothing left to initialise.
        for (SceneObject* object : std::exchange(preSpawnedFreeBuildings, {})) {
            Engine::DestroyNow(object);
        }
    }

    matchRoot = gameMgr;
    gameMgr->GameStartRunning.Subscribe(this, &BuildingManager::InitPreSpawnedFreeBuildings);
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    globalEvent->BorderActivatedGlobal.Subscribe(this, [this](IBorder& border) {
        allBorders.emplace_back(&border);
        // Counts activations downwards from 0: after three borders it stands at -3. A disabled
        // border does not give its number back, so a later one cannot meet an order already
        // passed.
        --lastBorderSortingOrder;
    });
    globalEvent->BorderDisabledGlobal.Subscribe(this,
                                                [this](IBorder& border) { std::erase(allBorders, &border); });
    // One handler serves both events. Buildings that are not free are not in the list, and erasing
    // them changes nothing.
    const auto forget = [this](IEntity& entity) { std::erase(freeBuildings, &entity); };
    globalEvent->EntityFactionUpdateStartGlobal.Subscribe(this, forget);
    globalEvent->BuildingDeadGlobal.Subscribe(this, forget);
}

void BuildingManager::OnDisable() {
    // Either publisher may be gone before this object, and its reference then reads as null, so
    // each is tested before it is touched.
    if (IGameManager* root = matchRoot) {
        root->GameStartRunning.UnsubscribeAll(this);
    }
    if (IGlobalEventPublisher* bus = globalEvent) {
        bus->BorderActivatedGlobal.UnsubscribeAll(this);
        bus->BorderDisabledGlobal.UnsubscribeAll(this);
        bus->EntityFactionUpdateStartGlobal.UnsubscribeAll(this);
        bus->BuildingDeadGlobal.UnsubscribeAll(this);
    }
}

void BuildingManager::InitPreSpawnedFreeBuildings() {
    for (const SceneObject* object : preSpawnedFreeBuildings) {
        if (!object) {
            logger->LogError(
                Format("[{0}] The 'Pre Spawned Free Buildings' list has some invalid/unassigned. elements!",
                       ClassName()));
        } else if (auto* building = object->GetComponent<IBuilding>()) {
            // Listed before Init runs, so that whatever Init sets off already finds the building
            // among the free ones. An object without a building component is passed over without
            // an error.
            freeBuildings.emplace_back(building);
            building->Init(*gameMgr, {{{.factionID = WarloomHelper::FREE_FACTION_ID, .free = true}}});
        }
    }
    // One start is enough: a second run would list and initialise the same buildings again.
    gameMgr->GameStartRunning.UnsubscribeAll(this);
}

// Creates nothing itself. The parameters travel as JSON inside the command, and the result tells
// only how the input manager took the request.
ErrorMessage BuildingManager::CreatePlacedBuilding(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                                   Quaternion spawnRotation,
                                                   const InitBuildingParameters& initParams) {
    return inputMgr->SendInput(CreationCommand(InputMode::building, spawnPosition, spawnRotation,
                                               initParams.ToInput().ToJson(), initParams.playerCommand),
                               &buildingTemplate, nullptr);
}

// Creates and initialises the building at once, without going through the input manager.
IBuilding* BuildingManager::CreatePlacedBuildingLocal(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                                      Quaternion spawnRotation,
                                                      const InitBuildingParameters& initParams) {
    IBuilding& building = InstantiateEntity(buildingTemplate, spawnPosition, spawnRotation);
    building.Init(*gameMgr, initParams);
    return &building;
}

IBuilding* BuildingManager::CreatePlacementBuilding(IBuilding* buildingTemplate, Quaternion spawnRotation,
                                                    const InitBuildingParameters& initParams) {
    // Only the code is taken from the template passed in; the instance is made from the one
    // registered under that code. If the lookup fails or yields something other than a building,
    // the caller gets null.
    const std::string code = Engine::Exists(buildingTemplate) ? buildingTemplate->Code() : "";
    IEntity* registered = nullptr;
    if (!inputMgr->TryGetEntityTemplateWithCode(code, registered) || !As<IBuilding>(registered)) {
        logger->LogError(Format("[{0}] Unable to create placement instance for building with code '{1}'!",
                                ClassName(), code));
        return nullptr;
    }
    const float height = gameMgr->GetService<IBuildingPlacement>()->BuildingPositionYOffset();
    // Only the height matters here: the instance starts at x and z of 0. It goes through
    // InitPlacementInstance, not Init as a placed building does.
    IBuilding& instance = InstantiateEntity(*As<IBuilding>(registered), {0, height, 0}, spawnRotation);
    instance.InitPlacementInstance(*gameMgr, initParams);
    return &instance;
}

IBorderObject* BuildingManager::SpawnBorderObject(IBorderObject* objectTemplate,
                                                  const BorderObjectSpawnInput& input) {
    IBorderObject* instance = Spawn(objectTemplate);
    // The pool may yield nothing, and the caller then gets null.
    if (instance) {
        instance->OnSpawn(input);
    }
    return instance;
}

} // namespace Warloom
