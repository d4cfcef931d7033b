#include "engine/platform/Device.h"

#include "engine/app/App.h"
#include "engine/platform/Preferences.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <random>

namespace Engine {

std::string Device::LanguageCode() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

std::string Device::Id() {
    constexpr std::string_view Key = "DEVICE_ID";
    Preferences& preferences = Preferences::Current();
    if (preferences.GetString(Key).empty()) {
        // From the app's seed when it has one, so that a seeded run stays repeatable.
        std::mt19937_64 random(App::Current().Options().seed.value_or(std::random_device()()));
        const std::uint64_t high = random();
        preferences.SetString(Key, fmt::format("{:016x}{:016x}", high, random()));
    }
    return preferences.GetString(Key);
}

} // namespace Engine
