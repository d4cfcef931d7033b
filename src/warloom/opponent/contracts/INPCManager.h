#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class NPCType;

/// The computer's player of one faction slot: the root of a tree of opponent components.
class INPCManager : public virtual Engine::Component {
public:
    virtual void Init(NPCType& type, IGameManager& gameMgr, IFactionManager& factionMgr) = 0;

    [[nodiscard]] virtual NPCType* Type() const = 0;
    [[nodiscard]] virtual IFactionManager* FactionMgr() const = 0;

    /// The one component registered under exactly T. A missing one is logged and gives null.
    template <class T> [[nodiscard]] T* GetNPCComponent() { return As<T>(FindComponent(typeid(T), true)); }
    /// The same for a partner that may be left out: a missing one gives null without a log.
    template <class T> [[nodiscard]] T* FindNPCComponent() { return As<T>(FindComponent(typeid(T), false)); }
    /// Those registered under a T that allows several. A missing set is logged and gives an empty list.
    template <class T> [[nodiscard]] std::vector<T*> GetNPCComponentSet() {
        std::vector<T*> set;
        for (Engine::Component* component : FindComponentSet(typeid(T))) {
            set.push_back(As<T>(component));
        }
        return set;
    }

    /// Every component has had its Init.
    Event<INPCManager&> InitComplete;

protected:
    virtual Engine::Component* FindComponent(const std::type_info& key, bool logMissing) = 0;
    virtual std::vector<Engine::Component*> FindComponentSet(const std::type_info& key) = 0;
};

} // namespace Warloom
