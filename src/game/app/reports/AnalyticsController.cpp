/*
 * Keeps the install date, play time, session count and test groups in stored values and static
 * state, and adds them to the events it sends. `awakeCustom` has to run first, since it sets the
 * instance and the install date that the senders read. `sendEvent` passes typed values to the
 * analytics service at once, while `sendEvent2` hands its text values to the attribution service
 * through a routine.
 */
#include "game/app/reports/AnalyticsController.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Reporting.h"
#include "game/app/services/PingStatus.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/economy/LevelController.h"

#include <cmath>

namespace Game {

using Engine::DateTime;
using Engine::IAnalyticsService;
using Engine::Json;
using Engine::Preferences;
using Engine::Time;

namespace {
// Stored dates are read back with this form; after a change they may no longer parse, and the
// install date would start anew.
constexpr std::string_view InstallDateForm = "dd-MM-yyyy HH:mm:ss";
constexpr double MinutesBetweenSessions = 30;
constexpr int PlayTimeStep = 10; ///< Seconds between two writes of the play time.

// Whole numbers are tried first: "5" becomes an integer, "0.5" a real, and "abc" stays text. The
// float parse only decides whether the text counts as a real; the value sent is the double.
Json typed(const std::string& text) {
    if (const auto whole = Engine::ParseInt(text)) {
        return *whole;
    }
    const auto real = Engine::ParseFloat(text) ? Engine::ParseDouble(text) : std::nullopt;
    return real ? Json(*real) : Json(text);
}
} // namespace

void ABGroup::Describe(Engine::Class<ABGroup>& type) {
    type.Field("title", &ABGroup::title);
    type.Field("state", &ABGroup::state);
    type.Field("onlyNewUsers", &ABGroup::onlyNewUsers);
    type.Field("values", &ABGroup::values);
    type.Field("percents", &ABGroup::percents);
    // `resolveGroup` takes the first value and indexes the values by share without checks of its
    // own, so it relies on this rule. Fewer shares than values are allowed; the values left over
    // are never drawn.
    type.Check([](const ABGroup& test) -> std::string {
        return test.values.empty() || test.percents.size() > test.values.size()
                   ? "it needs a value, and one for each share"
                   : "";
    });
}

void AnalyticsController::Describe(Engine::Class<AnalyticsController>& type) {
    type.Field("abGroups", &AnalyticsController::abGroups);
}

void AnalyticsController::awakeCustom() {
    Log::Info(Format("Time0: {0}", static_cast<float>(Time::RealNow())));
    // A second controller removes its object before `init`, so play time and sessions are not
    // counted twice.
    if (*instance) {
        Engine::Destroy(&Object());
        return;
    }
    instance = this;
    // Runs before `updateSessions`, which writes LAST_PLAYED_TIME: `resolveGroup` takes that key
    // as the sign of a player who is not new.
    init();
    updateSessions(true);
    Engine::ISocialService::Current().ActivateApp();
    Engine::ISocialService::Current().FetchDeferredAppLink(DeferredAppLinkData);
    StartRoutine(markInstall());
}

void AnalyticsController::init() {
    Log::Info("AnalyticsController init");
    Preferences& preferences = Preferences::Current();
    const auto stored = DateTime::Parse(preferences.GetString("INSTALL_DATE"), InstallDateForm);
    installDate = stored.value_or(Time::Utc());
    if (!stored) {
        preferences.SetString("INSTALL_DATE", installDate->ToText(InstallDateForm));
        Log::Info("Install date: " + installDate->ToText(InstallDateForm));
    }
    timePlayed = preferences.GetInt("TIME_PLAYED");
    StartRoutine(countPlayTime());
    // Comes last because a newly drawn group sends an event, and `sendEvent` needs the install
    // date.
    initGroups();
}

void AnalyticsController::OnFirstFrame() {
    // The stored 1 is just a mark that keeps this event to the first start.
    if (!Preferences::Current().Has("START_TIME")) {
        Preferences::Current().SetInt("START_TIME", 1);
        const std::string seconds = ToText(Engine::ToInt(Time::RealNow()));
        sendEvent("InitScene", {{"Time", seconds}});
        Log::Info("START_TIME: " + seconds);
    }
}

Routine AnalyticsController::markInstall() {
    co_await Engine::Seconds(3);
    if (Preferences::Current().GetInt("bi_install_sent") == 0) {
        sendEvent2("bi_install", {}, false, false);
        Preferences::Current().SetInt("bi_install_sent", 1);
    }
}

Routine AnalyticsController::countPlayTime() const {
    while (true) {
        // A second without focus does not advance the timer. The time is written after ten counted
        // seconds, so fewer than ten are lost when the app ends.
        for (int timer = 0; timer < PlayTimeStep; timer += focus ? 1 : 0) {
            co_await Engine::RealSeconds(1);
        }
        timePlayed = raised(*timePlayed, PlayTimeStep);
        Preferences::Current().SetInt("TIME_PLAYED", *timePlayed);
    }
}

// Losing focus only stamps the time; gaining it counts a session if the stamp is more than 30
// minutes away. Left at 12:00, a return at 12:20 counts nothing and keeps the stamp, while one at
// 12:31 counts. With no stamp the earliest date stands in, so the first start counts. Counting
// also renews the stamp, so the focus and pause callbacks of one return add a single session.
void AnalyticsController::updateSessions(bool hasFocus) {
    Preferences& preferences = Preferences::Current();
    if (hasFocus) {
        const DateTime lastPlayed =
            DateTime::Parse(preferences.GetString("LAST_PLAYED_TIME")).value_or(DateTime::Min());
        // Either way: a last play stored while the clock was ahead says nothing of how long the player was
        // away, and the next would not count until the clock had caught up with it.
        if (std::abs((Time::Utc() - lastPlayed).TotalMinutes()) <= MinutesBetweenSessions) {
            return;
        }
        SESSIONS_COUNT.set(raised(SESSIONS_COUNT.get(), 1));
    }
    preferences.SetString("LAST_PLAYED_TIME", Time::Utc().ToText());
}

void AnalyticsController::initGroups() const {
    for (const ABGroup& test : abGroups) {
        // A test without a value stays out of `userGroups`: events do not carry it, and `getGroup`
        // gives 0.
        if (const std::optional<int> value = resolveGroup(test)) {
            userGroups->Set(test.title, *value);
        }
    }
}

std::optional<int> AnalyticsController::resolveGroup(const ABGroup& test) {
    Preferences& preferences = Preferences::Current();
    const std::string title = ToText(test.title);
    // Checked before the stored group, so ending a test also moves players who had drawn another
    // value.
    if (test.state == ABGroupState::Finished) {
        return test.values.front();
    }
    // -1 stands for "nothing stored", so it cannot serve as a group value that lasts.
    if (const int stored = preferences.GetInt(title, -1); stored != -1) {
        return stored;
    }
    if (test.onlyNewUsers && preferences.Has("LAST_PLAYED_TIME")) {
        // Not stored; the key that led here gives the same answer at the next start.
        return 0;
    }
    const float draw = Engine::Random::Value();
    float sum = 0;
    // Each share widens the range that wins. With shares 0.3 and 0.7, a draw of 0.25 takes the
    // first value, and 0.5 passes 0.3 and takes the second. If the shares add up to less than 1, a
    // draw above their sum stores nothing and gives no value.
    for (std::size_t i = 0; i < test.percents.size(); ++i) {
        sum += test.percents[i];
        if (draw < sum) {
            preferences.SetInt(title, test.values[i]);
            sendEvent(title, {{"Group", ToText(test.values[i])}});
            IAnalyticsService::Current().SetUserProperty(title, test.values[i]);
            return test.values[i];
        }
    }
    return std::nullopt;
}

void AnalyticsController::setGroupValue(std::string_view title, std::string_view titleForSave,
                                        std::string_view percentsStr) {
    Log::Info(Format("setGroupValue: {0} {1}", title, percentsStr));
    const std::vector<std::string> percents = Engine::Split(percentsStr, '_');
    const int draw = Engine::Random::Range(0, 100);
    // Wider than the parsed numbers, so large shares cannot overflow the sum. For "30_70" a draw
    // of 29 gives group 0 and a draw of 30 gives group 1; a share that does not parse counts as 0.
    std::int64_t sum = 0;
    for (int group = 0; group < std::ssize(percents); ++group) {
        sum += Engine::ParseInt(percents[group]).value_or(0);
        if (draw < sum) {
            Preferences::Current().SetInt(titleForSave, group);
            sendEvent(title, {{"Group", ToText(group)}});
            return;
        }
    }
}

int AnalyticsController::getGroup(ABGroupTitle title) {
    const int* value = userGroups->Find(title);
    return value ? *value : 0;
}

void AnalyticsController::sendEvent(std::string_view name, EventParameters parameters,
                                    std::optional<float> count) {
    // Groups and the standard values below overwrite a caller's parameter of the same name.
    for (const auto& [title, value] : *userGroups) {
        parameters[ToText(title)] = ToText(value);
    }
    const Engine::TimeSpan sinceInstall = Time::Utc() - *installDate;
    parameters["Level"] = ToText(LevelController::level.get());
    parameters["DaysPlaying"] = ToText(sinceInstall.Days());
    parameters["HoursPlaying"] = ToText(Engine::ToInt(sinceInstall.TotalHours()));
    parameters["SessionsCount"] = ToText(SESSIONS_COUNT.get());
    parameters["GameCount"] = ToText(Preferences::Current().GetInt("GAME_COUNT"));
    if (count) {
        parameters["Count"] = ToText(*count);
    }

    std::string line = Format("____________{0}", name);
    Json::Object typedParameters;
    for (const auto& [key, value] : parameters) {
        line += Format(":{0}_{1}", key, value);
        typedParameters.emplace_back(key, typed(value));
    }
    Log::Info(line);
    IAnalyticsService::Current().CustomEvent(name, typedParameters);
}

void AnalyticsController::sendTutorialStep(int step) {
    Log::Info(Format("Tutorial step: {0}", step));
    IAnalyticsService::Current().TutorialStep(step);
}

void AnalyticsController::sendEvent2(std::string name, EventParameters parameters,
                                     bool withStandardParameters, bool toAttribution) {
    if (withStandardParameters) {
        parameters["level_number"] = ToText(LevelController::level.get());
        const PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get();
        // Without a current puzzle the level number takes the place of its id.
        parameters["level_id"] = ToText(puzzle ? puzzle->id : LevelController::level.get());
        parameters["is_online_session"] = ToText(*PingStatus::isConnected);
    }
    if (toAttribution) {
        // The routine runs on the instance, so this call needs `awakeCustom` to have run.
        instance->StartRoutine(sendToAttribution(std::move(name), std::move(parameters)));
    }
}

// Takes its arguments by value because it resumes after the caller has returned, when references
// would dangle.
Routine AnalyticsController::sendToAttribution(std::string name, EventParameters parameters) {
    co_await Engine::EndOfFrame();
    Engine::IAttributionService::Current().SendEvent(name,
                                                     Json::Object(parameters.begin(), parameters.end()));
}

// Integer division drops the remainder: 3700 seconds give 61, 12, 1 and 0.
void AnalyticsController::addTimePlayed(EventParameters& parameters) {
    parameters["TimePlayed1min"] = ToText(*timePlayed / 60);
    parameters["TimePlayed5min"] = ToText(*timePlayed / 300);
    parameters["TimePlayed1h"] = ToText(*timePlayed / 3600);
    parameters["TimePlayed1d"] = ToText(*timePlayed / 86400);
}

void AnalyticsController::DeferredAppLinkData(const std::optional<std::string>& link) {
    if (link) {
        Log::Info("result.TargetUrl " + *link);
    }
    if (!link || link->empty()) {
        return;
    }
    // Keeps a value both on the device and as a user property, under the same key.
    const auto remember = [](std::string_view key, const std::string& value) {
        Preferences::Current().SetString(key, value);
        IAnalyticsService::Current().SetUserProperty(key, value);
    };
    sendEvent("DeferredAppLink", {{"Link", *link}});
    remember("DEFFERED_APP_LINK", *link);
    // Only one origin is set; a link that holds both marks counts as the first.
    if (link->find("from=mai") != std::string::npos) {
        fromMAI.set(1);
    } else if (link->find("from=aeo") != std::string::npos) {
        fromAEO.set(1);
    }
    constexpr std::string_view AgeMark = "age=";
    if (const std::size_t at = link->find(AgeMark); at != std::string::npos) {
        const std::string age = link->substr(at + AgeMark.size());
        sendEvent("AGE", {{"Group", age}});
        remember("AGE", age);
    }
}

void AnalyticsController::DeepLinkCallback(const std::string& targetUrl, const std::string& url) {
    Log::Info("DeepLinkCallback");
    Log::Info("result2.TargetUrl " + targetUrl);
    Log::Info("result2.Url " + url);
}

} // namespace Game
