#pragma once

#include "engine/ui/Text.h"
#include "warloom/match/contracts/FactionSlotRoleFilter.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// A developer switch for testing a match, with an optional label; a scene button calls its interaction step.
/// It is both a pre-run and a post-run service, so it is registered twice under its class and initialised
/// twice: once before the match runs and once when it does. A scene that places none has none of these tools.
class DevToolComponentBase : public virtual IPreRunGameService, public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<DevToolComponentBase>& type);

    /// Runs the post-run start while the match is running, and the pre-run start otherwise.
    void Init(IGameManager& manager) final;

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] const FactionSlotRoleFilter& RoleFilter() const { return roleFilter; }
    [[nodiscard]] Engine::Text* Label() const { return label; }

    /// The button's step.
    virtual void OnUIInteraction() {}

protected:
    virtual void OnPostRunInit() {}
    virtual void OnPreRunInit() {}

    /// Whether the tool acts on the faction of that slot.
    [[nodiscard]] bool IsAllowed(const IFactionSlot* slot) const { return roleFilter.IsAllowed(slot); }
    void SetLabel(std::string_view text);
    /// "<color=green>" while active, "<color=red>" while not, around the name.
    void SetToggleLabel(std::string_view name);

    bool isActive = true;
    FactionSlotRoleFilter roleFilter{.allowedFactionSlotRoles = {}, .localFactionOnly = true};
    Ref<Engine::Text> label;

    IGameManager* gameMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
