#pragma once

#include "game/app/services/PauseController.h"

namespace Game {

class ISessionController : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual int SessionsCount() const = 0;

    Engine::Event<int> SessionsCountChanged;
};

/// Counts a session when it is made and after every long pause. It shares its stored key with the
/// AnalyticsController's count, so an app uses one or the other.
class SessionController final : public virtual ISessionController {
public:
    [[nodiscard]] static SessionController& Instance();

    explicit SessionController(IPauseController& pauses = PauseController::Instance(),
                               float thresholdSeconds = 900);

    [[nodiscard]] int SessionsCount() const override { return sessionsCount; }
    void SetSessionsCount(int count);

private:
    void handlePause(bool paused);

    float threshold; ///< Seconds.
    int sessionsCount;
    std::optional<Engine::DateTime> lastActivity;
};

} // namespace Game
