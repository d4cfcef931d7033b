/*
 * Carries an opponent component through its life: Init stores the services and runs OnPreInit, the
 * manager's InitComplete event leads to OnPostInit, and OnFrame calls OnActiveUpdate while the
 * active flag is set. Derived classes fill in the hooks and use the pointers stored here.
 */
#include "warloom/opponent/NPCComponentBase.h"

#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void NPCComponentBase::Describe(Engine::Class<NPCComponentBase>& type) {
    type.Base<Engine::Component>();
    type.Field("logEvents", &NPCComponentBase::logEvents);
    type.Field("showActiveLogs", &NPCComponentBase::showActiveLogs);
}

void NPCComponentBase::Init(IGameManager& newGameMgr, INPCManager& newNpcMgr) {
    gameMgr = &newGameMgr;
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    logger = gameMgr->GetService<IGameLoggingService>();
    npcMgr = &newNpcMgr;
    factionMgr = npcMgr->FactionMgr();
    factionSlot = factionMgr->Slot();
    // Comes after all the pointers above are set, since the hooks use them without testing.
    OnPreInit();
    npcMgr->InitComplete.Subscribe(this, &NPCComponentBase::HandleInitComplete);
}

void NPCComponentBase::HandleInitComplete() {
    // Unsubscribes first, so OnPostInit runs once even if the event is raised again.
    npcMgr->InitComplete.Unsubscribe(this, &NPCComponentBase::HandleInitComplete);
    OnPostInit();
}

void NPCComponentBase::SetActive(bool value) {
    isActive = value;
    if (value) {
        OnActivtated();
    } else {
        OnDeactivated();
    }
}

void NPCComponentBase::LogEvent(std::string_view text) {
    if (!logEvents) {
        return;
    }
    eventLogs.push_back(Format("[{0}] {1}", static_cast<float>(Engine::Time::Now()), text));
    // Drops the oldest line when the 51st arrives, which keeps the log at 50.
    if (eventLogs.size() > EVENT_LOGS_MAX_SIZE) {
        eventLogs.pop_front();
    }
}

void NPCComponentBase::Report(std::string_view problem, LoggingType type) const {
    if (logger) {
        logger->Log(Format("[{0} - Faction ID: {1}] {2}", ClassName(), FactionID(), problem), this, type);
    }
}

void NPCComponentBase::ReportConfiguration(std::string_view problem, LoggingType type) const {
    if (logger) {
        logger->Log(Format("[{0} - {1}] {2}", ClassName(), FactionID(), problem), this, type);
    }
}

int NPCComponentBase::FactionID() const {
    return factionMgr ? factionMgr->FactionID() : WarloomHelper::FREE_FACTION_ID;
}

std::string NPCComponentBase::ClassName() const {
    return Engine::TypeName(typeid(*this));
}

void NPCComponentBase::OnFrame() {
    // Independent of the active flag, so a sleeping component can still be inspected; the lines
    // show the state before this frame's update.
    if (showActiveLogs) {
        UpdateActiveLogs();
    }
    if (isActive) {
        OnActiveUpdate();
    }
}

void NPCComponentBase::OnDestroy() {
    if (npcMgr) {
        npcMgr->InitComplete.Unsubscribe(this, &NPCComponentBase::HandleInitComplete);
    }
    // Set only by Init, so OnDestroyed is skipped for a component that was not initialised.
    if (gameMgr) {
        OnDestroyed();
    }
}

} // namespace Warloom
