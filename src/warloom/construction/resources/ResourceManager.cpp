/*
 * Keeps one stock of resources for each faction slot and a list of the resources on the map. Init
 * wires it to the game: the stocks are created when the game is built, pre-placed resources are
 * initialized when it starts running, and the list follows global events. Queries and changes look
 * up the handler of a faction and a type, and those that use RequireHandler log why a lookup
 * failed. HasResources only answers; paying is a separate UpdateResource call, so callers test
 * first and charge afterwards, as ResourceGenerator::Generate does.
 */
#include "warloom/construction/resources/ResourceManager.h"

#include "warloom/construction/CreationCommand.h"
#include "warloom/construction/contracts/ResourceInputRange.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/resources/ModifiableResourceTypeValue.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

void ResourceManager::Describe(Engine::Class<ResourceManager>& type) {
    type.Field("resourcesParent", &ResourceManager::resourcesParent);
    type.Field("mapResourceTypes", &ResourceManager::mapResourceTypes);
}

void ResourceManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    inputMgr = manager.GetService<IInputManager>();
    logger = manager.GetService<IGameLoggingService>();
    logger->RequireValid(mapResourceTypes,
                         Format("[{0}] Some of the defined entries in the 'Map Resources' field are not "
                                "valid! The invalid ones will not be used in this game!",
                                ClassName()),
                         nullptr, LoggingType::warning);

    // The stocks do not exist until GameBuilt is raised; up to then FactionResources returns null
    // for every ID.
    manager.GameBuilt.Subscribe(this, &ResourceManager::CreateFactionResources);
    manager.GameStartRunning.Subscribe(this, &ResourceManager::InitPrePlacedResources);
    IGlobalEventPublisher& globalEvent = *manager.GetService<IGlobalEventPublisher>();
    globalEvent.ResourceInitiatedGlobal.Subscribe(
        this, [this](IResource& resource) { allResources.emplace_back(&resource); });
    globalEvent.ResourceDeadGlobal.Subscribe(this, [this](IResource& resource) {
        if (const auto listed = std::ranges::find(allResources, Ref<IResource>(&resource));
            listed != allResources.end()) {
            allResources.erase(listed);
        }
    });
}

void ResourceManager::CreateFactionResources() {
    std::span<const ResourceTypeInput> initialResources;
    if (const IGameBuilder* builder = gameMgr->CurrBuilder()) {
        initialResources = builder->Data().initialResources;
    }
    // The position in `factionResources` serves as the faction ID in FactionResources, so the
    // slots must come in ID order. Without a builder the span of initial resources stays empty.
    for (IFactionSlot* slot : gameMgr->FactionSlots()) {
        factionResources.push_back(std::make_unique<FactionSlotResourceManager>(
            *slot, *gameMgr, 1.0F, mapResourceTypes, initialResources));
    }
}

void ResourceManager::InitPrePlacedResources() {
    if (!resourcesParent) {
        return;
    }
    for (IResource* resource :
         resourcesParent->GetComponentsInChildren<IResource>(Engine::Inactive::include)) {
        // When default entities are to be cleared, the objects go at once and never reach Init.
        // Otherwise they start in the free faction, which is what lets a Border claim them for its
        // own.
        if (gameMgr->ClearDefaultEntities()) {
            Engine::DestroyNow(&resource->Object());
        } else {
            resource->Init(*gameMgr, {{.factionID = WarloomHelper::FREE_FACTION_ID, .free = true}});
        }
    }
}

std::vector<IResource*> ResourceManager::AllResources() const {
    return WarloomHelper::Present(allResources);
}

IFactionSlotResourceManager* ResourceManager::FactionResources(int factionID) const {
    // An ID outside the list gives null rather than an error, so callers must test for it.
    return WarloomHelper::IsValidIndex(factionID, factionResources) ? factionResources[factionID].get()
                                                                    : nullptr;
}

ResourceTypeInfo* ResourceManager::TryGetResourceTypeWithKey(std::string_view key) const {
    const auto found =
        std::ranges::find_if(mapResourceTypes, [&](const auto& type) { return type && type->Key() == key; });
    return found != mapResourceTypes.end() ? found->Get() : nullptr;
}

IFactionResourceHandler* ResourceManager::FindHandler(const ResourceTypeInfo* type, int factionID) const {
    const IFactionSlotResourceManager* faction = FactionResources(factionID);
    return faction ? faction->FindHandler(type) : nullptr;
}

IFactionResourceHandler* ResourceManager::RequireHandler(const ResourceInput& input, int factionID) const {
    if (IFactionResourceHandler* handler = FindHandler(input.type, factionID)) {
        return handler;
    }
    // The causes are told apart in this order: no such faction, no type given, type not used on
    // this map. The last message reads the type's key, which the test before it has made sure
    // exists.
    if (!FactionResources(factionID)) {
        logger->LogError(Format("[{0}] Faction ID '{1}' does not have a resources manager defined. Are you "
                                "sure this is a valid faction?",
                                ClassName(), factionID));
    } else if (!input.type) {
        logger->LogError(
            Format("[{0}] Attempting to update faction ID '{1}' resources with an invalid resource type!",
                   ClassName(), factionID));
    } else {
        logger->LogError(Format("[{0}] Resource '{1}' is not defined in the 'mapResources' array (not "
                                "recognized as a usable resource in this map)!",
                                ClassName(), input.type->Key()));
    }
    return nullptr;
}

// Logs on failure, through RequireHandler; the overloads that take a type pointer answer silently.
bool ResourceManager::IsResourceTypeValidInGame(const ResourceInput& input, int factionID) const {
    return RequireHandler(input, factionID) != nullptr;
}

bool ResourceManager::IsResourceTypeValidInGame(const ResourceTypeInfo* type, int factionID) const {
    return FindHandler(type, factionID) != nullptr;
}

bool ResourceManager::IsResourceTypeValidInGame(const ResourceTypeInfo* type) const {
    return type && WarloomHelper::IndexOf(mapResourceTypes, type) >= 0;
}

bool ResourceManager::HasResourceTypeReachedLimitCapacity(const ResourceTypeInfo* type, int factionID) const {
    const IFactionResourceHandler* handler = FindHandler(type, factionID);
    return handler && type->HasCapacityOfType(ResourceCapacityType::simpleLimit) &&
           handler->FreeAmount() == 0;
}

bool ResourceManager::HasResources(const ResourceInput& input, int factionID) const {
    const IFactionResourceHandler* handler = RequireHandler(input, factionID);
    // The capacity asked for is tested first, for slot-based and other types alike.
    if (!handler || handler->Capacity() < input.value.capacity) {
        return false;
    }
    // For slots the question is how much room is free: 8 free with 3 reserved leaves 5, so a
    // request for 5 passes and one for 6 fails.
    if (input.type->HasCapacityOfType(ResourceCapacityType::slotBased)) {
        return AddAmounts(handler->FreeAmount(), -handler->ReservedCapacity()) >= input.value.amount;
    }
    // Other types are paid from the stock, scaled by the faction's need ratio: 50 at a ratio of 2
    // needs 100, and a stock of 130 with 40 reserved offers only 90, so the answer is no.
    const float needed =
        FactionResources(factionID)->ResourceNeedRatio() * static_cast<float>(input.value.amount);
    return needed <= static_cast<float>(handler->Amount() - handler->ReservedAmount());
}

// Each input is held against the same stock by itself, without adding up entries of one type. An
// empty list passes.
bool ResourceManager::HasResources(Inputs inputs, int factionID) const {
    return std::ranges::all_of(inputs,
                               [&](const ResourceInput& input) { return HasResources(input, factionID); });
}

// Tests one Draw of each range and stops at the first that fails. The drawn input is not handed
// back to the caller.
bool ResourceManager::HasResources(std::span<const ResourceInputRange> inputs, int factionID) const {
    return std::ranges::all_of(
        inputs, [&](const ResourceInputRange& range) { return HasResources(range.Draw(), factionID); });
}

// Adds or takes one input; taking 30 becomes a change of -30. Returns what the handler reports,
// which ResourceGenerator::Collect reads as the part that found no room, and 0 when there is no
// handler or the input is non-consumable. Whether the faction can pay is not tested here.
int ResourceManager::UpdateResource(int factionID, ResourceInput input, bool add) {
    const ResourceTypeValue change = add ? input.value : Negated(input.value);
    const bool isLocal = factionID == gameMgr->LocalFactionSlotID();
    // Ahead of the test: the free faction has no stock, yet its awards are the arena enemy's income.
    if (!isLocal && input.type) {
        gameMgr->Host().OnOtherFactionResourceChange(input.type->GetItemType(), change.amount);
    }
    IFactionResourceHandler* handler = RequireHandler(input, factionID);
    // A non-consumable input is a mere requirement: HasResources tests it, but the stock is left
    // as it is.
    if (!handler || input.nonConsumable) {
        return 0;
    }
    // Unlike the other factions, the local one is reported only once a handler is found, and not
    // for a type whose item type is the default value.
    if (isLocal && input.type->GetItemType() != ItemType{}) {
        gameMgr->Host().OnLocalFactionResourceChange(input.type->GetItemType(), change.amount);
    }
    return handler->UpdateAmount(change);
}

// What each single update returns is dropped here; a caller that needs it must update one input at
// a time.
void ResourceManager::UpdateResource(int factionID, Inputs inputs, bool add) {
    for (const ResourceInput& input : inputs) {
        UpdateResource(factionID, input, add);
    }
}

// Does not notify the host, as UpdateResource does.
void ResourceManager::SetResource(int factionID, ResourceInput input) {
    if (IFactionResourceHandler* handler = RequireHandler(input, factionID);
        handler && !input.nonConsumable) {
        handler->SetAmount(input.value);
    }
}

void ResourceManager::SetResource(int factionID, Inputs inputs) {
    for (const ResourceInput& input : inputs) {
        SetResource(factionID, input);
    }
}

// Shared loop of the three reserve methods, which differ only in the handler method they pass. An
// input without a handler is logged and skipped, and the others still take effect. HasResources
// subtracts what is reserved, so reserving narrows what later requests can get.
void ResourceManager::ApplyToReserves(Inputs inputs, int factionID,
                                      void (IFactionResourceHandler::*change)(ResourceTypeValue)) const {
    for (const ResourceInput& input : inputs) {
        if (IFactionResourceHandler* handler = RequireHandler(input, factionID)) {
            (handler->*change)(input.value);
        }
    }
}

void ResourceManager::UpdateReserveResources(Inputs inputs, int factionID) {
    ApplyToReserves(inputs, factionID, &IFactionResourceHandler::ReserveAmount);
}

void ResourceManager::SetReserveResources(Inputs inputs, int factionID) {
    ApplyToReserves(inputs, factionID, &IFactionResourceHandler::SetReserveAmount);
}

void ResourceManager::ReleaseResources(Inputs inputs, int factionID) {
    ApplyToReserves(inputs, factionID, &IFactionResourceHandler::ReleaseAmount);
}

// Sends the request as an input command with the parameters as JSON, so the caller gets an error
// code and not the resource.
ErrorMessage ResourceManager::CreateResource(IResource& resourceTemplate, Vector3 spawnPosition,
                                             Quaternion spawnRotation,
                                             const InitResourceParameters& initParams) {
    return inputMgr->SendInput(
        CreationCommand(InputMode::resource, spawnPosition, spawnRotation, initParams.ToInput().ToJson()),
        &resourceTemplate, nullptr);
}

// The new resource is not listed here; it enters `allResources` through the initiation event that
// Init subscribed to.
IResource* ResourceManager::CreateResourceLocal(IResource& resourceTemplate, Vector3 spawnPosition,
                                                Quaternion spawnRotation,
                                                const InitResourceParameters& initParams) {
    IResource& resource = InstantiateEntity(resourceTemplate, spawnPosition, spawnRotation);
    resource.Init(*gameMgr, initParams);
    return &resource;
}

} // namespace Warloom
