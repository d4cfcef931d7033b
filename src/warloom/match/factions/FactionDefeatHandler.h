#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

struct DefeatConditionEventArgs;

/// Deals with what a defeated faction leaves on the map.
class FactionDefeatHandler : public virtual IPostRunGameService {
public:
    enum class FactionDefeatResponseType { none, custom, destroyList };

    static void Describe(Engine::Class<FactionDefeatHandler>& type);

    void Init(IGameManager& gameMgr) override;

protected:
    /// The `custom` response, for a subclass to give.
    virtual void OnCustomDefeatResponse(IFactionSlot& /*factionSlot*/,
                                        const DefeatConditionEventArgs& /*args*/) {}

private:
    void HandleFactionSlotDefeated(IFactionSlot& slot, const DefeatConditionEventArgs& args);

    FactionDefeatResponseType factionDefeatResponse = FactionDefeatResponseType::destroyList;
    FactionEntityTargetPicker destroyList;
};

} // namespace Warloom
