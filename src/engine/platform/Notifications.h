#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

struct Notification {
    int id = 0;
    TimeSpan delay; ///< From now.
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string customData; ///< What OpenedFrom answers when the player taps it.
};

/// Local notifications. Here the schedule is kept in notifications.json in the data folder, and nothing is
/// delivered.
class INotificationService {
public:
    [[nodiscard]] static INotificationService& Current();
    virtual ~INotificationService() = default;

    /// Replaces the one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    /// The custom data of the notification through which the app was opened; empty for an ordinary start.
    [[nodiscard]] virtual std::string OpenedFrom() const = 0;
};

} // namespace Engine
