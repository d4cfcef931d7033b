/*
 * Gives the economy tests short ways to reach a wallet, build a purchase and ask whether a window
 * is open.
 */
#pragma once

#include "engine/platform/store/Store.h"
#include "game/app/ShellTest.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"

namespace Testing {

/// The game's scene, to buy and grant in.
class EconomyTest : public ShellTest {
protected:
    static Game::Currency& Wallet(Game::ItemType kind) { return *Game::Currency::find(kind); }
    static int Balance(Game::ItemType kind) { return Wallet(kind).value(); }
    // An id that the store does not know still gives a product, with nothing but that id and the
    // test transaction filled in.
    static Engine::Product Product(std::string_view id) {
        Engine::Product product =
            Engine::IStoreService::Current().Find(id).value_or(Engine::Product{.id = std::string(id)});
        product.transactionID = "test";
        return product;
    }
    static bool Showing(std::string_view window) { return Game::UIController::popup(window).isActive(); }
};

} // namespace Testing
