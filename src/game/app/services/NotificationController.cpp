/*
 * Schedules a series of reminders when the app loses focus and cancels them when it gains focus.
 * Both depend on allowed(), which awakeCustom sets to 1 for the run and deny sets to 0. Every
 * reminder passes through correctDelay, which moves it out of the night, before it is handed to
 * the notification service.
 */
#include "game/app/services/NotificationController.h"

#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "game/app/l10n/L.h"
#include "game/app/reports/AnalyticsController.h"

namespace Game {

using Engine::INotificationService;
using Engine::TimeSpan;

namespace {
constexpr std::string_view AllowedKey = "NOTIFICATIONS_ALLOWED";
constexpr int MorningHour = 9;
constexpr int NightHour = 23;

void remind(int id, int days, std::string_view title, std::string_view text) {
    const TimeSpan delay = NotificationController::correctDelay(TimeSpan::FromDays(days));
    NotificationController::sendNotification(id, delay, L::s(title), L::s(text));
}
} // namespace

void NotificationController::Describe(Engine::Class<NotificationController>& type) {
    type.Action("deny", &NotificationController::deny);
}

void NotificationController::awakeCustom() {
    permission = 1;
    AnalyticsController::sendEvent("AppOpen", {{"From", INotificationService::Current().OpenedFrom()}});
}

int NotificationController::allowed() const {
    // The answer given in this run comes before the stored one; -1 stands when there is neither.
    return permission.value_or(Engine::Preferences::Current().GetInt(AllowedKey, -1));
}

void NotificationController::deny() {
    // Both are written: the stored value alone would change nothing in this run, as `permission`
    // comes first in allowed().
    SaveController::save(AllowedKey, 0);
    permission = 0;
}

void NotificationController::OnAppFocus(bool focused) {
    if (allowed() != 1) {
        return;
    }
    if (focused) {
        INotificationService::Current().CancelAll();
    } else {
        sendNotifers();
    }
}

void NotificationController::sendNotifers() {
    remind(1, 1, "💬(1) New message 💬", "Hey, what's up? Feeling like a game? 😎");
    remind(2, 2, "💬(1) New message 💬", "It's so boring here without you... Come back!");
    remind(3, 3, "🚪Knock-knock!🚪", "Are you there? We need your help!");
    remind(4, 5, "🥺When will we meet?🥺",
           "Your wit is truly missed. Come back and bring your sharp mind!");
    remind(5, 7, "😩Got a lot on your plate?", "we just miss you.");
    // Ten weekly reminders, on days 10, 17 and so on up to 73. Their ids run from 8 to 17, clear
    // of the ids 1 to 5 above.
    for (int week = 0; week < 10; ++week) {
        remind(8 + week, 10 + 7 * week, "😭 We miss your amazing skill! 😭",
               "Tap to come back and check out our love! 😍😍😍");
    }
}

TimeSpan NotificationController::correctDelay(TimeSpan delay) {
    const int hour = (Engine::Time::Local() + delay).Hour();
    const bool isNight = hour >= NightHour || hour < MorningHour;
    // Adds whole hours, so the minutes stay: 23:40 gets 10 hours and becomes 9:40, 2:15 gets 7 and
    // becomes 9:15. The remainder keeps the hours after midnight from gaining a whole day.
    return isNight ? delay + TimeSpan::FromHours((MorningHour - hour + 24) % 24) : delay;
}

void NotificationController::sendNotification(int id, TimeSpan delay, std::string title, std::string text) {
    INotificationService::Current().Schedule(
        {id, delay, std::move(title), std::move(text), "icon_0", "icon_1", ToText(id)});
}

} // namespace Game
