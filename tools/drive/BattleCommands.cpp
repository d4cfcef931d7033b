#include "drive/Targets.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "game/battle/windows/GameUI.h"
#include "game/economy/Currency.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Orders.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace Drive {

using namespace Engine;

namespace {

/// How often the player looks at the battle and acts: twice a second.
constexpr int LookFrames = 15;
/// No more than this many of a kind wait in a button's queue: the rest of the wallet stays in view.
constexpr int QueueDepth = 2;
/// An army goes once it has this many soldiers and is this much stronger, in health, than the swarm on the
/// lane.
constexpr int SmallestArmy = 6;
constexpr float Superiority = 1.25F;
/// A player who lost waits for a bigger army: after each defeat at the level it wants this many more soldiers
/// and this much more superiority, and after each army lost in the battle this much more.
constexpr int MoreSoldiersAfterADefeat = 4;
constexpr float MoreAfterADefeat = 0.5F;
constexpr float MoreAfterAnArmyLost = 0.5F;
/// A sent army goes on by this much at a time, and stops this far before the hive, so that each time it
/// stands it takes on what is in its sight: soldiers that walk do not fight.
constexpr float StepAhead = 18;
constexpr float StopShort = 12;
/// It goes on once this share of it stands idle: some are always busy.
constexpr float Settled = 0.7F;
/// How long the result and what follows it may take to come and go.
constexpr int ClosingFrames = static_cast<int>(30 / Driver::FrameSeconds);

int Balance(Game::Instance<Game::Currency>& currency) {
    return *currency ? (*currency)->value() : 0;
}

/// The number that a text shows, as a player reads it; 0 for none.
int Shown(const Driver& driver, std::string_view path) {
    const auto* text = driver.Find(path).GetComponentInChildren<Text>();
    return text ? ParseInt(text->GetText()).value_or(0) : 0;
}

/// Taps the control if it can be pressed now; answers whether it could.
bool TapIfThere(const Driver& driver, std::string_view target) {
    for (SceneObject* object : driver.FindAll(target)) {
        if (const std::optional<Vector2> point = PressPoint(*object)) {
            TapAt(driver, *point);
            return true;
        }
    }
    return false;
}

bool Shows(const Driver& driver, std::string_view target) {
    return std::ranges::any_of(driver.FindAll(target),
                               [](const SceneObject* object) { return IsVisible(*object); });
}

using LaneUnits = std::vector<Ref<Warloom::Unit>>;

bool IsBase(const Warloom::Unit& unit) {
    return unit.Name() == Game::PlayerBaseName || unit.Name() == Game::EnemyBaseName;
}

bool IsAmong(const LaneUnits& units, Warloom::Unit* unit) {
    return std::ranges::find(units, Ref<Warloom::Unit>(unit)) != units.end();
}

/// Of the soldiers, not of the bases.
int HealthOf(const LaneUnits& units, const LaneUnits& skipped) {
    int health = 0;
    for (Warloom::Unit* unit : Warloom::WarloomHelper::Present(units)) {
        if (!IsBase(*unit) && !IsAmong(skipped, unit) && !unit->Health()->IsDead()) {
            health += unit->Health()->CurrHealth();
        }
    }
    return health;
}

/// One battle from the main menu, played as a player would who buys whatever the wallet allows, holds the
/// army at home until it is worth sending, then sends it at the hive. It learns from what it lost: after an
/// army lost it waits for a bigger one, and where it lost the level before it waits for a bigger one still,
/// and, if it spends gems, spends the gems it saved on Auto and Scout while they allow.
class Fight {
public:
    /// `defeats`: how often the player lost this level before. `flamersHeld`: flame troopers alone held a
    /// level with a clock after a defeat there, which the player remembers on the next such level.
    Fight(const Driver& driver, bool spendsGems, int defeats, bool flamersHeld)
        : driver(driver), spendsGems(spendsGems && defeats > 0), defeats(defeats),
          onlyFlamers(defeats > 0 || (flamersHeld && Game::BattleController::instance->isTimerLevel())) {}

    /// Prints one line: the level, how the battle ended and what the wallet holds after it; answers whether
    /// it was won.
    bool Play(double giveUpSeconds) {
        const int level = Game::BattleController::battleLevel();
        const int gemsBefore = Balance(Game::Currency::gems);
        if (!TapIfThere(driver, "BattleButton")) {
            throw std::runtime_error("`fight` begins at the main menu, with its Battle button");
        }
        bool gaveUp = false;
        int looksAfterTheEnd = 0;
        while (!Shows(driver, "Victory") && !Shows(driver, "Defeat")) {
            if (!Game::BattleController::instance->battleStarted) {
                if (++looksAfterTheEnd * LookFrames > ClosingFrames) {
                    throw std::runtime_error("the battle ended, but its result did not show");
                }
            } else if (Game::GameUI::instance->levelTimer >= giveUpSeconds) {
                gaveUp = (TapIfThere(driver, "ExitButton") && TapIfThere(driver, "LeaveButton")) || gaveUp;
            } else {
                Act();
            }
            driver.StepFrames(LookFrames);
        }
        const bool won = Shows(driver, "Victory");
        const float seconds = Game::GameUI::instance->levelTimer;
        std::cout << Format("fight level={0} result={1} seconds={2} coins={3} gems={4} spent={5} auto={6} "
                            "scout={7} bunker={8} hive={9}\n",
                            level,
                            won      ? "won"
                            : gaveUp ? "left"
                                     : "lost",
                            Fixed(seconds, 1), Balance(Game::Currency::coins), Balance(Game::Currency::gems),
                            std::max(0, gemsBefore + earnedGems() - Balance(Game::Currency::gems)), autos,
                            scouts, Percent(lowestBunker), Percent(won ? 0 : lastHive))
                  << std::flush;
        BackToTheMenu();
        return won;
    }

private:
    void Act() {
        Watch();
        Buy();
        if (!Game::BattleController::instance->autobattle) {
            Send();
        }
    }

    /// How near each side came to losing: the bunker's lowest health and the hive's last, as shares of their
    /// most.
    void Watch() {
        for (Warloom::Unit* unit :
             Warloom::WarloomHelper::Present(Game::BattleController::instance->playerUnits)) {
            if (unit->Name() == Game::PlayerBaseName) {
                lowestBunker = std::min(lowestBunker, unit->Health()->HealthRatio());
            }
        }
        if (Warloom::Unit* hive = Game::EnemiesController::instance->buildingEnemy.Get()) {
            lastHive = hive->Health()->HealthRatio();
        }
    }

    [[nodiscard]] static int Percent(float share) { return static_cast<int>(std::lround(100 * share)); }

    /// The kind that has had less spent on it this battle comes next, so that both are fielded: the player
    /// saves for it rather than buying the cheaper one, unless its queue is full. Where it lost before, it
    /// fields the flame troopers alone, which outlast the swarm's bites.
    void Buy() {
        bool flamer = onlyFlamers || spentOnFlamers < spentOnSoldiers;
        const auto button = [](bool flamer) { return std::string(flamer ? "SpawnFlamer" : "SpawnSoldier"); };
        if (!onlyFlamers && Shown(driver, button(flamer) + "/Face/Queue") >= QueueDepth) {
            flamer = !flamer;
        }
        const int price = flamer ? 100 : 50;
        if (Balance(Game::Currency::coins) >= price &&
            Shown(driver, button(flamer) + "/Face/Queue") < QueueDepth &&
            TapIfThere(driver, button(flamer))) {
            (flamer ? spentOnFlamers : spentOnSoldiers) += price;
        }
    }

    [[nodiscard]] LaneUnits AtHome() const {
        LaneUnits home;
        for (Warloom::Unit* unit :
             Warloom::WarloomHelper::Present(Game::BattleController::instance->playerUnits)) {
            if (!IsBase(*unit) && !IsAmong(sent, unit)) {
                home.emplace_back(unit);
            }
        }
        return home;
    }

    [[nodiscard]] int smallestArmy() const {
        return SmallestArmy + MoreSoldiersAfterADefeat * (defeats + armiesLost);
    }

    [[nodiscard]] bool WorthSending(const LaneUnits& home) const {
        const int swarm = HealthOf(Game::EnemiesController::instance->enemies, {});
        const float superiority = Superiority + MoreAfterADefeat * static_cast<float>(defeats) +
                                  MoreAfterAnArmyLost * static_cast<float>(armiesLost);
        return static_cast<int>(home.size()) >= smallestArmy() &&
               static_cast<float>(HealthOf(home, {})) >= superiority * static_cast<float>(swarm);
    }

    /// With Auto while the gems pay for it, else by taps, as a player sends them: the army at home goes to
    /// the front, or starts one. Scout goes with it while there are gems for both.
    void Send() {
        const bool wentOut = !sent.empty();
        std::erase_if(sent, [](const Ref<Warloom::Unit>& unit) { return !unit || unit->Health()->IsDead(); });
        if (wentOut && sent.empty()) {
            ++armiesLost;
        }
        const LaneUnits home = AtHome();
        const bool joins =
            WorthSending(home) && (sent.empty() || static_cast<int>(home.size()) >= 2 * smallestArmy());
        if (joins && spendsGems) {
            const int autoPrice = Shown(driver, "AutoButton/Face/Amount");
            const int fogPrice = Shown(driver, "FogButton/Face/Amount");
            if (Balance(Game::Currency::gems) >= autoPrice + fogPrice && TapIfThere(driver, "FogButton")) {
                ++scouts;
            }
            if (Balance(Game::Currency::gems) >= autoPrice && TapIfThere(driver, "AutoButton")) {
                ++autos;
                return;
            }
        }
        if (joins) {
            const float front = Front();
            sent.insert(sent.end(), home.begin(), home.end());
            Order(front);
        } else if (!sent.empty() &&
                   Settled * static_cast<float>(sent.size()) <=
                       static_cast<float>(std::ranges::count_if(
                           sent, [](const Ref<Warloom::Unit>& unit) { return unit->IsIdle(); }))) {
            Order(std::min(Front() + StepAhead, HiveZ() - StopShort));
        }
    }

    /// How far along the lane the army has come: where the middle of it stands.
    [[nodiscard]] float Front() const {
        std::vector<float> places;
        for (const Ref<Warloom::Unit>& unit : sent) {
            places.push_back(unit->Object().Position().z);
        }
        if (places.empty()) {
            return Game::Lane::PlayerRally.z;
        }
        std::ranges::nth_element(places, places.begin() + static_cast<std::ptrdiff_t>(places.size() / 2));
        return std::max(Game::Lane::PlayerRally.z, places[places.size() / 2]);
    }

    [[nodiscard]] static float HiveZ() {
        return static_cast<float>(Game::EnemiesController::yBuildingSpawn());
    }

    /// A tap on the road there, or on the hive once the army stands before it.
    void Order(float z) const {
        std::vector<Ref<Warloom::IEntity>> selected(sent.begin(), sent.end());
        Warloom::Unit* hive = Game::EnemiesController::instance->buildingEnemy.Get();
        Warloom::SetTargetInputData order{
            .target = Game::Lane::at(z), .playerCommand = true, .includeMovement = true};
        if (hive && z >= HiveZ() - StopShort - 1) {
            order.target = hive;
        }
        Warloom::WarloomHelper::SetTargetFirstMany(selected, order); // As a tap on the road or the hive.
    }

    [[nodiscard]] static int earnedGems() {
        const int* gems = Game::BattleController::instance->battleCurrencies.Find(Game::ItemType::Gem);
        return gems ? *gems : 0;
    }

    /// Closes the result and whatever comes after it, by their ways out, until the Battle button is there
    /// again.
    void BackToTheMenu() const {
        const auto end = Time::Frame() + static_cast<std::uint64_t>(ClosingFrames);
        const auto atTheMenu = [&] {
            return std::ranges::any_of(driver.FindAll("BattleButton"),
                                       [](SceneObject* object) { return PressPoint(*object).has_value(); });
        };
        while (!atTheMenu()) {
            if (Time::Frame() >= end) {
                throw std::runtime_error("after the battle, the main menu did not come back");
            }
            const std::vector<Tappable> tappables = Tappables();
            const auto way = std::ranges::find_if(
                tappables, [](const Tappable& tappable) { return LooksLikeAWayOut(*tappable.object); });
            if (way != tappables.end()) {
                TapAt(driver, way->point);
            }
            driver.StepFrames(LookFrames);
        }
    }

    const Driver& driver;
    bool spendsGems; ///< In this battle: a player that spends gems holds them for the levels where it lost.
    int defeats;
    bool onlyFlamers;
    int armiesLost = 0;
    int spentOnSoldiers = 0;
    int spentOnFlamers = 0;
    int autos = 0;
    int scouts = 0;
    float lowestBunker = 1; ///< Of the bunker's most health.
    float lastHive = 1;     ///< Of the hive's, when last seen standing.
    LaneUnits sent;         ///< Those on their way to the hive.
};

} // namespace

void AddBattleCommands(Driver& driver) {
    driver.AddCommand(
        "fight", "SECONDS LAST-LEVEL TRIES [nogems]",
        [&driver, tries = std::map<int, int>(), flamersHeld = false](const Arguments& words) mutable {
            (void)driver.GetApp();
            const std::optional<int> last = ParseInt(words[1]);
            const std::optional<int> most = ParseInt(words[2]);
            if (!last || !most || (words.size() > 3 && words[3] != "nogems")) {
                throw std::runtime_error("`fight` takes the seconds after which it gives a battle "
                                         "up, the last level, the tries for each, and nogems");
            }
            const int level = Game::BattleController::battleLevel();
            if (level <= *last && tries[level] < *most) {
                const int defeats = tries[level]++;
                const bool clock = Game::BattleController::instance->isTimerLevel();
                const bool won =
                    Fight(driver, words.size() < 4, defeats, flamersHeld).Play(Driver::Number(words[0]));
                flamersHeld = flamersHeld || (clock && won && defeats > 0);
            }
        });
}

} // namespace Drive
