#pragma once

#include "warloom/Forward.h"

namespace Warloom {

template <class T> struct UpgradeEventArgs;

/// The template codes that a component has regulators for. Each follows its entities' upgrades.
class NPCActiveRegulatorMonitor final : public Engine::Tracked {
public:
    NPCActiveRegulatorMonitor(IGameManager& gameMgr, const IFactionManager& factionMgr);

    [[nodiscard]] int Count() const { return static_cast<int>(codes.size()); }
    /// The empty text when it has none.
    [[nodiscard]] std::string RandomCode() const;
    [[nodiscard]] const std::vector<std::string>& AllCodes() const { return codes; }

    void AddCode(std::string_view code) { ReplaceCode("", code); }
    /// Nothing happens for an old code that it does not hold, unless that is empty.
    void ReplaceCode(std::string_view oldCode, std::string_view newCode);
    void Disable();

private:
    void HandleUpgraded(IEntity* entity, const UpgradeEventArgs<IEntity>& args);

    std::vector<std::string> codes;
    int factionID;
    Ref<IGlobalEventPublisher> globalEvent;
};

} // namespace Warloom
