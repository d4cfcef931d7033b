/*
 * Keeps the schedule of notifications as a JSON array in one file. Scheduling reads the whole
 * array, swaps in the new entry and replaces the file in one step; cancelling removes the file. No
 * copy is held in memory between calls.
 */
#include "engine/platform/Notifications.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"
#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {
/// Writes to a file beside `file`, sends that to the disk and renames it over `file`, so that a write that
/// fails, as on a full disk, leaves the old file whole. Answers what went wrong, or nothing.
std::optional<std::string> WriteReplacing(const std::filesystem::path& file, std::string_view bytes) {
    // In the same folder, since a rename can replace a file only within one file system.
    const std::string writing = file.string() + ".writing";
    const int handle = open(writing.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int error = handle < 0 ? errno : 0;
    // A write may take just part of the bytes, so the rest is offered again, as it is after an
    // interrupting signal. A count of 0 is made an error, or the loop might never end.
    while (error == 0 && !bytes.empty()) {
        if (const ssize_t count = write(handle, bytes.data(), bytes.size()); count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            error = count == 0 ? EIO : errno;
        }
    }
    // Before the rename: otherwise a power cut could leave the new name on contents that never
    // reached the disk.
    if (error == 0 && fsync(handle) != 0) {
        error = errno;
    }
    // The file is closed even after a failure, but the first error is the one reported.
    if (handle >= 0 && close(handle) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(writing.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error == 0) {
        return std::nullopt;
    }
    // The error was saved above, so it does not matter if unlink changes errno.
    unlink(writing.c_str());
    return std::strerror(error);
}

class LocalNotifications final : public INotificationService {
public:
    void Schedule(const Notification& notification) override {
        Json::Array schedule = Stored();
        // Drops the entry with the same id, and any without an id, which could never be replaced.
        std::erase_if(schedule, [&](const Json& entry) {
            const Json* id = entry.Find("id");
            return !id || *id == Json(notification.id);
        });
        // The delay becomes a point in local time, so the entry keeps its meaning when read later.
        schedule.emplace_back(Json::Object{{"id", notification.id},
                                           {"localTime", (Time::Local() + notification.delay).ToText()},
                                           {"title", notification.title},
                                           {"text", notification.text},
                                           {"smallIcon", notification.smallIcon},
                                           {"largeIcon", notification.largeIcon},
                                           {"customData", notification.customData}});
        if (const auto failure = WriteReplacing(folder / FileName, Json(std::move(schedule)).Dump() + '\n')) {
            Log::Error(Format("The schedule of notifications cannot be written: {0}. The one before is kept.",
                              *failure));
        }
    }

    void CancelAll() override {
        // With an error code, a failed removal does not throw.
        std::error_code missing;
        std::filesystem::remove(folder / FileName, missing);
    }

    std::string OpenedFrom() const override { return Settings::Get("openedFromNotification"); }

private:
    static constexpr std::string_view FileName = "notifications.json";

    [[nodiscard]] Json::Array Stored() const {
        // A file that is absent, or is not a JSON array, counts as an empty schedule.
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
