#pragma once

#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

class IInputAdder;
struct ResourceTypeInput;

/// The settings of a match as a lobby hands them over.
struct GameData {
    DefeatConditionType defeatCondition = DefeatConditionType::eliminateMain;
    TimeModifierOptions timeModifierOptions;
    std::vector<ResourceTypeInput> initialResources;
    std::vector<int> factionSlotIndexSeed; ///< Shuffles the slots alike on every instance.
};

/// Sets a match up from outside its scene. The match root finds it in the PersistentObjectRegistry.
class IGameBuilder : public virtual Engine::Component {
public:
    [[nodiscard]] virtual bool IsMaster() const = 0;

    [[nodiscard]] virtual bool IsInputAdderReady() const = 0;
    [[nodiscard]] virtual IInputAdder* InputAdder() const = 0;
    virtual void OnInputAdderReady(std::unique_ptr<IInputAdder> inputAdder) = 0;

    [[nodiscard]] virtual const GameData& Data() const = 0;
    [[nodiscard]] virtual int FactionSlotCount() const = 0;
    /// One for each slot that is used, in slot order.
    [[nodiscard]] virtual std::vector<FactionSlotData> FactionSlotDataSet() const = 0;
    /// Whether the entities that stand in the scene are destroyed in place of being initialised.
    [[nodiscard]] virtual bool ClearDefaultEntities() const = 0;
    [[nodiscard]] virtual std::string GameCode() const = 0;
    [[nodiscard]] virtual bool CanFreezeTimeOnPause() const = 0;

    virtual void OnGameBuilt(IGameManager& gameMgr) = 0;
    virtual void OnGameLeave() = 0;

    Event<IGameBuilder&> InputAdderReady;
};

} // namespace Warloom
