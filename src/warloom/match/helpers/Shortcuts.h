#pragma once

#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom::WarloomHelper {

/// Separates the two component codes of a movement command.
inline constexpr char STR_SEPARATOR_L1 = '#';

/// Points the shortcuts at the services of a new match.
void Init(IGameManager& gameMgr);
/// Points LoggingService at the logger on the object of a lobby, so that helpers can log before any match.
void InitLogging(const Engine::Component& publisher);

// For code that is given no match root. Each is null without a match, or when the match lacks the service.
[[nodiscard]] IGameManager* GameMgr();
[[nodiscard]] IInputManager* InputMgr();
[[nodiscard]] IAttackManager* AttackMgr();
[[nodiscard]] IMovementManager* MvtMgr();
[[nodiscard]] ITaskManager* TaskMgr();
[[nodiscard]] IUnitSquadManager* GetUnitSquadManager();
[[nodiscard]] ILoggingService* LoggingService();
void SetLoggingService(ILoggingService* logger);

// Through LoggingService, or straight to the engine's log when there is none.
void Log(std::string_view message, ILoggingService::Source source, LoggingType type);
void LogError(std::string_view message, ILoggingService::Source source = nullptr);
void LogWarning(std::string_view message, ILoggingService::Source source = nullptr);

/// Hands the match root to something that is created while a match runs. Without one it logs an error.
bool TryGameInitPostStart(const std::function<void(IGameManager&)>& init);

} // namespace Warloom::WarloomHelper
