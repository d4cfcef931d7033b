#pragma once

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

#include <vector>

namespace Warloom {

class IGameBuilder;
class IHostGame;
class TimeModifiedTimer;

enum class GameStateType { ready, running, lost, won, pause, frozen };

enum class DefeatConditionType {
    eliminateMain, ///< The faction has no main entity left.
    eliminateAll,  ///< The faction has no entity left.
    custom,        ///< The framework defeats nobody by itself.
};

/// The root of a match: its services, its state and its faction slots.
class IGameManager : public virtual Engine::Component {
public:
    /// The service registered under exactly T. A missing one is logged and gives null.
    template <class T> [[nodiscard]] T* GetService() {
        static_assert(std::is_base_of_v<IGameService, T>, "Include the header of the service");
        const auto stage =
            std::is_base_of_v<IPreRunGameService, T> ? ServiceStage::preRun : ServiceStage::postRun;
        return As<T>(FindService(typeid(T), stage, std::is_base_of_v<IOptionalGameService, T>));
    }

    /// The game that this match is part of. Without one, every answer is "no" and reports go nowhere.
    [[nodiscard]] virtual IHostGame& Host() = 0;

    /// The lobby that set this match up; null for a match built from its own scene.
    [[nodiscard]] virtual IGameBuilder* CurrBuilder() const = 0;
    [[nodiscard]] virtual bool ClearDefaultEntities() const = 0;
    [[nodiscard]] virtual const std::string& GameCode() const = 0;

    [[nodiscard]] virtual GameStateType State() const = 0;
    /// Accepts every change, also to the same state, and announces each on the event bus.
    virtual void SetState(GameStateType newState) = 0;

    [[nodiscard]] virtual const TimeModifiedTimer& PeaceTimer() const = 0;
    [[nodiscard]] virtual bool InPeaceTime() const = 0;
    virtual void SetPeaceTime(float time) = 0;

    /// A copy, in the order of the slots' IDs.
    [[nodiscard]] virtual std::vector<IFactionSlot*> FactionSlots() const = 0;
    /// Null for an ID that no slot has, such as the -1 of a free entity.
    [[nodiscard]] virtual IFactionSlot* GetFactionSlot(int ID) const = 0;
    [[nodiscard]] virtual int FactionCount() const = 0;
    /// A live view of the slots that are not defeated.
    [[nodiscard]] virtual const std::vector<IFactionSlot*>& ActiveFactionSlots() const = 0;
    [[nodiscard]] virtual int ActiveFactionCount() const = 0;
    [[nodiscard]] virtual IFactionSlot* LocalFactionSlot() const = 0;
    /// -1 when there is no local player.
    [[nodiscard]] virtual int LocalFactionSlotID() const = 0;

    [[nodiscard]] virtual DefeatConditionType DefeatCondition() const = 0;
    /// Sends the command that defeats a faction.
    virtual ErrorMessage OnFactionDefeated(int factionID) = 0;
    virtual ErrorMessage OnFactionDefeatedLocal(int factionID) = 0;
    virtual void LeaveGame() = 0;

    // The stages of start-up, in their order.
    Event<IGameManager&> GameServicesInitialized;
    Event<IGameManager&> GameBuilt;
    Event<IGameManager&> GameStartRunning; ///< The state is still `ready`.
    Event<IGameManager&> GamePostBuilt;

protected:
    enum class ServiceStage { preRun, postRun };

    virtual IGameService* FindService(const std::type_info& key, ServiceStage stage, bool isOptional) = 0;
};

} // namespace Warloom
