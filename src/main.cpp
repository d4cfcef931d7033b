#include "engine/app/App.h"
#include "game/GameClasses.h"

int main() {
    const Engine::App app({.registerClasses = Game::RegisterAllClasses});
}
