#pragma once

#include "warloom/Forward.h"

namespace Warloom {

// The life cycle of an entity's parts. The entity looks for them on its object and below it.

class IEntityInitializable : public virtual Engine::Component {
public:
    /// The entity has died. A part that is both pre- and post-initialisable is told twice.
    virtual void Disable() = 0;
};

/// Runs before the ordinary pre-initialisation, by ascending priority.
class IEntityPriorityPreInitializable : public virtual IEntityInitializable {
public:
    [[nodiscard]] virtual std::uint8_t PreInitPriority() const = 0;
    virtual void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) = 0;
};

/// Runs while the entity initialises: its parts are collected, but it is not yet in the match.
class IEntityPreInitializable : public virtual IEntityInitializable {
public:
    virtual void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) = 0;
};

/// Runs when the entity completes its creation: a building when it is placed, all others at once.
class IEntityPostInitializable : public virtual IEntityInitializable {
public:
    virtual void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) = 0;
};

class IEntityFullInitializable : public virtual IEntityPreInitializable,
                                 public virtual IEntityPostInitializable {};

/// Runs on the prepared copy of a spawnable template, for parts on its top object only.
class IEntityTemplateInitializable : public virtual Engine::Component {
public:
    virtual void OnTemplateInit(IEntity& entity, IGameManager& gameMgr) = 0;
};

} // namespace Warloom
