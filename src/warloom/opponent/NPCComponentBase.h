#pragma once

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Validity.h"
#include "warloom/opponent/contracts/INPCComponent.h"
#include "warloom/opponent/contracts/INPCManager.h"

namespace Warloom {

/// What every opponent component shares: the manager's services, the active flag and the event log.
class NPCComponentBase : public virtual INPCComponent {
public:
    static void Describe(Engine::Class<NPCComponentBase>& type);

    static constexpr std::size_t EVENT_LOGS_MAX_SIZE = 50;

    bool IsSingleInstance() const override { return true; }
    bool IsActive() const final { return isActive; }
    void Init(IGameManager& newGameMgr, INPCManager& newNpcMgr) final;
    const std::deque<std::string>& EventLogs() const final { return eventLogs; }
    /// What UpdateActiveLogs last wrote, a line for each part of its state.
    [[nodiscard]] const std::vector<std::string>& ActiveLogs() const { return activeLogs; }

protected:
    /// Runs its hook also when the flag does not change.
    void SetActive(bool value);
    void LogEvent(std::string_view text);
    /// "[Class - Faction ID: n] problem"
    void Report(std::string_view problem, LoggingType type = LoggingType::error) const;
    /// "[Class - n] problem", the form of the configuration errors found at start-up.
    void ReportConfiguration(std::string_view problem, LoggingType type = LoggingType::error) const;
    [[nodiscard]] int FactionID() const;
    [[nodiscard]] std::string ClassName() const;

    virtual void OnPreInit() {}
    virtual void OnPostInit() {}
    virtual void OnDestroyed() {}
    virtual void OnActivtated() {}
    virtual void OnDeactivated() {}
    virtual void OnActiveUpdate() {}
    /// Rebuilds activeLogs.
    virtual void UpdateActiveLogs() {}

    Ref<INPCManager> npcMgr;
    IFactionManager* factionMgr = nullptr;
    IFactionSlot* factionSlot = nullptr;
    IGameManager* gameMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IGameLoggingService* logger = nullptr;
    std::vector<std::string> activeLogs;

private:
    void OnFrame() final;
    void OnDestroy() final;
    void HandleInitComplete();

    bool isActive = false;
    bool logEvents = false;
    bool showActiveLogs = false;
    std::deque<std::string> eventLogs;
};

} // namespace Warloom
