/*
 * Passes the player's values to the platform preferences through one overload for each type, and
 * puts a cache in front of single integers. The answer to the restore prompt flushes three pools
 * through the same overloads. StoredInt writes through them too, but reads the preferences itself
 * and then stays with what it has.
 */
#include "game/app/SaveController.h"

#include "engine/platform/Preferences.h"

#include <regex>

namespace Game {

using Engine::Preferences;

void SaveController::Describe(Engine::Class<SaveController>& type) {
    type.Field("restorePopup", &SaveController::restorePopup);
    type.Action("dontRestore", &SaveController::dontRestore);
    type.Action("testRegex", &SaveController::testRegex);
}

void SaveController::save(std::string_view key, int value) {
    Preferences::Current().SetInt(key, value);
}
void SaveController::save(std::string_view key, float value) {
    Preferences::Current().SetFloat(key, value);
}
void SaveController::save(std::string_view key, std::string_view value) {
    Preferences::Current().SetString(key, value);
}

Routine SaveController::waitSave() {
    co_await Engine::RealSeconds(1);
    ++*waitTimer;
}

void SaveController::dontRestore() {
    // 11 is the smallest count that canSave accepts, since it asks for more than 10.
    waitTimer = 11;
    // The pool's value type picks the overload. The pools keep their entries, so a second call
    // writes them again.
    const auto saveAll = [](const auto& pool) {
        for (const auto& [key, value] : pool) {
            save(key, value);
        }
    };
    saveAll(*intPull);
    saveAll(*floatPull);
    saveAll(*stringPull);
    if (restorePopup) {
        restorePopup->SetActive(false);
    }
}

void SaveController::testRegex() {
    const std::regex stringKeys(
        R"(RIVALS_LAST_UPDATE|RIVAL_\w*_SCORE|userDataLocal|DAILY_DEALS_IDS|LAST_MATCHES|\w*Timer)");
    const std::regex floatKeys(R"(RIVAL_\w*_START_PERIOD|RIVAL_\w*_FREQUENCY_UPDATE|LEAGUE_\w*_DIFFICULTY)");
    for (const char* key : {"RIVALS_LAST_UPDATE", "RIVAL_44_SCORE", "userDataLocal", "DAILY_DEALS_IDS",
                            "LAST_MATCHES", "sdfsdTimer", "RIVAL_sddd_FREQUENCY_UPDATE"}) {
        Log::Info(Format("s: {0}", key));
        // A match anywhere in the key is enough, and texts are tried first: "sdfsdTimer" logs "!",
        // "RIVAL_sddd_FREQUENCY_UPDATE" falls through to "!vv".
        if (std::regex_search(key, stringKeys)) {
            Log::Info("!");
        } else if (std::regex_search(key, floatKeys)) {
            Log::Info("!vv");
        }
    }
}

int StoredInt::get() {
    if (!*cache) {
        // The fallback is cached as well but not written, so the key stays absent until set is
        // called.
        cache = Preferences::Current().GetInt(key, fallback);
    }
    return **cache;
}

void StoredInt::set(int value) {
    SaveController::save(key, value);
    cache = value;
}

} // namespace Game
