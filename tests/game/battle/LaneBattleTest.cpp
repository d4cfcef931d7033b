/*
 * Runs whole battles through the same clicks and controllers that the game uses, and checks the
 * lane, the money, the queue of bought units, the end of a battle and the camera. The fixture
 * starts battles, kills units through their health and returns to the menu. Most tests share one
 * flow: start the game, begin a battle, let time pass, end it in some way and compare wallets,
 * units or windows. The last tests leave the battle aside and try single effect components in
 * small scenes. Counts and waits depend on one another, so a change to a price, a cooldown or the
 * opening units has to be followed through several tests.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Workers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ShellTest.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "game/battle/effects/AnimationEffects.h"
#include "game/battle/effects/CharacterController.h"
#include "game/battle/windows/ArenaPopup.h"
#include "game/battle/windows/BattleResultPopup.h"
#include "game/battle/windows/GameUI.h"
#include "game/battle/windows/MainUI.h"
#include "game/economy/Currency.h"
#include "game/economy/shop/ShopController.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/effects/EffectObject.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/time/TimeModifier.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Game;

class LaneBattleTest : public Testing::ShellTest {
protected:
    // The level is stored before the game starts, so that the start already finds it. The step at
    // the end gives the battle its first frame.
    void StartBattle(int level) {
        Stored().SetInt("BATTLE_LEVEL", level);
        StartGame();
        Battle().startBattleClick();
        Step();
    }
    // The first wait lets the result come in before it is confirmed, and the second lets the menu
    // return. Without them the next battle would begin in the middle of the change.
    void BackToMenu() {
        Wait(1);
        BattleResultPopup::okClick();
        Wait(1);
    }
    static BattleController& Battle() { return **BattleController::instance; }
    // The list of enemies also holds the hive, which is taken off here. The number is meant for a
    // running battle; on an empty field it would be -1.
    static int Enemies() { return static_cast<int>(EnemiesController::instance->enemies.size()) - 1; }
    // The amount only has to exceed any health in these tests: at level 500 the hive has 100 * 500
    // + 1000, or 51,000. No attacker is named.
    static void Kill(const Warloom::Unit& unit) { unit.Health()->Add({-1'000'000, nullptr}); }

    /// Starts a battle, arena or not, and from a wallet of 1000 pays for three riflemen and a flame trooper,
    /// of which one of each is fielded: two riflemen, 100, are still queued.
    void QueueTwoRiflemen(bool arena) {
        if (arena) {
            UIController::popup("ArenaPopup").GetComponent<ArenaPopup>()->startArenaClick(1000);
        } else {
            Battle().startBattleClick();
        }
        Step();
        Currency& wallet = arena ? **Currency::arenaCoins : **Currency::coins;
        // Set after the battle has begun, so that nothing the start does to the wallet counts. The
        // purchases then leave 1000 - 3 * 50 - 100, or 750.
        wallet.resetValue(1000);
        for (const char* button : {"SpawnSoldier", "SpawnSoldier", "SpawnSoldier", "SpawnFlamer"}) {
            Click(std::string("GameUI/Safe/") + button);
        }
        EXPECT_EQ(wallet.value(), 1000 - 3 * 50 - 100);
        Wait(2.5);
        // Six units stand at the start, the bunker and five soldiers, and each button has fielded
        // one more in 2.5 seconds. The callers rely on exactly this moment, because a longer wait
        // would field more riflemen and shrink the queue.
        ASSERT_EQ(Battle().playerUnits.size(), 6U + 2U);
    }
    static constexpr std::string_view QueuedKey = "BATTLE_QUEUED_COINS";
};

// The rows fit a lane that grows by 30 for every ten levels, from 60 up to 330, where it stays. A
// timed level also gives the hive 100 levels' worth of health: level 10 has 100 * (10 + 100) +
// 1000, or 12,000. A level below 1 counts as 1, so -7 gives 1100.
TEST_F(LaneBattleTest, TheLevelSizesTheLaneAndDecidesOnTheClock) {
    StartGame();
    for (const auto& [level, length, timed] : {std::tuple(5, 60, false),
                                               {10, 60, true},
                                               {11, 90, false},
                                               {95, 330, true},
                                               {100, 330, false},
                                               {205, 330, false},
                                               {295, 330, true},
                                               {310, 330, false},
                                               {-7, 60, false}}) {
        SCOPED_TRACE(level);
        // The click takes a difference, not a level. Counting from the current level reaches the
        // row's level wherever the battle before has left it.
        MainUI::instance->levelChangeCheatClick(level - BattleController::battleLevel());
        Battle().startBattleClick();
        Wait(1);
        EXPECT_EQ(Battle().mapsLenght, length);
        EXPECT_EQ(Battle().isTimerLevel(), timed);
        EXPECT_EQ(EnemiesController::instance->buildingEnemy->Health()->CurrHealth(),
                  100 * (std::max(level, 1) + (timed ? 100 : 0)) + 1000);
        Battle().exitBattleClick();
        BackToMenu();
    }
}

// Three endings are asked for in one frame: the hive's death, a cheated victory and an exit. Only
// the first may count. A second payout would lift the gems above 85, a second victory would raise
// the level to 3, and a late exit would turn the win into a loss.
TEST_F(LaneBattleTest, ABattleEndsOnlyOnce) {
    StartBattle(1);
    Kill(*EnemiesController::instance->buildingEnemy);
    Battle().cheatWinClick();
    Battle().exitBattleClick();
    EXPECT_TRUE(Battle().win);
    EXPECT_EQ(Currency::gems->value(), 30 + 55);
    EXPECT_EQ(BattleController::battleLevel(), 2);
}

TEST_F(LaneBattleTest, TheResultShowsBesideTheTotalsWhatTheWalletHoldsNow) {
    StartBattle(1);
    const int before = Currency::coins->value();
    Currency::coins->spend(400, "Soldier");
    Currency::coins->add(150, "Battle");
    Battle().exitBattleClick();
    Wait(1);
    EXPECT_EQ(Find<Engine::Text>("BattleResultPopup/Window/Earnings/Coins/Amount").GetText(), "150");
    // Spending 400 and earning 150 leaves the wallet 250 lower. The earnings above show the 150
    // alone, so the two figures must not be derived from each other.
    EXPECT_EQ(Find<Engine::Text>("BattleResultPopup/Window/Wallet/Amount").GetText(), ToText(before - 250));
    EXPECT_FALSE(Find("BattleResultPopup/Window/PaidBack").IsActive()) << "nothing was queued";
}

TEST_F(LaneBattleTest, TheBattleStandsStillUnderTheShopAndGoesOnAsItWasWhenTheShopCloses) {
    StartBattle(11);
    auto& screen = **GameUI::instance;
    screen.changeAutobattleClick();
    // A scale other than 1 shows whether the shop gives back the speed it found or merely sets the
    // normal one.
    Engine::Time::SetScale(2);
    Wait(1);
    const auto& base = *EnemiesController::instance->buildingEnemy;
    ShopController::instance->showShop("Coins");
    Step(); // As under the pause, the frame of the tap has its time already.
    const float clock = screen.levelTimer;
    const int coins = Currency::coins->value();
    const int units = static_cast<int>(Battle().allUnits.size());
    Wait(3);
    // The shop has to run on unscaled time, or the halt that it causes would also stop it from
    // fading in.
    EXPECT_EQ(Find<Engine::CanvasGroup>("Economy/ShopPopup").Alpha(), 1) << "the shop itself moves on";
    EXPECT_EQ(screen.levelTimer, clock);
    EXPECT_EQ(Currency::coins->value(), coins);
    EXPECT_EQ(static_cast<int>(Battle().allUnits.size()), units);
    screen.pauseClick(); // A pause over the shop ends with it.
    UIController::hidePopup("ShopPopup");
    Wait(1);
    // Hiding the shop does not start the battle again while the pause pressed over it holds; it
    // takes resumeClick to do that.
    EXPECT_EQ(screen.levelTimer, clock);
    screen.resumeClick();
    Wait(1);

    EXPECT_EQ(Engine::Time::Scale(), 2);
    // At scale 2 one second of waiting brings about 2 on the battle's clock. Had the speed been
    // lost, the gain would be only about 1.
    EXPECT_GT(screen.levelTimer, clock + 1);
    EXPECT_TRUE(Battle().autobattle);
    EXPECT_TRUE(Battle().battleStarted);
    EXPECT_TRUE(base.Health());
    Engine::Time::SetScale(1);
}

// The timers of a battle live in the match and not in the units, so clearing the field has to
// remove them too. The idle count is taken before the battle and must be reached again exactly.
// Unchanged coins and no experience show that units cleared away are not paid for as kills.
TEST_F(LaneBattleTest, ClearingTheFieldPaysNothingAndLeavesNoTimers) {
    StartGame();
    const auto& time = Find<Warloom::TimeModifier>("Match");
    const int idleTimers = time.TimerCount();
    Battle().startBattleClick();
    Wait(2);
    EXPECT_GT(time.TimerCount(), idleTimers);

    const int coins = Currency::coins->value();
    Battle().exitBattleClick();
    Wait(2);
    EXPECT_EQ(time.TimerCount(), idleTimers);
    EXPECT_EQ(Currency::coins->value(), coins);
    EXPECT_EQ(Currency::exp->value(), 0);
}

TEST_F(LaneBattleTest, AFallenBasePlaysOutInSightBeforeTheResultComesInAndAnExitShowsItAtOnce) {
    StartGame();
    const auto& window = Find<Engine::CanvasGroup>("BattleResultPopup/Window");
    // Tells whether the first active effect with this code is playing its model's Death state. An
    // effect that is present but inactive does not count.
    const auto falling = [](std::string_view code) {
        for (const Warloom::EffectObject* effect :
             Engine::Scene::Current().FindComponents<Warloom::EffectObject>()) {
            if (effect->Code() == code && effect->Object().IsActive()) {
                const auto* model = effect->Object().Find("Model")->GetComponent<Engine::Animator>();
                return model->StateName() == "Death";
            }
        }
        return false;
    };
    for (const auto& [won, fall] : {std::pair(true, "hive_fall"), {false, "bunker_fall"}}) {
        SCOPED_TRACE(fall);
        Battle().startBattleClick();
        Wait(1);
        const Warloom::Unit* base = EnemiesController::instance->buildingEnemy;
        for (const Ref<Warloom::Unit>& unit : Battle().playerUnits) {
            // The hive is the default. In the round that is to be lost it is replaced by the
            // bunker, found by name among the player's units, some of which may be gone already.
            base = !won && unit && unit->Name() == PlayerBaseName ? unit.Get() : base;
        }
        const Vector3 at = base->Object().Position(); // It is gone with the field.
        Kill(*base);
        Wait(1);
        EXPECT_EQ(Battle().win, won);
        EXPECT_TRUE(UIController::popup("BattleResultPopup").isActive());
        EXPECT_TRUE(falling(fall)) << "the field is cleared, and the fall goes on in its place";
        // Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front
        // of the camera. Without the check of z, a point behind the camera could pass.
        const Vector3 seen = Engine::Camera::Main()->WorldToViewportPoint(at);
        EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << "the camera went to look";
        // The result popup is active already, but its window is still transparent 1 second after
        // the fall. It is fully shown by 2.5 seconds.
        EXPECT_EQ(window.Alpha(), 0);
        Wait(1.5);
        EXPECT_EQ(window.Alpha(), 1);
        BackToMenu();
    }
    Battle().startBattleClick();
    Wait(1);
    Battle().exitBattleClick();
    Step();
    // After an exit there is no fall to watch, so a single frame has to be enough to show the
    // window.
    EXPECT_EQ(window.Alpha(), 1);
}

TEST_F(LaneBattleTest, AtTheEndTheWinnersStandAndTheLosersFallInLooksThatGoWithTheResult) {
    StartGame();
    const SceneObject& looks = Find("Game/Battle"); // Its children are the looks.
    // Each look's code and state, and whether it is a model and nothing else that the battle could find.
    const auto shown = [&] {
        std::map<std::string, int> counted;
        for (const SceneObject* look : looks.Children()) {
            for (const auto& component : look->Components()) {
                EXPECT_TRUE(As<Engine::MeshRenderer>(component.get()) ||
                            As<Engine::Animator>(component.get()) || As<Engine::FogRevealer>(component.get()))
                    << look->Name() << " has a " << component->GetClass().Name();
            }
            ++counted[look->Name() + " " + look->GetComponent<Engine::Animator>()->StateName()];
        }
        return counted;
    };
    const auto living = [](std::string_view ofCode) {
        return std::ranges::count_if(Battle().allUnits, [ofCode](const Warloom::Unit* unit) {
            return unit && !unit->Health()->IsDead() && unit->Code() == ofCode;
        });
    };
    using Shown = std::map<std::string, int>;
    // shown() never holds an entry with a count of 0, so such entries are taken out of the
    // expected map too. A battle without spitters would otherwise fail on "spitter Death" with 0.
    const auto some = [](Shown expected) {
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        return expected;
    };
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Battle().startBattleClick();
        Wait(1);
        const Warloom::Unit* base = EnemiesController::instance->buildingEnemy;
        for (const Ref<Warloom::Unit>& unit : Battle().playerUnits) {
            base = !won && unit && unit->Name() == PlayerBaseName ? unit.Get() : base;
        }
        // The living are counted before the base falls, because the units are gone one step later.
        // These are codes in small letters, not names such as "Soldier".
        const auto soldiers = static_cast<int>(living("soldier"));
        const auto biters = static_cast<int>(living("biter"));
        const auto spitters = static_cast<int>(living("spitter"));
        // With no swarm on the field, the entries for the enemies would all be dropped and their
        // half of the test would check nothing.
        ASSERT_GT(biters + spitters, 0);
        Kill(*base);
        Step();
        EXPECT_TRUE(Engine::Scene::Current().FindComponents<Warloom::Unit>().empty())
            << "the field is cleared";
        // The fallen base is missing from both maps, because its fall is played by an effect of
        // its own. The base that stands is among the looks and idles.
        const Shown fallen = won ? Shown{{"soldier Cheer", soldiers},
                                         {"bunker Idle", 1},
                                         {"biter Death", biters},
                                         {"spitter Death", spitters}}
                                 : Shown{{"soldier Death", soldiers},
                                         {"hive Idle", 1},
                                         {"biter Idle", biters},
                                         {"spitter Idle", spitters}};
        EXPECT_EQ(shown(), some(fallen));
        Wait(1.5);
        const Shown after = won ? Shown{{"soldier Cheer", soldiers}, {"bunker Idle", 1}}
                                : Shown{{"hive Idle", 1}, {"biter Idle", biters}, {"spitter Idle", spitters}};
        EXPECT_EQ(shown(), some(after)) << "the fallen lie as long as the battle leaves its dead";
        BackToMenu();
        EXPECT_EQ(looks.ChildCount(), 0);
    }
    // Leaving, nobody falls; and a battle starts clean even from a result that was never closed.
    Battle().startBattleClick();
    Wait(1);
    Battle().exitBattleClick();
    Step();
    // The operator [] gives 0 for a missing key, so a wrong state shows up as a failed comparison.
    // Five is the number of soldiers that a battle opens with.
    EXPECT_EQ(shown()["soldier Idle"], 5);
    Battle().startBattleClick();
    Step();
    EXPECT_EQ(looks.ChildCount(), 0);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(LaneBattleTest, AtTheCapTheEnemySavesUpAndEachDeathResumesOneButton) {
    StartBattle(1);
    ASSERT_EQ(Enemies(), 6);
    // Only the count of units is raised to the cap, while the field still holds six. Both bought
    // units then have to wait, and the enemy sends nobody either for the 5 seconds.
    Currency::units->resetValue(MaxUnits);
    Click("GameUI/Safe/SpawnFlamer");
    Click("GameUI/Safe/SpawnSoldier");
    Wait(5);
    EXPECT_EQ(Enemies(), 6);
    EXPECT_EQ(Battle().playerUnits.size(), 6U);

    // The flamer was tapped first, yet the soldier comes first. The queues are kept by button, and
    // a freed place goes to one button at a time and not to the earliest tap. The front of the
    // list is a soldier, since the bunker is last at the start, and a new unit joins at the back.
    for (const std::string_view next : {std::string_view("Soldier"), FlamerName}) {
        Kill(*Battle().playerUnits.front());
        Wait(1.2);
        EXPECT_EQ(Battle().playerUnits.size(), 6U);
        EXPECT_EQ(Battle().playerUnits.back()->Name(), next);
    }
    EXPECT_EQ(Enemies(), 8); // What seven seconds' budget buys.
}

TEST_F(LaneBattleTest, APriceThatCannotBePaidShowsRedAndItsTapBuysNothing) {
    StartBattle(1);
    const auto& price = Find<Engine::Text>("GameUI/Safe/SpawnFlamer/Face/Price/Amount");
    const Engine::Color paid = price.GetColor();
    // One coin short of the flamer's price of 100, and still enough for a soldier at 50. Only the
    // flamer's price may turn red, and at exactly 100 it has to be payable again.
    Currency::coins->resetValue(99);
    Step(1);
    EXPECT_EQ(price.GetColor(), *Engine::Color::Parse("#FF5A5F"));
    EXPECT_EQ(Find<Engine::Text>("GameUI/Safe/SpawnSoldier/Face/Price/Amount").GetColor(), paid);
    Click("GameUI/Safe/SpawnFlamer");
    EXPECT_EQ(Currency::coins->value(), 99);
    Currency::coins->resetValue(100);
    Step(1);
    EXPECT_EQ(price.GetColor(), paid);
}

TEST_F(LaneBattleTest, WhatIsStillQueuedWhenTheBattleEndsGoesBackOnceToTheWalletThatPaid) {
    StartGame();
    // Finds a base by its name in the list of its side. It has to be called while the battle still
    // stands, because the result is dereferenced without a test for the end of the list.
    const auto base = [](std::string_view name) {
        const auto& units =
            name == PlayerBaseName ? Battle().playerUnits : EnemiesController::instance->enemies;
        return *std::ranges::find_if(units,
                                     [name](const Warloom::Unit* unit) { return unit->Name() == name; });
    };
    // Spelled out as a std::function so that the first tuple fixes the type of the row. The
    // lambdas in the other rows convert to it, which they could not do if the type were that of
    // one lambda.
    const std::function<void()> exit = [] { Battle().exitBattleClick(); };
    for (const auto& [how, level, arena, end] :
         {std::tuple("exit", 1, false, exit),
          {"victory", 1, false, [&] { Kill(*base(EnemyBaseName)); }},
          {"defeat", 1, false, [&] { Kill(*base(PlayerBaseName)); }},
          {"the clock", 10, false, [] { Battle().endTimer(); }},
          {"exit from the arena", 1, true, exit},
          {"defeat in the arena", 1, true, [&] { Kill(*base(PlayerBaseName)); }}}) {
        SCOPED_TRACE(how);
        MainUI::instance->levelChangeCheatClick(level - BattleController::battleLevel());
        QueueTwoRiflemen(arena);
        Currency& wallet = arena ? **Currency::arenaCoins : **Currency::coins;
        end();
        ASSERT_FALSE(Battle().battleStarted);
        // What the battle earned goes to the same wallet, so it is taken off before comparing. Of
        // the 250 paid, the 100 for the two queued riflemen come back, which leaves 1000 - 150, or
        // 850. A second refund would make it 950.
        const int earned = Battle().battleCurrencies[arena ? ItemType::ArenaCoin : ItemType::Coin];
        EXPECT_EQ(wallet.value() - earned, 1000 - 50 - 100);
        EXPECT_FALSE(Stored().Has(QueuedKey)) << "owed again at the next start";
        Wait(3);
        EXPECT_EQ(wallet.value() - earned, 1000 - 50 - 100) << "refunded twice";
        EXPECT_EQ(Battle().playerUnits.size(), 0U);
        // The arena's result tells only who won.
        EXPECT_EQ(Find("BattleResultPopup/Window/PaidBack").IsActive(), !arena);
        EXPECT_EQ(Find<Engine::Text>("BattleResultPopup/Window/PaidBack/Amount").GetText(), "100");
        BackToMenu();
    }
    EXPECT_EQ(TakeFaults(), 0);
}

// While a battle runs, the worth of the queue is kept in the store, so that the next start can pay
// it back if the battle never ended. The test stops the app in the middle of a battle, by a kill
// or by a quit, and then starts it twice: the first start must pay 2 * 50, and the second nothing.
TEST_F(LaneBattleTest, WhatIsQueuedWhenTheAppStopsMidBattleComesBackOnceAtTheNextStart) {
    for (const auto& [how, killed, arena] :
         {std::tuple("a kill", true, false),
          {"a quit", false, false},
          {"a quit in the arena, whose coins the next arena sets", false, true}}) {
        SCOPED_TRACE(how);
        Stored().WaitForWrites(); // A child is forked with the store's writer at rest.
        if (!killed) {
            StartGame();
            QueueTwoRiflemen(arena);
        } else if (const pid_t child = fork(); child == 0) {
            // Ends after a frame that was stored, as a kill between two frames does, with nothing flushed.
            // The forked child has none of the parent's worker threads.
            Engine::Workers::SetCount(1);
            StartGame();
            QueueTwoRiflemen(arena);
            // _exit runs no destructors and no exit handlers, which is what makes this a kill and
            // not a quit. The child's failed checks do not reach the parent's test, so they are
            // passed on through the exit code.
            _exit(HasFailure() ? 1 : 0);
        } else {
            int status = 0;
            // The parent must not open the store before the child has ended, or it would read a
            // battle that is still being written.
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the battle went otherwise";
        }
        Restart();
        // Read before the game starts, since the start itself adds the refund. In the arena
        // nothing is owed, because those coins are set anew when the next arena begins.
        const int held = Stored().GetInt("CURRENCY_Coin");
        EXPECT_EQ(Stored().GetInt(QueuedKey), arena ? 0 : 2 * 50);
        for (int start = 0; start < 2; ++start) {
            StartGame();
            EXPECT_EQ(Currency::coins->value(), held + (arena ? 0 : 2 * 50)) << "at start " << start;
            EXPECT_FALSE(Stored().Has(QueuedKey));
            Restart();
        }
    }
}

// At level 500 the cooldown has been cut as far as it goes. The bought soldier must join the five
// opening ones within four frames, where level 1 leaves two riflemen waiting after 2.5 seconds.
TEST_F(LaneBattleTest, TheCooldownEndsAtZeroOnHighLevels) {
    StartBattle(500);
    Click("GameUI/Safe/SpawnSoldier");
    Step(4);
    EXPECT_EQ(Currency::units->value(), 6);
}

TEST_F(LaneBattleTest, SpikesStrikeOnlyNearTheHive) {
    StartBattle(21);
    // A bunker stays where it is put, and outlives the swarm's first bites.
    const Warloom::Unit& bunker = *Battle().playerUnits.back();
    const auto spikes = [] {
        return std::ranges::count_if(Engine::Scene::Current().Roots(), [](const SceneObject* object) {
            return object->Name().starts_with("Spikes");
        });
    };
    Wait(2.5);
    EXPECT_EQ(spikes(), 0);
    // With a player's unit 9 short of the hive's spawn line, two spikes appear within a second.
    // Before the move there were none, although the battle had been running for 2.5 seconds.
    bunker.Object().SetPosition(Lane::at(EnemiesController::ySpawn() - 9));
    Wait(1);
    EXPECT_EQ(spikes(), 2);
}

TEST_F(LaneBattleTest, ACrowdAtTheRallyStandsSideBySide) {
    StartBattle(1);
    // Takes the unit from the content's template and not from the scene. createPlayerUnit is given
    // it as the pattern for each unit to field.
    const auto unit = [](std::string_view name) -> const Warloom::Unit& {
        return *Ref(Engine::Content::Current().Template(name).GetComponent<Warloom::Unit>());
    };
    for (int i = 0; i < 60; ++i) {
        // Every third unit is a flamer, so 20 flamers and 40 soldiers are added to the opening
        // six. That makes the 66 counted below, provided that nobody has died.
        Battle().createPlayerUnit(unit(i % 3 == 0 ? "units/Flamer" : "units/Soldier"), Lane::PlayerSpawn,
                                  Lane::PlayerRally);
        Wait(0.1);
    }
    for (int second = 0; second < 15; ++second) { // Alone: a fight would scatter them.
        for (const Warloom::Unit* enemy :
             Warloom::WarloomHelper::Present(EnemiesController::instance->enemies)) {
            // The hive is spared, because its death would end the battle and clear the crowd away.
            if (enemy->Name() != EnemyBaseName) {
                Kill(*enemy);
            }
        }
        Wait(1);
    }
    // Closer than this, two soldiers stand in each other: their legs and chests are about 1 across.
    constexpr float BodyWidth = 1;
    const auto crowd = Warloom::WarloomHelper::Present(Battle().playerUnits);
    ASSERT_EQ(crowd.size(), 66U);
    // Infinity would pass the comparison if no pair were measured; the count of 66 above rules
    // that out. The bunker is left out of the pairs, since its size says nothing about how
    // soldiers stand.
    float nearest = Engine::Infinity;
    for (const Warloom::Unit* one : crowd) {
        ASSERT_TRUE(one->IsIdle());
        for (const Warloom::Unit* other : crowd) {
            if (one != other && one->Name() != PlayerBaseName && other->Name() != PlayerBaseName) {
                nearest =
                    std::min(nearest, Engine::Distance(one->Object().Position(), other->Object().Position()));
            }
        }
    }
    EXPECT_GE(nearest, BodyWidth);
}

// At the far end the hive and its health bar stand whole below the controls along the top, on the shortest
// and the longest lane, from a tablet's shape to the tallest phone's; the lane's own end is never cut short.
TEST_F(LaneBattleTest, DragsReachBothEndsOfTheLaneAndShowTheHiveWholeAtTheFarOne) {
    // Each swipe starts at the middle of the screen and moves 6 * 120, or 720 pixels. Direction -1
    // pulls the finger down, which moves the view towards the hive, and 1 brings it home. Fourteen
    // swipes have to cover the longest lane too; fewer might stop before the end and look like a
    // limit of the camera.
    const auto swipes = [this](float direction) {
        for (int swipe = 0; swipe < 14; ++swipe) {
            const Engine::ScreenSize screen = GetApp().GetScreenSize();
            Engine::Vector2 point{screen.width / 2, screen.height / 2};
            Engine::InputFeed::TouchDown(0, point);
            for (int frame = 0; frame < 6; ++frame) {
                Step();
                point.y += direction * 120;
                Engine::InputFeed::TouchMove(0, point);
            }
            Step();
            Engine::InputFeed::TouchUp(0, point);
            Wait(1.1);
        }
    };
    // Sideways the view is narrower, to show the soldiers at a size that can be played, so it reaches less
    // far.
    for (const Engine::ScreenSize size : {Engine::ScreenSize{1536, 2048},
                                          {1080, 2340},
                                          {1080, 2520},
                                          {2340, 1080},
                                          {1920, 1080},
                                          {2048, 1536}}) {
        // Both ends lie 22 before the end of the lane: 60 - 22 is 38 and 330 - 22 is 308. A change
        // to the lane's lengths has to be carried over to this table.
        for (const auto& [level, laneEnd] : {std::pair(1, 38.0F), {101, 308.0F}}) {
            SCOPED_TRACE(Format("{0}x{1}, level {2}", size.width, size.height, level));
            // The size is read when the app is made, so it has to be set before the restart.
            options.size = size;
            Restart();
            StartBattle(level);
            Wait(1);
            swipes(-1);
            const float far = Find("Camera").Position().z;
            EXPECT_GE(far, laneEnd - 0.01F);
            // A view that looks less far ahead goes further on before the hive stands below the controls.
            EXPECT_LT(far, laneEnd + (size.width > size.height ? 20.0F : 8.0F))
                << "no further than the hive needs";
            // Screen y grows upwards, and y of the bounds is the lower edge. The smallest of the
            // three is therefore the line below which the hive's health bar has to stay.
            float topBar = static_cast<float>(size.height);
            for (const char* control :
                 {"GameUI/Safe/Units", "GameUI/Safe/PauseButton", "GameUI/Safe/ExitButton"}) {
                topBar = std::min(topBar, Find<Engine::RectTransform>(control).ScreenBounds().y);
            }
            const Warloom::Unit& hive = *EnemiesController::instance->buildingEnemy;
            const auto& camera = Find<Engine::Camera>("Camera");
            const Vector3 bar = camera.WorldToScreenPoint(hive.Object().Find("Bar")->Position());
            const Vector3 foot = camera.WorldToScreenPoint(hive.Object().Position());
            EXPECT_LT(bar.y, topBar);
            // The bar may hang at most 8 percent of the screen's height below the controls, about
            // 187 pixels on a screen 2340 high. This keeps the camera from passing the check above
            // by simply driving too far.
            EXPECT_GT(bar.y, topBar - 0.08F * static_cast<float>(size.height)) << "right below the controls";
            EXPECT_GT(foot.y, 0);
            swipes(1);
            // The exact stop at the home end is checked in upright shapes only. Sideways, it is
            // enough that the bunker stays above the lower edge of the screen.
            if (size.height > size.width) {
                EXPECT_NEAR(Find("Camera").Position().z, 4, 0.01);
            }
            EXPECT_GT(camera.WorldToScreenPoint(Lane::PlayerBase).y, 0) << "the bunker shows at the home end";
        }
    }
}

// Each object lacks something different: a leader that goes away, no leader at all, no animator,
// no particles. The follower has to keep the last position it copied, and none of them may report
// a fault in any frame.
TEST_F(LaneBattleTest, EffectsRestWhileWhatTheyWatchIsMissing) {
    StartScene(R"(children: {
        Leader: {position: [1, 2, 3]},
        Follower: {components: {FollowPositionOnly: {parent: "@Leader"}}},
        Orphan: {components: {FollowPositionOnly: {}}},
        NoAnimator: {components: {ParticleSystem: {}, CharacterVFX: {deathParticles: "@."}}},
        NoParticles: {components: {Animator: {controller: animators/Fighter}, CharacterVFX: {}}}})");
    Step(2);
    Engine::Destroy(&Find("Leader"));
    Step(2);
    EXPECT_EQ(Find("Follower").Position(), Vector3(1, 2, 3));
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(LaneBattleTest, AFirebotBurnsOutOnlyWhileItsModelIsDying) {
    StartScene(R"(children: {
        Model: {components: {Animator: {controller: animators/Fighter}, FirebotDeathFX: {deathParticles: ["@Fire"]}}},
        Fire: {components: {ParticleSystem: {playOnEnable: false, loop: true}}},
        Bare: {components: {Animator: {controller: animators/Fighter}, FirebotDeathFX: {}}}})");
    Step(2);
    // One entry after two frames shows that the component reports the missing particles once and
    // then switches itself off, instead of logging in each frame.
    EXPECT_EQ(Logged("Death particles not assigned to FirebotDeathFX!"), 1);
    EXPECT_FALSE(Find<FirebotDeathFX>("Bare").IsEnabled());
    const auto& fire = Find<Engine::ParticleSystem>("Fire");
    EXPECT_FALSE(fire.IsPlaying());
    // The fire does not play on its own, so it can only have been lit by the model's change to
    // dying. The wait gives the animator time to enter that state.
    Find<Engine::Animator>("Model").SetBool("IsDead", true);
    Wait(0.3);
    EXPECT_TRUE(fire.IsPlaying());
}

TEST_F(LaneBattleTest, ATrialCharacterWalksWhereTheCameraLooksAndActsOnItsKeys) {
    // The controller is written before the scene that names it is loaded. The two triggers are
    // declared as bools, so they can be read back with GetBool.
    Write("data/Walker.yaml", "{class: AnimatorController, bools: [IsMoving, AttackTrigger, DeathTrigger], "
                              "states: {Idle: {}}}");
    StartScene(R"(children: {
        View: {position: [0, 10, -10], rotation: [45, 90, 0], components: {Camera: {main: true}}},
        Walker: {components: {Animator: {controller: Walker}, CharacterController: {moveSpeed: 4}}}})");
    Step();
    const auto& animator = Find<Engine::Animator>("Walker");
    Engine::InputFeed::SetKey(Engine::KeyCode::W, true);
    Wait(1);
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    const Vector3 walked = Find("Walker").Position();
    // The camera looks 45 degrees down and is turned by 90, so its heading on the ground is +x,
    // and 4 units a second for 1 second give x = 4. If the tilt were not taken out, only 4 * cos
    // 45, about 2.8, would be left on the ground, and y would change.
    EXPECT_NEAR(walked.x, 4, 0.3F) << "Forward is the camera's heading on the ground";
    EXPECT_NEAR(walked.y, 0, 1e-4F);
    EXPECT_NEAR(walked.z, 0, 0.3F);
    Engine::InputFeed::SetKey(Engine::KeyCode::W, false);
    Step(2);
    EXPECT_FALSE(animator.GetBool("IsMoving"));
    EXPECT_TRUE(Find<CharacterController>("Walker").AnimatorHasParameter("DeathTrigger"));
    // R must set the death trigger and leave the attack trigger alone. No step follows this call,
    // unlike those through InputFeed, so the fixture's own SetKey has to bring the key to the
    // game.
    SetKey(Engine::KeyCode::R, true);
    EXPECT_TRUE(animator.GetBool("DeathTrigger"));
    EXPECT_FALSE(animator.GetBool("AttackTrigger"));
}

} // namespace
