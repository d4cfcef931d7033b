#pragma once

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/entities/contracts/CodeCategoryField.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"

namespace Warloom {

class IBorderObject;
struct DeadEventArgs;
struct ResourceEventArgs;

/// At most `amount` buildings of each code that `codes` names may stand under one centre.
struct BuildingAmount {
    static void Describe(Engine::Class<BuildingAmount>& type);

    std::string name; ///< A label only.
    CodeCategoryField codes;
    int amount = 1;
};

/// The territory of a building centre, once it is built: where its faction may build, the resources in it,
/// which become the faction's, and the buildings placed under it, counted by code against its limits.
class Border : public virtual IBorder {
public:
    static void Describe(Engine::Class<Border>& type);

    void Init(IGameManager& gameMgr, IBuilding& centre) final;
    void Disable() final;

    IBuilding* GetBuilding() const final { return building; }
    bool IsActive() const final { return isActive; }
    int SortingOrder() const final { return sortingOrder; }
    float Size() const final { return size; }
    const std::vector<Ref<IBuilding>>& BuildingsInRange() const final { return buildingsInRange; }
    const std::vector<Ref<IResource>>& ResourcesInRange() const final { return resourcesInRange; }
    const std::vector<Ref<IEntity>>& EntitiesInRange() const final { return entitiesInRange; }
    /// Buildings placed under it by code, over all its activations.
    [[nodiscard]] const OrderedMap<std::string, int>& BuildingTypeTracker() const {
        return buildingTypeTracker;
    }

    bool IsInBorder(Vector3 position) const final;
    bool IsBuildingAllowedInBorder(const IBuilding& candidate) const override;

protected:
    virtual void OnInit() {}
    virtual void OnDisabled() {}
    virtual void OnResourceAdded(IResource& /*resource*/) {}
    virtual void OnResourceRemoved(IResource& /*resource*/) {}
    virtual void OnBuildingAdded(IBuilding& /*placed*/) {}
    virtual void OnBuildingUnregistererd(IBuilding& /*placed*/) {}

private:
    void OfferResource(IResource& resource);
    void ReleaseResource(IResource& resource);
    void HandleResourceDead(IEntity& dead);
    void HandleResourceReleased(IBorder& releaser, const ResourceEventArgs& args);
    void HandleBuildingPlaced(IBuilding& placed);
    void HandleBuildingDead(IEntity& dead);
    void SpawnVisuals();
    void DespawnVisuals();

    float size = 10;
    std::vector<SceneObjectToBorderObjectInput> borderTemplates;
    int maxBuildingsAmount = -1; ///< Negative: no limit.
    std::vector<BuildingAmount> buildingLimits;

    Ref<IBuilding> building;
    bool isActive = false;
    int sortingOrder = 0;
    std::vector<Ref<IBorderObject>> currBorderObjects;
    OrderedMap<std::string, int> buildingTypeTracker;
    std::vector<Ref<IBuilding>> buildingsInRange;
    std::vector<Ref<IResource>> resourcesInRange;
    std::vector<Ref<IEntity>> entitiesInRange;

    IGlobalEventPublisher* globalEvent = nullptr;
    IResourceManager* resourceMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
};

} // namespace Warloom
