#pragma once

#include "warloom/match/utilities/Range.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Warloom {

class IBorder;
class INPCCapacityResourceManager;
class INPCResourceCollector;
class IResourceManager;
struct ResourceEventArgs;

/// The resources in the territory of one building centre: those that the opponent exploits, and reserves that
/// replace an exploited one when it runs empty.
class NPCBorderResourceTracker final : public Engine::Tracked {
public:
    [[nodiscard]] std::vector<IResource*> IdleResources() const { return Plain(idleResources); }
    [[nodiscard]] std::vector<IResource*> ExploitedResources() const { return Plain(exploitedResources); }

    /// Whether it became exploited, which it does when `exploitChance` is at least a draw from 0 to 1.
    bool Add(IResource* resource, float exploitChance);
    void Remove(IResource* resource);
    /// Moves the first idle resource of the empty one's type to the exploited ones.
    bool AttemptReplaceResource(const IResource* emptyResource, IResource*& replacement);
    [[nodiscard]] IResource* GetIdleResourceOfType(const ResourceTypeInfo* type) const;
    /// Forgets every resource, and ends its subscriptions to them.
    void Clear();

private:
    static std::vector<IResource*> Plain(const std::vector<Ref<IResource>>& resources);
    void HandleResourceDead(IEntity& resource);

    std::vector<Ref<IResource>> idleResources;
    std::vector<Ref<IResource>> exploitedResources;
};

/// Watches the resources in the opponent's territories and hands the exploited ones to the collector; answers
/// a missing capacity resource by asking the capacity managers for more.
class NPCResourceManager final : public NPCComponentBase, public virtual INPCResourceManager {
public:
    static void Describe(Engine::Class<NPCResourceManager>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCResourceManager); }
    bool OnIncreaseMissingResourceRequest(std::span<const ResourceInput> requiredResources) override;

    /// Null for a centre without a tracker.
    [[nodiscard]] NPCBorderResourceTracker* FindTracker(const IBuilding* center) const;

private:
    struct CenterTracker {
        Ref<IBuilding> center;
        std::unique_ptr<NPCBorderResourceTracker> tracker;
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void UpdateActiveLogs() override;

    void AddBorderResource(IBuilding& center, IResource* resource);
    bool RemoveBorderResource(IBuilding& center, IResource* resource);
    void RemoveAllResourcesInBorder(IBuilding& center);
    void ReplaceEmptyResource(IResource& resource);
    [[nodiscard]] bool IsOwnBorder(const IBorder& border) const;
    void HandleBorderResourceAdded(IBorder& border, const ResourceEventArgs& args);
    void HandleBorderResourceRemoved(IBorder& border, const ResourceEventArgs& args);
    void HandleBorderDisabled(IBorder& border);
    void HandleResourceDead(IResource& resource);

    FloatRange resourceNeedRatioRange{1, 1.2F};
    FloatRange resourceDefaultExploitRatioRange{0.8F, 1};
    std::vector<CenterTracker> borderResourceTrackers; ///< In the order of their centres' arrival.
    Ref<INPCResourceCollector> npcResourceCollector;
    std::vector<INPCCapacityResourceManager*> npcCapacityResourceMgrs;
    IResourceManager* resourceMgr = nullptr;
};

} // namespace Warloom
