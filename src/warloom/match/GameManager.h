/*
 * Keeps the state of one match: its stage, its peace timer, its faction slots and the two
 * registries of services. Most getters read a field directly, so what they return depends on how
 * far start-up has come; before it the state is `ready`, no slot is active and the local slot is
 * null. One list owns the slots, while the active list and the local slot are plain pointers that
 * own nothing.
 */
#pragma once

#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/match/ServiceRegistry.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ILoggingService.h"
#include "warloom/match/factions/FactionSlot.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

// The declaration is enough here, as the type is only taken by reference below; code that reads
// its members needs the full definition.
struct DefeatConditionEventArgs;

/// The root of a match. It starts the match when it wakes; the services are components on or below its
/// object. A start-up that fails is logged, and leaves a match that stays `ready`.
class GameManager : public virtual IGameManager {
public:
    /// For a game to fill in and read. The framework does neither.
    static inline AppStatic<Ref<GameManager>> instance;

    static void Describe(Engine::Class<GameManager>& type);

    IHostGame& Host() override;
    IGameBuilder* CurrBuilder() const override { return builder; }
    bool ClearDefaultEntities() const override { return clearDefaultEntities; }
    const std::string& GameCode() const override { return gameCode; }

    GameStateType State() const override { return state; }
    void SetState(GameStateType newState) override;

    const TimeModifiedTimer& PeaceTimer() const override { return peaceTimer; }
    // Peace lasts while the timer is above zero, so a value of exactly 0 means it is over.
    bool InPeaceTime() const override { return peaceTimer.CurrValue() > 0; }
    void SetPeaceTime(float time) override;

    // Returned by value, because the owning list holds unique_ptrs to the concrete type and cannot
    // be handed out as this vector.
    std::vector<IFactionSlot*> FactionSlots() const override;
    IFactionSlot* GetFactionSlot(int ID) const override;
    // Counts the owned slots, so it can differ from ActiveFactionCount, which counts the other
    // list.
    int FactionCount() const override { return static_cast<int>(factionSlots.size()); }
    // This is the live list and not a copy: a loop over it breaks if a slot is added or removed
    // meanwhile.
    const std::vector<IFactionSlot*>& ActiveFactionSlots() const override { return activeFactionSlots; }
    int ActiveFactionCount() const override { return static_cast<int>(activeFactionSlots.size()); }
    IFactionSlot* LocalFactionSlot() const override { return localFactionSlot; }
    // -1 stands for no local slot, so test for it before using the result as an index.
    int LocalFactionSlotID() const override { return localFactionSlot ? localFactionSlot->ID() : -1; }

    DefeatConditionType DefeatCondition() const override { return defeatCondition; }
    ErrorMessage OnFactionDefeated(int factionID) override;
    ErrorMessage OnFactionDefeatedLocal(int factionID) override;
    void LeaveGame() override;

protected:
    /// The last step of a start-up that succeeded.
    virtual void OnInit() {}

private:
    void OnWake() override;
    void OnFrame() override;

    IGameService* FindService(const std::type_info& key, ServiceStage stage, bool isOptional) override;
    void Log(std::string_view message, LoggingType type);

    [[nodiscard]] bool FindBuilder();
    void FindCoreServices();
    template <class Service> [[nodiscard]] bool RegisterServices(ServiceRegistry<Service>& registry);
    void InitPreRunServices();
    void StartRunning();

    void BuildOwnFactionSlots();
    [[nodiscard]] bool BuildFactionSlotsForBuilder();
    void ShuffleFactionSlots(const std::vector<int>& indexSeed);
    void InitFactionSlot(int ID, FactionSlotData data);
    void DropFactionSlot(int index);
    void ChooseLocalFactionSlot();

    void HandleDefeatConditionTriggered(IFactionSlot& slot, const DefeatConditionEventArgs& args);
    void AnnounceDefeat(IFactionSlot& slot);
    void EndMatch(GameStateType outcome, AudioClipFetcher& sound);

    std::string prevScene = "MainMenu"; ///< Where LeaveGame goes when there is no builder.
    std::string gameCode = "2022.0.0";
    DefeatConditionType defeatCondition = DefeatConditionType::eliminateMain;
    float peaceTimeDuration = 60; ///< Seconds.
    AudioClipFetcher winGameAudio;
    AudioClipFetcher loseGameAudio;
    // Growing or shuffling this list moves the unique_ptrs and not the slots, so plain pointers to
    // a slot stay valid until that slot is destroyed.
    std::vector<std::unique_ptr<FactionSlot>> factionSlots;
    bool randomFactionSlots = true;

    GameStateType state = GameStateType::ready;
    TimeModifiedTimer peaceTimer;
    std::vector<IFactionSlot*> activeFactionSlots;
    IFactionSlot* localFactionSlot = nullptr;
    Ref<IGameBuilder> builder;
    bool clearDefaultEntities = false;

    // A registry holds one service for each key and compares keys for equality, so a base or
    // derived type of the registered key does not match it.
    ServiceRegistry<IPreRunGameService> preRunServices;
    ServiceRegistry<IPostRunGameService> postRunServices;
    Ref<IHostGame> host;
    Ref<IGameLoggingService> logger;
    Ref<IInputManager> inputMgr;
    Ref<IGlobalEventPublisher> globalEvent;
    Ref<IGameAudioManager> audioMgr;
    Ref<IGameUITextDisplayManager> gameUIText;
};

} // namespace Warloom
