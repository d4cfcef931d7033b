/*
 * Keeps the number of sessions, raising it once on construction and again when the app resumes
 * after a pause of at least the threshold. Each change is logged, saved and announced by
 * SetSessionsCount.
 */
#include "game/app/services/SessionController.h"

#include "engine/platform/Preferences.h"
#include "game/app/SaveController.h"

namespace Game {

namespace {
constexpr std::string_view Path = "SESSIONS_COUNT";
} // namespace

SessionController& SessionController::Instance() {
    static AppStatic<SessionController> instance;
    return *instance;
}

SessionController::SessionController(IPauseController& pauses, float thresholdSeconds)
    : threshold(thresholdSeconds), sessionsCount(Engine::Preferences::Current().GetInt(Path)) {
    pauses.Paused.Subscribe(this, &SessionController::handlePause);
    SetSessionsCount(raised(sessionsCount));
}

void SessionController::SetSessionsCount(int count) {
    Log::Info(Format("SessionController.SessionsCount = {0}", count));
    SaveController::save(Path, count);
    // Assigned before the event is raised, so that a handler asking SessionsCount() gets the new
    // number.
    sessionsCount = count;
    SessionsCountChanged.Raise(count);
}

void SessionController::handlePause(bool paused) {
    const Engine::DateTime now = Engine::Time::Utc();
    // Takes the old pause time and replaces it in one step. A resume clears it, so one pause
    // counts at most once and a resume without a pause counts nothing. With the default threshold
    // 900 seconds count and 899 do not.
    const auto pausedAt = std::exchange(lastActivity, paused ? std::optional(now) : std::nullopt);
    if (!paused && pausedAt && (now - *pausedAt).TotalSeconds() >= threshold) {
        SetSessionsCount(raised(sessionsCount));
    }
}

} // namespace Game
