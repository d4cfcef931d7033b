/*
 * Keeps one faction's stock and reservation of one resource type, and lists the collectors and
 * generators that produce it. After construction the stock changes through UpdateAmount alone,
 * which applies the capacity limit, stores the result and then raises the global and the local
 * event. The producer lists are fed by events: generators enter when they initialise and leave at
 * their entity's death, while collectors enter when they take a resource of this type as target
 * and leave when they stop.
 */
#include "warloom/construction/resources/FactionResourceHandler.h"

#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IResourceGenerator.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/resources/ModifiableResourceTypeValue.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

// The starting amount goes straight into the stock, so it raises no event and is not held to its
// capacity. The generator event is not bound to one faction; HandleGeneratorInit sorts out the
// foreign ones. For a slot without a faction manager, no collectors are tracked.
FactionResourceHandler::FactionResourceHandler(IFactionSlot& slot, IGameManager& gameMgr,
                                               ResourceTypeInfo& type, ResourceTypeValue startingAmount)
    : slot(&slot), globalEvent(gameMgr.GetService<IGlobalEventPublisher>()), type(&type),
      stock(startingAmount) {
    globalEvent->ResourceGeneratorInitGlobal.Subscribe(this, &FactionResourceHandler::HandleGeneratorInit);
    if (IFactionManager* factionMgr = slot.FactionMgr()) {
        factionMgr->OwnFactionEntityAdded.Subscribe(this,
                                                    &FactionResourceHandler::HandleOwnFactionEntityAdded);
    }
}

int FactionResourceHandler::FactionID() const {
    return slot->ID();
}

// The vector is built for the call, so changing it leaves the handler's own list as it was.
std::vector<IResourceCollector*> FactionResourceHandler::Collectors() const {
    return WarloomHelper::Present(collectors);
}

std::vector<IResourceGenerator*> FactionResourceHandler::Generators() const {
    return WarloomHelper::Present(generators);
}

// The capacity changes first, so that the amount is measured against the new limit. Under
// simpleLimit, a stock of 80 with capacity 100 takes 20 of an added 50, and the call returns the
// other 30. If instead the capacity falls by 50 and the amount is left alone, the applied amount
// becomes -30 and the stock shrinks to 50.
int FactionResourceHandler::UpdateAmount(ResourceTypeValue updateValue) {
    const int newCapacity = AddAmounts(stock.capacity, updateValue.capacity);
    ResourceTypeValue applied = updateValue;
    if (type->HasCapacityOfType(ResourceCapacityType::simpleLimit)) {
        applied.amount = std::min(applied.amount, AddAmounts(newCapacity, -stock.amount));
    }
    // Deliberately, a decrease beyond the stock is reported in full.
    stock = {std::max(0, AddAmounts(stock.amount, applied.amount)), std::max(0, newCapacity)};

    // Listeners are told after the stock holds the change, and they get the applied amount rather
    // than the requested one.
    const ResourceUpdateEventArgs args{type, applied};
    globalEvent->RaiseFactionSlotResourceAmountUpdatedGlobal(*slot, args);
    FactionResourceAmountUpdated.Raise(*this, args);
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    return AddAmounts(updateValue.amount, -std::int64_t{applied.amount});
}

// Turns the wanted values into differences from the present stock, so that limit and events work
// as in UpdateAmount. Setting 120 on a stock of 80 with an unchanged capacity of 100 asks for 40
// more; under simpleLimit, 20 of them come back as not applied.
int FactionResourceHandler::SetAmount(ResourceTypeValue setValue) {
    return UpdateAmount(
        {AddAmounts(setValue.amount, -stock.amount), AddAmounts(setValue.capacity, -stock.capacity)});
}

void FactionResourceHandler::ReserveAmount(ResourceTypeValue value) {
    SetReserveAmount(
        {AddAmounts(reserved.amount, value.amount), AddAmounts(reserved.capacity, value.capacity)});
}

// The reservation is a counter beside the stock: it is not checked against it and raises no event.
// Negative parts become 0, so releasing 50 of a reserved 30 leaves 0 rather than -20.
void FactionResourceHandler::SetReserveAmount(ResourceTypeValue value) {
    reserved = {std::max(0, value.amount), std::max(0, value.capacity)};
}

void FactionResourceHandler::ReleaseAmount(ResourceTypeValue value) {
    ReserveAmount(Negated(value));
}

bool FactionResourceHandler::Generates(const IResourceGenerator& generator) const {
    return std::ranges::any_of(generator.Resources(),
                               [&](const ResourceInput& input) { return input.type == type; });
}

bool FactionResourceHandler::IsOwnResource(const TargetDataEventArgs& target) const {
    const IResource* resource = As<IResource>(target.data.instance);
    return resource && resource->ResourceType() == type;
}

void FactionResourceHandler::HandleGeneratorInit(IResourceGenerator& generator) {
    if (generator.GetEntity()->FactionID() != FactionID() || !Generates(generator)) {
        return;
    }
    std::erase(generators, nullptr); // Those that were cleared away without a death.
    generators.emplace_back(&generator);
    // Paired with the Unsubscribe in HandleGeneratorEntityDead, which runs as the generator leaves
    // the list.
    generator.GetEntity()->Health()->EntityDead.Subscribe(this,
                                                          &FactionResourceHandler::HandleGeneratorEntityDead);
    FactionResourceProducersUpdated.Raise(*this);
}

void FactionResourceHandler::HandleGeneratorEntityDead(IEntity& entity) {
    // One entity may carry several generators. One that is not listed here, such as a generator of
    // another type, erases nothing and raises no event.
    for (IResourceGenerator* generator :
         WarloomHelper::Present(As<IFactionEntity>(&entity)->ResourceGenerators())) {
        if (std::erase(generators, generator) != 0) {
            entity.Health()->EntityDead.Unsubscribe(this, &FactionResourceHandler::HandleGeneratorEntityDead);
            FactionResourceProducersUpdated.Raise(*this);
        }
    }
}

void FactionResourceHandler::HandleOwnFactionEntityAdded(IFactionManager& /*sender*/,
                                                         const EntityEventArgs<IFactionEntity>& args) {
    IUnit* unit = As<IUnit>(args.entity);
    IResourceCollector* collector = unit ? unit->CollectorComponent() : nullptr;
    // The collector is only watched from here on; it enters the list once it targets a resource of
    // this type. As it may gather other types too, each target is tested again when it is set.
    if (collector && collector->IsResourceTypeCollectable(type)) {
        collector->TargetUpdated.Subscribe(this, &FactionResourceHandler::HandleCollectorTargetUpdated);
        collector->TargetStop.Subscribe(this, &FactionResourceHandler::HandleCollectorTargetStop);
        unit->Health()->EntityDead.Subscribe(this, &FactionResourceHandler::HandleCollectorDead);
    }
}

void FactionResourceHandler::HandleCollectorTargetUpdated(IEntityTargetComponent& collector,
                                                          const TargetDataEventArgs& args) {
    if (IsOwnResource(args)) {
        collectors.emplace_back(As<IResourceCollector>(&collector));
        FactionResourceProducersUpdated.Raise(*this);
    }
}

void FactionResourceHandler::HandleCollectorTargetStop(IEntityTargetComponent& collector,
                                                       const TargetDataEventArgs& /*args*/) {
    // Not by the stopped target's type: an exhausted resource may be gone by the time its collector stops.
    if (const auto listed = std::find(collectors.begin(), collectors.end(), &collector);
        listed != collectors.end()) {
        collectors.erase(listed);
        FactionResourceProducersUpdated.Raise(*this);
    }
}

// Takes back the three subscriptions that were made when the unit joined the faction.
void FactionResourceHandler::HandleCollectorDead(IEntity& unit) {
    if (IResourceCollector* collector = As<IUnit>(&unit)->CollectorComponent()) {
        collector->TargetUpdated.UnsubscribeAll(this);
        collector->TargetStop.UnsubscribeAll(this);
    }
    unit.Health()->EntityDead.Unsubscribe(this, &FactionResourceHandler::HandleCollectorDead);
}

} // namespace Warloom
