#include "engine/platform/Notifications.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"
#include "engine/platform/Settings.h"

#include <filesystem>
#include <fstream>

namespace Engine {

namespace {
class LocalNotifications final : public INotificationService {
public:
    void Schedule(const Notification& notification) override {
        Json::Array schedule = Stored();
        std::erase_if(schedule, [&](const Json& entry) {
            const Json* id = entry.Find("id");
            return !id || *id == Json(notification.id);
        });
        schedule.emplace_back(Json::Object{{"id", notification.id},
                                           {"localTime", (Time::Local() + notification.delay).ToText()},
                                           {"title", notification.title},
                                           {"text", notification.text},
                                           {"smallIcon", notification.smallIcon},
                                           {"largeIcon", notification.largeIcon},
                                           {"customData", notification.customData}});
        if (!(std::ofstream(folder / FileName) << Json(std::move(schedule)).Dump() << '\n' << std::flush)) {
            Log::Warning("The schedule of notifications could not be written.");
        }
    }

    void CancelAll() override {
        std::error_code missing;
        std::filesystem::remove(folder / FileName, missing);
    }

    std::string OpenedFrom() const override { return Settings::Get("openedFromNotification"); }

private:
    static constexpr std::string_view FileName = "notifications.json";

    [[nodiscard]] Json::Array Stored() const {
        const auto stored = Json::Parse(ContentFiles({folder.string()}).TryRead(FileName).value_or(""));
        return stored && stored->AsArray() ? *stored->AsArray() : Json::Array();
    }

    std::filesystem::path folder = App::Current().Options().dataFolder;
};

AppStatic<LocalNotifications> notifications;
} // namespace

INotificationService& INotificationService::Current() {
    return *notifications;
}

} // namespace Engine
