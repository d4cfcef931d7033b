#pragma once

#include "warloom/Forward.h"

namespace Warloom {

enum class SelectionGroupAction { select = 0, assign = 1, append = 2, substract = 3, reset = 4 };

/// A stored selection of the local player. Members leave it when they die or change sides.
class ISelectionGroup : public virtual Engine::Tracked {
public:
    /// A copy, in the order in which they joined.
    [[nodiscard]] virtual std::vector<Ref<IEntity>> Entities() const = 0;
    [[nodiscard]] virtual bool HasKey() const = 0;

    /// Recalls the group, or edits it by the present selection. False only when its key is required and not
    /// held.
    virtual bool Update(SelectionGroupAction action, bool requireKey) = 0;

    virtual void Add(std::vector<Ref<IEntity>> entities) = 0;
    /// False for a member, and for an entity that the group's limits refuse.
    virtual bool Add(IEntity* entity) = 0;
    virtual void Remove(std::vector<Ref<IEntity>> entities) = 0;
    virtual void Remove(IEntity* entity) = 0;
    virtual void RemoveAll() = 0;

    Event<ISelectionGroup&> GroupUpdated;
};

} // namespace Warloom
