#include "game/economy/EconomyClasses.h"

#include "game/economy/CurrencyProgress.h"
#include "game/economy/LevelController.h"

namespace Game {

void RegisterEconomyClasses(Engine::ClassRegistry& classes) {
    classes.Add<Currency, CurrencyProgress, LevelController>();
}

} // namespace Game
