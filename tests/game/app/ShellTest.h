#pragma once

#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/GameClasses.h"
#include "support/AppTest.h"

namespace Testing {

/// The game's classes, in English unless a test says otherwise.
class ShellTest : public AppTest {
protected:
    void SetUp() override { Stored().SetInt("LANGUAGE", 10); }
    void Register(Engine::ClassRegistry& classes) override { Game::RegisterAllClasses(classes); }

    Engine::Preferences& Stored() {
        GetApp();
        return Engine::Preferences::Current();
    }
    void StartGame() {
        LoadScene("game");
        Step(4);
    }
    void Click(std::string_view path) { Find<Engine::Button>(path).Click(); }

    std::string DataFile(std::string_view name) const {
        return Engine::ContentFiles({options.dataFolder}).TryRead(name).value_or("");
    }
    /// The parameters or values of the journal's events of that name, so far.
    std::vector<Engine::Json> Events(std::string_view name, std::string_view journal = "analytics.jsonl") {
        GetApp().SetPaused(true);
        GetApp().SetPaused(false);
        std::vector<Engine::Json> found;
        for (const std::string& line : Engine::Split(DataFile(journal), '\n')) {
            const Engine::Json record = Engine::Json::Parse(line).value_or(Engine::Json());
            if (record.Find("name") && *record.Find("name") == Engine::Json(name)) {
                found.push_back(record.AsObject()->back().second);
            }
        }
        return found;
    }
    /// As JSON, so that its type shows.
    static std::string Member(const Engine::Json& record, std::string_view key) {
        return record.Find(key) ? record.Find(key)->Dump() : "missing";
    }
};

} // namespace Testing
