#pragma once

#include "game/Forward.h"
#include "game/app/l10n/SystemLanguage.h"

#include <map>

namespace Engine {
class Dropdown;
} // namespace Engine

namespace Game {

/// Holds the player's language and its translations, which are all files in content/text/Localization/NAME/.
/// Their lines read "English;translation", and "\n" in either stands for a line break.
class LocalizationController final : public Engine::Component {
public:
    static void Describe(Engine::Class<LocalizationController>& type);

    /// The device's, until the player has chosen one.
    [[nodiscard]] static SystemLanguage language();
    /// Stores the choice and translates the scene.
    static void setLanguage(SystemLanguage chosen);
    /// Takes an entry of the dropdown.
    static void changeLanguage(int index);
    void updateSettings() const;
    /// Reads the tables of the player's language unless they are read already, as in a scene without a
    /// controller of its own, such as the skirmish's.
    static void ensureLoaded();

    static inline Instance<LocalizationController> instance;
    /// Empty while English is in effect.
    static inline AppStatic<std::map<std::string, std::string, std::less<>>> texts;
    /// Raised after a switch has translated the scene's authored texts: views that write texts of their own
    /// write them again.
    static inline AppStatic<Engine::Event<>> languageChanged;

private:
    void OnWake() override;
    static void apply(SystemLanguage wanted);
    static void load(SystemLanguage wanted);
    static void readTable(std::string_view table);

    /// Read once, even when the device's language is none that the game knows.
    static inline AppStatic<std::optional<SystemLanguage>> current;
    static inline AppStatic<std::optional<SystemLanguage>> loaded; ///< Whose tables `texts` holds.
    Ref<Engine::Dropdown> langSettings;
};

} // namespace Game
