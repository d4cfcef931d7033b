/*
 * Splits the resources around each of the opponent's building centres into exploited and idle
 * ones, and passes the exploited ones to the collector. At post-init the manager walks the borders
 * that already exist, then follows the border and death events of globalEvent. When a resource
 * dies, it looks in the same territory for an idle one of that type to promote. Trackers subscribe
 * to the death of the resources they hold, so they are cleared before they are dropped. Requests
 * for missing capacity resources take a separate path, to the capacity manager of the type.
 */
#include "warloom/opponent/NPCResourceManager.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/opponent/contracts/INPCCapacityResourceManager.h"
#include "warloom/opponent/contracts/INPCResourceCollector.h"

namespace Warloom {

// Returns a copy, so a caller can go on iterating while the tracker's own lists change.
std::vector<IResource*> NPCBorderResourceTracker::Plain(const std::vector<Ref<IResource>>& resources) {
    std::vector<IResource*> plain;
    plain.reserve(resources.size());
    for (const Ref<IResource>& resource : resources) {
        plain.push_back(resource.Get());
    }
    return plain;
}

// False covers two cases: the resource was refused as invalid or already held, or it was accepted
// but went to the idle list.
bool NPCBorderResourceTracker::Add(IResource* resource, float exploitChance) {
    if (!WarloomHelper::IsValid(resource) ||
        std::find(idleResources.begin(), idleResources.end(), resource) != idleResources.end() ||
        std::find(exploitedResources.begin(), exploitedResources.end(), resource) !=
            exploitedResources.end()) {
        return false;
    }
    if (IEntityHealth* health = resource->Health()) {
        health->EntityDead.Subscribe(this, &NPCBorderResourceTracker::HandleResourceDead);
    }
    // With a chance of 0.9, a draw of 0.4 makes the resource exploited and a draw of 0.95 leaves
    // it idle. A chance of 1 exploits every resource.
    if (exploitChance >= Engine::Random::Range(0.0F, 1.0F)) {
        exploitedResources.emplace_back(resource);
        return true;
    }
    idleResources.emplace_back(resource);
    return false;
}

void NPCBorderResourceTracker::Remove(IResource* resource) {
    // The sum makes both erasures run, where a logical "or" could skip the second. The death
    // subscription is ended only if one of the lists held the resource, and a destroyed resource
    // is erased without being touched.
    const bool held = std::erase(idleResources, resource) + std::erase(exploitedResources, resource) > 0;
    if (held && Engine::Exists(resource)) {
        if (IEntityHealth* health = resource->Health()) {
            health->EntityDead.Unsubscribe(this, &NPCBorderResourceTracker::HandleResourceDead);
        }
    }
}

void NPCBorderResourceTracker::Clear() {
    // Remove erases from the list being cleared, so the loop needs the copy that Plain makes.
    for (IResource* resource : Plain(idleResources)) {
        Remove(resource);
    }
    for (IResource* resource : Plain(exploitedResources)) {
        Remove(resource);
    }
}

// The empty resource must still be among the exploited ones, otherwise nothing is promoted. It is
// not erased here: that is left to Remove. On false, the replacement is null.
bool NPCBorderResourceTracker::AttemptReplaceResource(const IResource* emptyResource,
                                                      IResource*& replacement) {
    replacement = nullptr;
    if (!emptyResource || std::find(exploitedResources.begin(), exploitedResources.end(), emptyResource) ==
                              exploitedResources.end()) {
        return false;
    }
    replacement = GetIdleResourceOfType(emptyResource->ResourceType());
    if (!replacement) {
        return false;
    }
    // The resource only changes lists. The death subscription made in Add stays valid, so
    // subscribing again here would double it.
    std::erase(idleResources, replacement);
    exploitedResources.emplace_back(replacement);
    return true;
}

// Types match by pointer, not by key. Add appends to the list, so the idle resource that was added
// first wins.
IResource* NPCBorderResourceTracker::GetIdleResourceOfType(const ResourceTypeInfo* type) const {
    const auto found = std::ranges::find_if(idleResources, [type](const Ref<IResource>& resource) {
        return Engine::Exists(resource.Get()) && resource->ResourceType() == type;
    });
    return found == idleResources.end() ? nullptr : found->Get();
}

// The event passes a plain entity while the lists hold resources, hence the cast.
void NPCBorderResourceTracker::HandleResourceDead(IEntity& resource) {
    Remove(As<IResource>(&resource));
}

void NPCResourceManager::Describe(Engine::Class<NPCResourceManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("resourceNeedRatioRange", &NPCResourceManager::resourceNeedRatioRange);
    type.Field("resourceDefaultExploitRatioRange", &NPCResourceManager::resourceDefaultExploitRatioRange);
}

// These references are fetched before post-init because OnPostInit already hands resources to the
// collector through AddBorderResource.
void NPCResourceManager::OnPreInit() {
    npcResourceCollector = npcMgr->GetNPCComponent<INPCResourceCollector>();
    npcCapacityResourceMgrs = npcMgr->GetNPCComponentSet<INPCCapacityResourceManager>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
}

void NPCResourceManager::OnPostInit() {
    if (IFactionSlotResourceManager* resources =
            resourceMgr ? resourceMgr->FactionResources(FactionID()) : nullptr) {
        // Drawn once here, so the ratio differs between opponents that share the same range.
        resources->SetResourceNeedRatio(resourceNeedRatioRange.RandomValue());
    }
    // Both loops run over copies, so a change to the centres or to a border's resources during the
    // calls cannot invalidate the iteration. Resources claimed before the subscriptions below are
    // picked up here, and Add refuses one that is reported a second time.
    for (const Ref<IBuilding>& center : std::vector(factionMgr->BuildingCenters())) {
        const IBorder* border = Engine::Exists(center.Get()) ? center->BorderComponent() : nullptr;
        if (!border) {
            continue;
        }
        for (const Ref<IResource>& resource : std::vector(border->ResourcesInRange())) {
            AddBorderResource(*center, resource.Get());
        }
    }
    globalEvent->BorderResourceAddedGlobal.Subscribe(this, &NPCResourceManager::HandleBorderResourceAdded);
    globalEvent->BorderResourceRemovedGlobal.Subscribe(this,
                                                       &NPCResourceManager::HandleBorderResourceRemoved);
    globalEvent->BorderDisabledGlobal.Subscribe(this, &NPCResourceManager::HandleBorderDisabled);
    globalEvent->ResourceDeadGlobal.Subscribe(this, &NPCResourceManager::HandleResourceDead);
}

NPCBorderResourceTracker* NPCResourceManager::FindTracker(const IBuilding* center) const {
    const auto found = std::ranges::find(borderResourceTrackers, center,
                                         [](const CenterTracker& entry) { return entry.center.Get(); });
    return found == borderResourceTrackers.end() ? nullptr : found->tracker.get();
}

void NPCResourceManager::AddBorderResource(IBuilding& center, IResource* resource) {
    // A border may claim a resource that has just run empty: it is no longer worth a collector.
    if (!WarloomHelper::IsValid(resource) || (resource->Health() && resource->Health()->IsDead())) {
        return;
    }
    NPCBorderResourceTracker* tracker = FindTracker(&center);
    if (!tracker) {
        // The tracker lives on the heap because it subscribes with its own address. It stays in
        // place, and this pointer stays valid, when the vector grows and moves its entries.
        tracker = borderResourceTrackers.emplace_back(&center, std::make_unique<NPCBorderResourceTracker>())
                      .tracker.get();
    }
    // The chance is drawn anew for each resource, from 0.8 to 1 by default, so most become
    // exploited at once. An idle one is kept in the tracker and the collector hears nothing of it.
    if (tracker->Add(resource, resourceDefaultExploitRatioRange.RandomValue()) && npcResourceCollector) {
        npcResourceCollector->AddResourceToCollect(resource);
    }
    LogEvent(Format("Added resource of type {0} to Border {1} territory!", resource->Code(), center.Code()));
}

// True means that the centre has a tracker and the resource exists, not that the tracker held it.
// The collector is told in either case.
bool NPCResourceManager::RemoveBorderResource(IBuilding& center, IResource* resource) {
    NPCBorderResourceTracker* tracker = FindTracker(&center);
    if (!tracker || !Engine::Exists(resource)) {
        return false;
    }
    tracker->Remove(resource);
    if (npcResourceCollector) {
        npcResourceCollector->RemoveResourceToCollect(resource);
    }
    LogEvent(
        Format("Removed resource of type {0} from Border {1} territory!", resource->Code(), center.Code()));
    return true;
}

void NPCResourceManager::RemoveAllResourcesInBorder(IBuilding& center) {
    const auto found = std::ranges::find(borderResourceTrackers, &center,
                                         [](const CenterTracker& entry) { return entry.center.Get(); });
    if (found != borderResourceTrackers.end()) {
        // Clear comes before the erase, which destroys the tracker, so that no resource keeps a
        // subscription to it.
        found->tracker->Clear();
        borderResourceTrackers.erase(found);
    }
    LogEvent(Format("Removed all resources from Border {0} territory!", center.Code()));
}

void NPCResourceManager::ReplaceEmptyResource(IResource& resource) {
    // Every tracker is asked, and one that does not exploit the resource declines. The loop uses a
    // separate list of pointers, so the calls inside it may change borderResourceTrackers without
    // breaking the iteration.
    for (NPCBorderResourceTracker* tracker : [this] {
             std::vector<NPCBorderResourceTracker*> all;
             all.reserve(borderResourceTrackers.size());
             for (const CenterTracker& entry : borderResourceTrackers) {
                 all.push_back(entry.tracker.get());
             }
             return all;
         }()) {
        IResource* replacement = nullptr;
        if (tracker->AttemptReplaceResource(&resource, replacement)) {
            if (npcResourceCollector) {
                npcResourceCollector->AddResourceToCollect(replacement);
            }
            LogEvent(Format("Replaced resource of type {0} in Border territory!", replacement->Code()));
        }
    }
}

// The border events come from globalEvent, not from the faction's own borders. The handlers below
// use the border's building only after this test.
bool NPCResourceManager::IsOwnBorder(const IBorder& border) const {
    return WarloomHelper::IsSameFaction(border.GetBuilding(), FactionID());
}

void NPCResourceManager::HandleBorderResourceAdded(IBorder& border, const ResourceEventArgs& args) {
    if (IsOwnBorder(border)) {
        AddBorderResource(*border.GetBuilding(), args.resource.Get());
    }
}

void NPCResourceManager::HandleBorderResourceRemoved(IBorder& border, const ResourceEventArgs& args) {
    if (IsOwnBorder(border)) {
        RemoveBorderResource(*border.GetBuilding(), args.resource.Get());
    }
}

void NPCResourceManager::HandleBorderDisabled(IBorder& border) {
    if (IsOwnBorder(border)) {
        RemoveAllResourcesInBorder(*border.GetBuilding());
    }
}

void NPCResourceManager::HandleResourceDead(IResource& resource) {
    // A plain resource is everybody's: the faction's own border holds it as well.
    if (WarloomHelper::IsFriendlyFaction(&resource, FactionID())) {
        ReplaceEmptyResource(resource);
    }
}

// True if at least one capacity manager accepted a request. Inputs without a type or a capacity,
// and those the faction can already cover, are passed over.
bool NPCResourceManager::OnIncreaseMissingResourceRequest(std::span<const ResourceInput> requiredResources) {
    bool isRequested = false;
    for (const ResourceInput& input : requiredResources) {
        if (!input.type || !input.type->HasCapacity() || resourceMgr->HasResources(input, FactionID())) {
            continue;
        }
        const auto found =
            std::ranges::find_if(npcCapacityResourceMgrs, [&](INPCCapacityResourceManager* mgr) {
                return Engine::Exists(mgr) && mgr->TargetCapacityResource() == input.type.Get();
            });
        if (found != npcCapacityResourceMgrs.end()) {
            LogEvent(
                Format("MISSING (CAPACITY) RESOURCE REQUEST: {0}! Calling for increasing capacity resource!",
                       input.type->Key()));
            // The call stands on the left of the "or" so that it runs even after an earlier
            // success. With two missing types, the second manager is still asked when the first
            // has returned true.
            isRequested = (*found)->OnIncreaseCapacityRequest() || isRequested;
        } else {
            LogEvent(
                Format("MISSING CAPACITY RESOURCE REQUEST: {0}! No valid capacity resource manager found!",
                       input.type->Key()));
        }
    }
    return isRequested;
}

void NPCResourceManager::OnDestroyed() {
    globalEvent->BorderResourceAddedGlobal.Unsubscribe(this, &NPCResourceManager::HandleBorderResourceAdded);
    globalEvent->BorderResourceRemovedGlobal.Unsubscribe(this,
                                                         &NPCResourceManager::HandleBorderResourceRemoved);
    globalEvent->BorderDisabledGlobal.Unsubscribe(this, &NPCResourceManager::HandleBorderDisabled);
    globalEvent->ResourceDeadGlobal.Unsubscribe(this, &NPCResourceManager::HandleResourceDead);
    // The global events are ended first, so no new resource arrives while the trackers give up
    // their subscriptions.
    for (const CenterTracker& entry : borderResourceTrackers) {
        entry.tracker->Clear();
    }
}

void NPCResourceManager::UpdateActiveLogs() {
    activeLogs.clear();
    for (const CenterTracker& entry : borderResourceTrackers) {
        if (Engine::Exists(entry.center.Get())) {
            activeLogs.push_back(Format("{0}: {1} exploited, {2} idle", entry.center->Object().Name(),
                                        entry.tracker->ExploitedResources().size(),
                                        entry.tracker->IdleResources().size()));
        }
    }
    // Without resources for the faction, the log ends after the border lines.
    const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(FactionID());
    if (!resources) {
        return;
    }
    for (const auto& [type, handler] : resources->ResourceHandlers()) {
        activeLogs.push_back(Format("{0}: {1}/{2}, {3} reserved", type->Key(), handler->Amount(),
                                    handler->Capacity(), handler->ReservedAmount()));
    }
}

} // namespace Warloom
