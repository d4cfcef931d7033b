/*
 * Declares an entity that is a building and a resource at once. It keeps the building's
 * initialisation visible beside the resource overload, which would otherwise hide it, and ties
 * collection to the state of construction.
 */
#pragma once

#include "warloom/entities/contracts/IResourceBuilding.h"
#include "warloom/entities/kinds/Building.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

/// A building that is collected from once it is built. It falls when its deposit runs out.
class ResourceBuilding final : public Building, public virtual IResourceBuilding {
public:
    static void Describe(Engine::Class<ResourceBuilding>& type);

    using Building::Init;
    /// Refused: it is initialised as a building.
    void Init(IGameManager& newGameMgr, const InitResourceParameters& initParams) override;

    // Both kinds are combined, so code that compares for equality with either single kind will not
    // match this entity.
    EntityType Type() const override { return EntityType::building | EntityType::resource; }
    ResourceTypeInfo* ResourceType() const override { return resourceType; }
    // Workers are turned away during construction, with no separate setting to keep in step.
    bool CanCollect() const override { return IsBuilt(); }
    bool CanCollectOutsideBorder() const override;
    bool CanAutoCollect() const override { return autoCollect; }
    IResourceHealth* GetResourceHealth() const override { return resourceHealth; }
    IResourceWorkerManager* GetResourceWorkerMgr() const override { return resourceWorkerMgr; }
    [[nodiscard]] AudioClipFetcher& CollectionAudio() { return collectionAudio; }

private:
    void FetchComponents() override;
    void OnConstructionComplete() override;
    // Subscribed when construction completes and removed again on the first call.
    void HandleResourceDead(IEntity& entity, const DeadEventArgs& args);

    Ref<ResourceTypeInfo> resourceType;
    bool autoCollect = false;
    AudioClipFetcher collectionAudio;
    // The deposit's health, distinct from the building health that GetBuildingHealth() returns.
    Ref<IResourceHealth> resourceHealth;
    Ref<IResourceWorkerManager> resourceWorkerMgr;
};

} // namespace Warloom
