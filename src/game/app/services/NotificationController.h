#pragma once

#include "game/Forward.h"

namespace Game {

/// Schedules the notifications that call the player back whenever the app loses focus, and cancels them when
/// it returns.
class NotificationController final : public Engine::Component {
public:
    static void Describe(Engine::Class<NotificationController>& type);

    /// A stored refusal is deliberately not consulted: every run begins as allowed.
    void awakeCustom();
    /// 1 for allowed, 0 for refused, -1 for never asked.
    [[nodiscard]] int allowed() const;
    void deny();

    static void sendNotifers();
    /// Moves what would come between 23:00 and 09:00, local time, into the hour after nine.
    [[nodiscard]] static Engine::TimeSpan correctDelay(Engine::TimeSpan delay);
    static void sendNotification(int id, Engine::TimeSpan delay, std::string title, std::string text);

    static inline Instance<NotificationController> instance;

private:
    void OnAppFocus(bool focused) override;

    std::optional<int> permission;
};

} // namespace Game
