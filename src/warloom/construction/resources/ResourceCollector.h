#pragma once

#include "warloom/construction/contracts/CollectableResourceData.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/entities/components/FactionEntityTargetProgressComponent.h"

#include <functional>

namespace Warloom {

class IEntityHealth;
struct DeadEventArgs;
struct HealthUpdateArgs;

enum class ResourceCollectorSearchBehaviour {
    none,
    prioritizeLastResourceType, ///< Look for the nearest resource of the same type.
};

/// Lets a unit gather: it takes a worker slot at a resource, and each step takes health from it. What the
/// resource loses is paid to the faction at once when the resource is collected automatically, and is carried
/// by the unit's drop-off source otherwise. An empty or full resource sends it on to the nearest of its type.
class ResourceCollector final : public FactionEntityTargetProgressComponent<IResource>,
                                public virtual IResourceCollector {
public:
    static void Describe(Engine::Class<ResourceCollector>& type);

    [[nodiscard]] TargetData<IResource> ResourceTarget() const override { return Target(); }
    [[nodiscard]] TargetData<IResource> LastResourceTarget() const override { return LastTarget(); }
    [[nodiscard]] bool IsResourceTypeCollectable(const ResourceTypeInfo* type) const override {
        return DataOf(type) != nullptr;
    }

    bool CanStopOnSetIdleSource(IEntityTargetComponent& idleSource) const override;
    using IEntityTargetComponent::IsTargetValid;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) override;
    /// Full worker slots, when it then looks for another resource of the type.
    [[nodiscard]] bool HandlesRefusal(ErrorMessage errorMessage) const override;
    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override;
    float GetProgressRange() override;
    Vector3 GetProgressCenter() override;

private:
    using Condition = std::function<ErrorMessage(const SetTargetInputData&)>;

    bool CanStopOnNoTarget() const override;
    void OnSetTargetError(const SetTargetInputData& input, ErrorMessage errorMsg) override;
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) override;
    void OnProgressInit() override;
    void OnTargetDisabled() override;
    bool MustStopProgress() override;
    bool CanEnableProgress() override;
    bool CanProgress() override { return IsCollectingAllowed(); }
    bool MustDisableProgress() override;
    void OnProgressStop() override;
    void OnInProgressEnabled() override;
    void OnProgress() override;

    [[nodiscard]] const CollectableResourceData* DataOf(const ResourceTypeInfo* type) const;
    /// The same, to play its sounds.
    [[nodiscard]] CollectableResourceData* DataOf(const ResourceTypeInfo* type) {
        return const_cast<CollectableResourceData*>(std::as_const(*this).DataOf(type));
    }
    [[nodiscard]] IResource* Resource() const { return Target().instance; }
    [[nodiscard]] bool CanAutoCollect() const { return Resource() && Resource()->CanAutoCollect(); }
    [[nodiscard]] DropOffState DropOffStateOf() const;
    /// The resource is paid at once, or the unit is not carrying a load away.
    [[nodiscard]] bool IsCollectingAllowed() const;
    [[nodiscard]] bool IsInRange() { return IsTargetInRange(GetEntity()->Object().Position(), target); }
    [[nodiscard]] bool OccupiedPosition(const IResource& resource, Vector3& position) const;

    void Subscribe(IEntityHealth& health);
    void Unsubscribe();
    void HandleResourceHealthUpdated(IEntity& resource, const HealthUpdateArgs& args);
    void HandleResourceDead(IEntity& resource, const DeadEventArgs& args);
    void TryDropOff();
    /// Looks for the nearest resource around the last request's target that passes `condition` too.
    bool EnableNextAutoSearchCondition(Condition condition, const SetTargetInputData& lastInput);
    [[nodiscard]] static Condition SameTypeAs(const IResource& resource);

    std::vector<CollectableResourceData> collectableResources;
    ResourceCollectorSearchBehaviour onTargetResourceFullSearch =
        ResourceCollectorSearchBehaviour::prioritizeLastResourceType;
    ResourceCollectorSearchBehaviour onTargetResourceDepletedSearch =
        ResourceCollectorSearchBehaviour::prioritizeLastResourceType;

    Ref<IUnit> unit;
    Condition nextResourceCondition; ///< Active while it is set.
    Ref<IEntityHealth> subscribedHealth;
    /// Where it stood when it was last sent on to its slot, until it works again.
    std::optional<Vector3> sentOnFrom;
};

} // namespace Warloom
