#pragma once

#include <typeindex>
#include <unordered_map>

namespace Warloom {

/// The services of one kind that a manager has found, by their keys and in the order of their registration.
template <class Service> class ServiceRegistry {
public:
    /// Null on success; otherwise the service that has the key already.
    [[nodiscard]] Service* Add(Service& service) {
        const auto [entry, isNew] = byKey.try_emplace(service.ServiceKey(), &service);
        if (!isNew) {
            return entry->second;
        }
        inOrder.push_back(&service);
        return nullptr;
    }

    [[nodiscard]] Service* Find(const std::type_info& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second.Get();
    }
    [[nodiscard]] const std::vector<Service*>& All() const { return inOrder; }

private:
    std::unordered_map<std::type_index, Ref<Service>> byKey;
    std::vector<Service*> inOrder;
};

} // namespace Warloom
