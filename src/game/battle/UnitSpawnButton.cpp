/*
 * Takes payment for units on a tap and fields them one at a time, each after a cooldown run as two
 * tweens. A tap raises the counter and starts the chain spawn, spawnHalf, create, which restarts
 * itself while the counter is above zero. The end of each tween checks that the battle still runs
 * and that the unit cap leaves room. The buttons share one array, through which battle start,
 * battle end and a unit's death reach them, and one stored sum of the coins they owe.
 */
#include "game/battle/UnitSpawnButton.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "game/economy/Currency.h"
#include "warloom/entities/kinds/Unit.h"

namespace Game {

namespace {
/// The coins paid for units that the spawn buttons hold and have not fielded; absent when they hold none.
constexpr std::string_view QueuedCoinsKey = "BATTLE_QUEUED_COINS";
} // namespace

void UnitSpawnButton::Describe(Engine::Class<UnitSpawnButton>& type) {
    type.Field("unit", &UnitSpawnButton::unit).Required();
    type.Field("cdIcon", &UnitSpawnButton::cdIcon).Required();
    type.Field("counterText", &UnitSpawnButton::counterText).Required();
    type.Field("coinPrice", &UnitSpawnButton::coinPrice);
    type.Field("arenaPrice", &UnitSpawnButton::arenaPrice);
    type.Field("unpaidColour", &UnitSpawnButton::unpaidColour);
    type.Action("createUnitClick", &UnitSpawnButton::createUnitClick);
}

void UnitSpawnButton::OnFirstFrame() {
    // The slot is chosen by the unit's name, so two buttons for the same kind of unit would
    // overwrite each other here.
    buttons->at(unit->Name() == FlamerName ? 1 : 0) = this;
    for (const Ref<SceneObject>& price : {coinPrice, arenaPrice}) {
        SceneObject* amount = price ? price->Find("Amount") : nullptr;
        if (auto* text = amount ? amount->GetComponent<Engine::Text>() : nullptr) {
            paidColour = text->GetColor();
            priceTexts.emplace_back(text);
        }
    }
}

void UnitSpawnButton::OnFrame() {
    // A tap that cannot be paid for does nothing, so the price says so beforehand.
    if (!*BattleController::instance || priceTexts.empty()) {
        return;
    }
    // Checked each frame, because the balance can change without a tap on this button.
    const Engine::Color colour = wallet().value() < priceOf(*unit) ? unpaidColour : paidColour;
    for (const Ref<Engine::Text>& text : priceTexts) {
        text->SetColor(colour);
    }
}

Currency& UnitSpawnButton::wallet() {
    return BattleController::instance->isArena ? **Currency::arenaCoins : **Currency::coins;
}

// Falls from 2 seconds at level 1 to 1.5 at level 101, and reaches 0 at level 401; the maximum
// keeps it from going negative after that.
float UnitSpawnButton::cd() {
    return std::max(0.0F, 2 - 0.005F * static_cast<float>(BattleController::battleLevel() - 1));
}

void UnitSpawnButton::createUnitClick() {
    Currency& paying = wallet();
    if (!BattleController::instance->battleStarted || paying.value() < priceOf(*unit)) {
        return;
    }
    // The payment comes before the counter, whose change stores the debt, so the stored sum covers
    // coins already taken.
    paying.spend(priceOf(*unit), "CreateUnit");
    setCounter(counter + 1);
    // While a cooldown runs or is paused, the tap only lengthens the queue; a second chain would
    // drive the same icon.
    if (!spawning) {
        spawn();
    }
}

void UnitSpawnButton::spawn() {
    spawning = true;
    cdIcon->SetFillAmount(1);
    fillTo(0.5F, &UnitSpawnButton::spawnHalf);
}

void UnitSpawnButton::spawnHalf() {
    fillTo(0, &UnitSpawnButton::create);
}

// Each half lasts cd() / 2, one second at level 1. The conditions are read when the tween
// completes, not when it starts, so a battle that ends in between fields nothing.
void UnitSpawnButton::fillTo(float amount, void (UnitSpawnButton::*next)()) {
    Tweens::FillAmount(*cdIcon, amount, cd() * 0.5F)
        .SetEase(Engine::Ease::linear)
        .OnComplete(this, [this, next] {
            if (!BattleController::instance->battleStarted) {
                resetSpawn();
            } else if (Currency::units->value() < MaxUnits) {
                (this->*next)();
            } else {
                // The cap can also be met at the end of the second half. The icon then returns to
                // the middle, since onUnitDead resumes with spawnHalf and that half runs again.
                cdIcon->SetFillAmount(0.5F);
                pause = true;
            }
        });
}

void UnitSpawnButton::create() {
    Warloom::Unit& fielded =
        *BattleController::instance->createPlayerUnit(*unit, Lane::PlayerSpawn, Lane::PlayerRally);
    Currency::units->add(1, "");
    if (BattleController::instance->autobattle) {
        march(fielded, EnemiesController::yBuildingSpawn(), true);
    }
    // Lowered only once the unit is on the field, so the stored debt covers it until then. A queue
    // of 2 becomes 1 and starts another cooldown; a queue of 1 becomes 0 and frees the button.
    setCounter(counter - 1);
    if (counter > 0) {
        spawn();
    } else {
        spawning = false;
    }
}

void UnitSpawnButton::setCounter(int queued) {
    // A reset of an empty queue, as in OnEnable, is no change and so leaves the stored debt of an
    // earlier run for payBackUnfinishedQueues.
    const bool changed = queued != counter;
    counter = queued;
    counterText->SetText(ToText(counter));
    if (changed) {
        storeQueues(); // In the frame of the payment, the fielding or the refund: stored together with it.
    }
}

void UnitSpawnButton::storeQueues() {
    const Ref<BattleController>& battle = *BattleController::instance;
    if (battle && battle->isArena) {
        return;
    }
    // Summed afresh over the buttons instead of adjusted: three units at 50 and two at 100 give
    // 350. The sum is 64 bits wide and is capped to int only when stored.
    std::int64_t owed = 0;
    for (const UnitSpawnButton* button : *buttons) {
        if (button) {
            owed += std::int64_t{button->counter} * priceOf(*button->unit);
        }
    }
    if (owed > 0) {
        SaveController::save(QueuedCoinsKey,
                             static_cast<int>(std::min<std::int64_t>(owed, std::numeric_limits<int>::max())));
    } else {
        Engine::Preferences::Current().Delete(QueuedCoinsKey);
    }
}

void UnitSpawnButton::payBackUnfinishedQueues() {
    Engine::Preferences& stored = Engine::Preferences::Current();
    // Without the coin wallet the key stays, so a later call can still pay it back.
    if (!stored.Has(QueuedCoinsKey) || !*Currency::coins) {
        return;
    }
    // Paid and forgotten in one frame, and so in one write: never twice, whenever the app stops again.
    if (const int owed = stored.GetInt(QueuedCoinsKey); owed > 0) {
        Currency::coins->add(owed, "RefundUnit");
    }
    stored.Delete(QueuedCoinsKey);
}

// Drops the queue without a refund; a caller that owes the player coins has to run refundQueue
// first.
void UnitSpawnButton::resetSpawn() {
    // The tween is killed before the state is cleared, or its completion could carry on the old
    // chain.
    Tweens::Kill(*cdIcon);
    cdIcon->SetFillAmount(0);
    setCounter(0);
    spawning = false;
    pause = false;
    showPrice();
}

void UnitSpawnButton::showPrice() const {
    const Ref<BattleController>& battle = *BattleController::instance;
    const bool isArena = battle && battle->isArena;
    if (coinPrice) {
        coinPrice->SetActive(!isArena);
    }
    if (arenaPrice) {
        arenaPrice->SetActive(isArena);
    }
}

void UnitSpawnButton::onStartBattle() {
    for (UnitSpawnButton* button : *buttons) {
        if (button) {
            button->resetSpawn();
        }
    }
}

// The refund goes through wallet(), so isArena must still describe the battle that took the
// payment.
int UnitSpawnButton::onEndBattle() {
    int refunded = 0;
    for (UnitSpawnButton* button : *buttons) {
        if (button) {
            refunded += button->refundQueue();
        }
    }
    return refunded;
}

int UnitSpawnButton::refundQueue() {
    // The cooldown that runs goes on to its end and resets the button there, as ever: the queue is emptied
    // now, so nothing is fielded and nothing is given back twice.
    if (counter <= 0) {
        return 0;
    }
    const int refund = counter * priceOf(*unit);
    wallet().add(refund, "RefundUnit");
    setCounter(0);
    return refund;
}

void UnitSpawnButton::onUnitDead() {
    for (UnitSpawnButton* button : *buttons) {
        // The exchange clears the flag as it tests it. One death makes room for one unit, hence
        // the return after the first paused button.
        if (button && std::exchange(button->pause, false)) {
            button->spawnHalf();
            return;
        }
    }
}

} // namespace Game
