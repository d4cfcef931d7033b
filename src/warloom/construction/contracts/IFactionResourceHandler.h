#pragma once

#include "warloom/construction/contracts/ResourceInput.h"

namespace Warloom {

class IResourceCollector;
class IResourceGenerator;
struct ResourceUpdateEventArgs;

/// One faction's stock of one resource type, and who is producing it.
class IFactionResourceHandler : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual int FactionID() const = 0;
    [[nodiscard]] virtual ResourceTypeInfo* Type() const = 0;

    [[nodiscard]] virtual int Amount() const = 0;
    [[nodiscard]] virtual int ReservedAmount() const = 0;
    [[nodiscard]] virtual int Capacity() const = 0;
    [[nodiscard]] virtual int ReservedCapacity() const = 0;
    /// Below zero when the amount exceeds the capacity.
    [[nodiscard]] int FreeAmount() const { return Capacity() - Amount(); }

    // Copies, without those that have been destroyed.
    [[nodiscard]] virtual std::vector<IResourceCollector*> Collectors() const = 0;
    [[nodiscard]] virtual std::vector<IResourceGenerator*> Generators() const = 0;
    [[nodiscard]] int ProducerCount() const {
        return static_cast<int>(Collectors().size() + Generators().size());
    }

    /// Both answer the rest that a simple limit refused.
    virtual int UpdateAmount(ResourceTypeValue updateValue) = 0;
    virtual int SetAmount(ResourceTypeValue setValue) = 0;
    virtual void ReserveAmount(ResourceTypeValue value) = 0;
    virtual void SetReserveAmount(ResourceTypeValue value) = 0;
    virtual void ReleaseAmount(ResourceTypeValue value) = 0;

    Event<IFactionResourceHandler&, const ResourceUpdateEventArgs&> FactionResourceAmountUpdated;
    Event<IFactionResourceHandler&> FactionResourceProducersUpdated;
};

} // namespace Warloom
