/*
 * Keeps one application-wide set of weak references to a match's root and services, for code that
 * is handed neither. Init replaces the whole set, the getters read it back, and the log functions
 * go through the logger in it. Lobby and match share that one logger slot, so the latest call of
 * Init, InitLogging or SetLoggingService decides where messages go.
 */
#include "warloom/match/helpers/Shortcuts.h"

#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom::WarloomHelper {

namespace {

/// Weak, since they outlive the scene of their match.
struct Shortcuts {
    Ref<IGameManager> gameMgr;
    Ref<IInputManager> inputMgr;
    Ref<IAttackManager> attackMgr;
    Ref<IMovementManager> mvtMgr;
    Ref<ITaskManager> taskMgr;
    Ref<IUnitSquadManager> unitSquadMgr;
    Ref<ILoggingService> logger;
};

AppStatic<Shortcuts> shortcuts;

} // namespace

void Init(IGameManager& gameMgr) {
    // Assigning the whole struct makes a service that this match lacks null, instead of leaving
    // the previous match's in place. The values match the fields by position, so both must keep
    // the same order.
    shortcuts = {&gameMgr,
                 gameMgr.GetComponentInChildren<IInputManager>(),
                 gameMgr.GetComponentInChildren<IAttackManager>(),
                 gameMgr.GetComponentInChildren<IMovementManager>(),
                 gameMgr.GetComponentInChildren<ITaskManager>(),
                 gameMgr.GetComponentInChildren<IUnitSquadManager>(),
                 gameMgr.GetComponentInChildren<ILoggingService>()};
}

void InitLogging(const Engine::Component& publisher) {
    // Replaces only the logger; the other shortcuts keep what they held.
    SetLoggingService(publisher.GetComponent<ILoggingService>());
}

IGameManager* GameMgr() {
    return shortcuts->gameMgr;
}
IInputManager* InputMgr() {
    return shortcuts->inputMgr;
}
IAttackManager* AttackMgr() {
    return shortcuts->attackMgr;
}
IMovementManager* MvtMgr() {
    return shortcuts->mvtMgr;
}
ITaskManager* TaskMgr() {
    return shortcuts->taskMgr;
}
IUnitSquadManager* GetUnitSquadManager() {
    return shortcuts->unitSquadMgr;
}
ILoggingService* LoggingService() {
    return shortcuts->logger;
}
void SetLoggingService(ILoggingService* logger) {
    shortcuts->logger = logger;
}

void Log(std::string_view message, ILoggingService::Source source, LoggingType type) {
    // Looked up at each call, since a logger destroyed with its scene reads as null here; the
    // message then goes to the engine's log, without its source.
    if (ILoggingService* logger = LoggingService()) {
        logger->Log(message, source, type);
    } else {
        Engine::Log::Write(ToLogLevel(type), message);
    }
}

void LogError(std::string_view message, ILoggingService::Source source) {
    Log(message, source, LoggingType::error);
}

void LogWarning(std::string_view message, ILoggingService::Source source) {
    Log(message, source, LoggingType::warning);
}

bool TryGameInitPostStart(const std::function<void(IGameManager&)>& init) {
    if (!GameMgr()) {
        LogError("[WarloomHelper] Unable to initialize without a valid 'IGameManager' instance! This can "
                 "only be called when a game is active.");
        return false;
    }
    // Runs before this function returns, so `init` may capture locals by reference. True means
    // that it was called, not that it succeeded.
    init(*GameMgr());
    return true;
}

} // namespace Warloom::WarloomHelper
