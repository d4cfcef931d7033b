#pragma once

#include "game/Forward.h"

namespace Game {

/// The actions of the debug panel's buttons.
class CheatController final : public Engine::Component {
public:
    static void Describe(Engine::Class<CheatController>& type);

    /// Ends the running offer and starts the next one: one that waits in a chain, else the first inactive
    /// one.
    static void nextOffer();
    /// Moves the running offer one step up the price ladder, round to the cheapest, and shows it.
    static void nextTierOffer();
    void hideShowDebug() const;
    /// Finishes every basic tutorial as if each of its steps had shown, then, half a second later, takes
    /// down what still shows of a tutorial.
    void skipBasicTutorial();
    static void addCurrencies();
    static void addGems();
    /// Applies every tile of the tray on its own place at once.
    static void autoFillPuzzle();
    /// Takes full effect at the next start, as the controllers keep what they have read.
    static void clearPreferences();

private:
    static Routine forgetTutorial();

    std::vector<Ref<SceneObject>> gos; ///< What the panel's switch shows and hides.
};

/// One row of the debug panel: a stored value, such as the player's group in a test, that its button steps
/// through. The first row sets up one row for each test.
class DebuggingUI final : public Engine::Component {
public:
    static void Describe(Engine::Class<DebuggingUI>& type);

    void addingGroup();
    /// Stores what the panel holds and starts the scene anew.
    static void reloadGame();
    /// Wipes every stored value but those that the panel holds.
    static void deleteReloadGame();
    static void fromMAI(bool value);
    static void setLevel(std::string_view text) { Log::Info(Format("setLevel: {0}", text)); }

    /// What the panel holds, by stored key, for the run.
    static inline AppStatic<Engine::OrderedMap<std::string, int>> groups;
    /// From a reload until the panel starts again.
    static inline AppStatic<bool> reload;

private:
    void OnFirstFrame() override;
    void show() const;

    std::string titleForSave;
    Ref<Engine::Text> titleText;
    Ref<Engine::Text> valueText;
    int minValue = 0;
    int maxValue = 1;
    int value = 0;
};

} // namespace Game
