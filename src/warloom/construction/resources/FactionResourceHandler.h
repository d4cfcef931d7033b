/*
 * Declares the account of one resource type for one faction, behind the IFactionResourceHandler
 * interface. Callers read and change the amounts through the public methods, while the private
 * handlers keep the producer lists in step with game events.
 */
#pragma once

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Warloom {

class FactionResourceHandler final : public IFactionResourceHandler {
public:
    FactionResourceHandler(IFactionSlot& slot, IGameManager& gameMgr, ResourceTypeInfo& type,
                           ResourceTypeValue startingAmount);

    int FactionID() const override;
    ResourceTypeInfo* Type() const override { return type; }
    int Amount() const override { return stock.amount; }
    int ReservedAmount() const override { return reserved.amount; }
    int Capacity() const override { return stock.capacity; }
    int ReservedCapacity() const override { return reserved.capacity; }
    std::vector<IResourceCollector*> Collectors() const override;
    std::vector<IResourceGenerator*> Generators() const override;

    // Returns the part of the requested amount that was not applied, 0 if all of it was.
    int UpdateAmount(ResourceTypeValue updateValue) override;
    int SetAmount(ResourceTypeValue setValue) override;
    void ReserveAmount(ResourceTypeValue value) override;
    void SetReserveAmount(ResourceTypeValue value) override;
    void ReleaseAmount(ResourceTypeValue value) override;

private:
    [[nodiscard]] bool Generates(const IResourceGenerator& generator) const;
    [[nodiscard]] bool IsOwnResource(const TargetDataEventArgs& target) const;

    void HandleGeneratorInit(IResourceGenerator& generator);
    void HandleGeneratorEntityDead(IEntity& entity);
    void HandleOwnFactionEntityAdded(IFactionManager& sender, const EntityEventArgs<IFactionEntity>& args);
    void HandleCollectorTargetUpdated(IEntityTargetComponent& collector, const TargetDataEventArgs& args);
    void HandleCollectorTargetStop(IEntityTargetComponent& collector, const TargetDataEventArgs& args);
    void HandleCollectorDead(IEntity& unit);

    // Slot, publisher and type are borrowed, so they must outlive the handler.
    IFactionSlot* slot;
    IGlobalEventPublisher* globalEvent;
    ResourceTypeInfo* type;
    // Each update keeps both parts at 0 or above.
    ResourceTypeValue stock;
    ResourceTypeValue reserved;
    // Lists collectors by their current target, not every unit that is able to gather the type.
    std::vector<Ref<IResourceCollector>> collectors;
    std::vector<Ref<IResourceGenerator>> generators;
};

} // namespace Warloom
