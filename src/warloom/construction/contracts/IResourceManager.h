#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

#include <span>

namespace Warloom {

class IFactionSlotResourceManager;
struct InitResourceParameters;
struct ResourceInputRange;

/// Every faction's stock, and the resource entities of the map. A request that names a faction without a
/// stock, or a type that the map does not use, is logged and does nothing.
class IResourceManager : public virtual IPreRunGameService {
public:
    using Inputs = std::span<const ResourceInput>;

    const std::type_info& ServiceKey() const override { return typeid(IResourceManager); }

    /// A copy, in the order of their initialisation.
    [[nodiscard]] virtual std::vector<IResource*> AllResources() const = 0;
    /// Null for the free faction, and before the match is built.
    [[nodiscard]] virtual IFactionSlotResourceManager* FactionResources(int factionID) const = 0;
    /// Entries may be absent.
    [[nodiscard]] virtual const std::vector<Ref<ResourceTypeInfo>>& MapResourceTypes() const = 0;
    /// Null when the map has no type with exactly that key.
    [[nodiscard]] virtual ResourceTypeInfo* TryGetResourceTypeWithKey(std::string_view key) const = 0;

    /// Logs what is wrong; the other two forms are silent.
    [[nodiscard]] virtual bool IsResourceTypeValidInGame(const ResourceInput& input, int factionID) const = 0;
    [[nodiscard]] virtual bool IsResourceTypeValidInGame(const ResourceTypeInfo* type,
                                                         int factionID) const = 0;
    [[nodiscard]] virtual bool IsResourceTypeValidInGame(const ResourceTypeInfo* type) const = 0;
    /// Whether the faction's store of a type with a simple limit is exactly full.
    [[nodiscard]] virtual bool HasResourceTypeReachedLimitCapacity(const ResourceTypeInfo* type,
                                                                   int factionID) const = 0;

    [[nodiscard]] virtual bool HasResources(const ResourceInput& input, int factionID) const = 0;
    [[nodiscard]] virtual bool HasResources(Inputs inputs, int factionID) const = 0;
    /// Draws from the ranges anew at every call.
    [[nodiscard]] virtual bool HasResources(std::span<const ResourceInputRange> inputs,
                                            int factionID) const = 0;

    /// Gives or takes, and tells the host game. Answers the rest that a full store could not hold.
    virtual int UpdateResource(int factionID, ResourceInput input, bool add) = 0;
    virtual void UpdateResource(int factionID, Inputs inputs, bool add) = 0;
    /// The host game is not told.
    virtual void SetResource(int factionID, ResourceInput input) = 0;
    virtual void SetResource(int factionID, Inputs inputs) = 0;

    // A reservation takes nothing from the stock; HasResources just does not count it.
    virtual void UpdateReserveResources(Inputs inputs, int factionID) = 0;
    virtual void SetReserveResources(Inputs inputs, int factionID) = 0;
    virtual void ReleaseResources(Inputs inputs, int factionID) = 0;
    void UpdateReserveResources(const ResourceInput& input, int factionID) {
        UpdateReserveResources(Inputs(&input, 1), factionID);
    }
    void SetReserveResources(const ResourceInput& input, int factionID) {
        SetReserveResources(Inputs(&input, 1), factionID);
    }
    void ReleaseResources(const ResourceInput& input, int factionID) {
        ReleaseResources(Inputs(&input, 1), factionID);
    }

    virtual ErrorMessage CreateResource(IResource& resourceTemplate, Vector3 spawnPosition,
                                        Quaternion spawnRotation,
                                        const InitResourceParameters& initParams) = 0;
    virtual IResource* CreateResourceLocal(IResource& resourceTemplate, Vector3 spawnPosition,
                                           Quaternion spawnRotation,
                                           const InitResourceParameters& initParams) = 0;
};

} // namespace Warloom
