/*
 * Settles on one language, from the stored number or else from the device, and keeps its
 * translations in a static table. A switch stores the choice, refills the table, refreshes the
 * authored texts and only then raises the event, so listeners already read the new table.
 */
#include "game/app/l10n/LocalizationController.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LocalizationText.h"
#include "game/app/SaveController.h"

namespace Game {

namespace {
constexpr std::string_view Key = "LANGUAGE";
constexpr std::array Offered{SystemLanguage::English,
                             SystemLanguage::Russian}; ///< As the dropdown lists them.
} // namespace

void LocalizationController::Describe(Engine::Class<LocalizationController>& type) {
    type.Field("langSettings", &LocalizationController::langSettings);
    type.Action("changeLanguage", &LocalizationController::changeLanguage);
    type.Action("updateSettings", &LocalizationController::updateSettings);
}

void LocalizationController::OnWake() {
    instance = this;
    Log::Info(Format("Language: {0}", language()));
    apply(language());
}

SystemLanguage LocalizationController::language() {
    if (!*current) {
        const int stored = Engine::Preferences::Current().GetInt(Key, -1);
        // The default of -1 fails this test, as does any number from `Unknown` upward; the
        // device's language then applies without being stored.
        const bool isLanguage = stored >= 0 && stored < static_cast<int>(SystemLanguage::Unknown);
        current = isLanguage ? static_cast<SystemLanguage>(stored) : deviceLanguage();
    }
    return **current;
}

void LocalizationController::setLanguage(SystemLanguage chosen) {
    SaveController::save(Key, static_cast<int>(chosen));
    // Must come before `apply`: a lookup through `L::s` calls `ensureLoaded`, which would load the
    // old language again if `language()` still named it.
    current = chosen;
    apply(chosen);
}

void LocalizationController::ensureLoaded() {
    // `loaded` is empty at first, which differs from every language, so the first lookup loads.
    if (*loaded != language()) {
        load(language());
    }
}

void LocalizationController::load(SystemLanguage wanted) {
    const Engine::Content& content = Engine::Content::Current();
    // Emptied for every language, so that nothing of the one before outlives a switch.
    texts->clear();
    loaded = wanted;
    if (wanted != SystemLanguage::English) {
        const std::string folder = Format("Localization/{0}", wanted);
        for (const std::string& name : content.List("text/" + folder, ".txt")) {
            readTable(content.Text(Format("{0}/{1}", folder, name)).value_or(""));
        }
    }
}

void LocalizationController::apply(SystemLanguage wanted) {
    load(wanted);
    for (const auto* text :
         Engine::Scene::Current().FindComponents<Engine::LocalizationText>(Engine::Inactive::include)) {
        text->refresh();
    }
    languageChanged->Raise();
}

void LocalizationController::readTable(std::string_view table) {
    for (const std::string& line : Engine::Split(table, '\n')) {
        // The marks become line breaks only after the table is cut into lines, so a break stays
        // inside its field. "Play;Jouer;x" stores "Jouer" under "Play", and a repeated key keeps
        // its last translation.
        const auto fields = Engine::Split(Engine::Replace(line, "\\n", "\n"), ';');
        if (fields.size() >= 2 && !fields[0].empty()) {
            (*texts)[fields[0]] = fields[1];
        }
    }
}

void LocalizationController::changeLanguage(int index) {
    if (index >= 0 && index < std::ssize(Offered) && Offered.at(index) != language()) {
        setLanguage(Offered.at(index));
    }
}

void LocalizationController::updateSettings() const {
    // Russian gives entry 1. A language that is not offered, such as French from the device,
    // leaves the dropdown as it is.
    if (const auto* entry = std::ranges::find(Offered, language()); entry != Offered.end()) {
        langSettings->SetValue(static_cast<int>(entry - Offered.begin()));
    }
}

} // namespace Game
