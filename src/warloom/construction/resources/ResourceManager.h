/*
 * Declares the game-wide resource service, which owns the stock of each faction and knows the
 * types usable on the map. Init must come before the rest, since it supplies the services and
 * makes the subscriptions that fill the containers.
 */
#pragma once

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/resources/FactionSlotResourceManager.h"

namespace Warloom {

class ResourceManager final : public virtual IResourceManager {
public:
    static void Describe(Engine::Class<ResourceManager>& type);

    void Init(IGameManager& manager) override;

    std::vector<IResource*> AllResources() const override;
    // The manager keeps ownership of what it returns; null for an ID that has no stock.
    IFactionSlotResourceManager* FactionResources(int factionID) const override;
    const std::vector<Ref<ResourceTypeInfo>>& MapResourceTypes() const override { return mapResourceTypes; }
    ResourceTypeInfo* TryGetResourceTypeWithKey(std::string_view key) const override;

    bool IsResourceTypeValidInGame(const ResourceInput& input, int factionID) const override;
    bool IsResourceTypeValidInGame(const ResourceTypeInfo* type, int factionID) const override;
    // Asks only whether the map uses the type, whatever the faction.
    bool IsResourceTypeValidInGame(const ResourceTypeInfo* type) const override;
    bool HasResourceTypeReachedLimitCapacity(const ResourceTypeInfo* type, int factionID) const override;

    bool HasResources(const ResourceInput& input, int factionID) const override;
    bool HasResources(Inputs inputs, int factionID) const override;
    bool HasResources(std::span<const ResourceInputRange> inputs, int factionID) const override;

    // The result can be an amount the faction had no room for, so a caller that gives resources
    // should look at it.
    int UpdateResource(int factionID, ResourceInput input, bool add) override;
    void UpdateResource(int factionID, Inputs inputs, bool add) override;
    void SetResource(int factionID, ResourceInput input) override;
    void SetResource(int factionID, Inputs inputs) override;
    void UpdateReserveResources(Inputs inputs, int factionID) override;
    void SetReserveResources(Inputs inputs, int factionID) override;
    void ReleaseResources(Inputs inputs, int factionID) override;

    // Goes through the input manager, while CreateResourceLocal builds the resource at once.
    ErrorMessage CreateResource(IResource& resourceTemplate, Vector3 spawnPosition, Quaternion spawnRotation,
                                const InitResourceParameters& initParams) override;
    IResource* CreateResourceLocal(IResource& resourceTemplate, Vector3 spawnPosition,
                                   Quaternion spawnRotation,
                                   const InitResourceParameters& initParams) override;

private:
    void CreateFactionResources();
    void InitPrePlacedResources();

    // Null when the faction or its handler for the type is missing, without a word in the log.
    [[nodiscard]] IFactionResourceHandler* FindHandler(const ResourceTypeInfo* type, int factionID) const;
    /// As FindHandler, and logs why there is none.
    [[nodiscard]] IFactionResourceHandler* RequireHandler(const ResourceInput& input, int factionID) const;
    // `change` is the handler method to run with the value of each input.
    void ApplyToReserves(Inputs inputs, int factionID,
                         void (IFactionResourceHandler::*change)(ResourceTypeValue)) const;

    Ref<SceneObject> resourcesParent; ///< Holds the resources that stand on the map from the start.
    // May hold empty entries, so a lookup has to test each one before using it.
    std::vector<Ref<ResourceTypeInfo>> mapResourceTypes;

    std::vector<std::unique_ptr<FactionSlotResourceManager>> factionResources; ///< By faction ID.
    // Changed only by the global initiation and death events.
    std::vector<Ref<IResource>> allResources;
    // This and the two services below are null until Init.
    IGameManager* gameMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
