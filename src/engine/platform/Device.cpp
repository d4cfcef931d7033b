/*
 * Asks SDL, the kernel and the preferences about the device, and has SDL buzz or open a link. The
 * functions keep no state between them; the device's id lives in the preferences.
 */
#include "engine/platform/Device.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace Engine {

std::string Device::LanguageCode() {
    // SDL hands over the list as one block that the caller must release with SDL_free.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list gives an empty text
    // too.
    return locales && locales->language ? locales->language : "";
}

std::string Device::Id() {
    constexpr std::string_view Key = "DEVICE_ID";
    Preferences& preferences = Preferences::Current();
    if (preferences.GetString(Key).empty()) {
        // From the app's seed when it has one, so that a seeded run stays repeatable.
        std::mt19937_64 random(App::Current().Options().seed.value_or(std::random_device()()));
        // Drawn in a statement of its own: the order in which arguments are evaluated is
        // unspecified, and a seeded run must give the same id with any compiler.
        const std::uint64_t high = random();
        preferences.SetString(Key, fmt::format("{:016x}{:016x}", high, random()));
    }
    return preferences.GetString(Key);
}

std::string Device::Abridged(std::string_view secret) {
    // At most a quarter is shown: 8 characters show 2, 16 or more show 4, and fewer than 4 show
    // just the dots.
    return secret.empty()
               ? ""
               : fmt::format("{}...", secret.substr(0, std::min<std::size_t>(4, secret.size() / 4)));
}

Device::System Device::GetSystem() {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" ? System::android : name == "iOS" ? System::iPhone : System::desktop;
}

void Device::HapticPulse() {
    constexpr float Strength = 0.3F;
    constexpr Uint32 Milliseconds = 20;
    Log::Info("Haptic pulse");
    // On a desktop the first haptic device would be somebody's wheel or joystick.
    static SDL_Haptic* const vibrator =
        GetSystem() != System::desktop && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0)
                                                                                  : nullptr;
    if (vibrator && SDL_HapticRumbleInit(vibrator) == 0) {
        SDL_HapticRumblePlay(vibrator, Strength, Milliseconds);
    }
}

bool Device::OpenLink(const std::string& url) {
    // Spaces and control characters are refused. As unsigned char, bytes above 127 count as
    // letters and pass; a signed char would make them negative.
    const bool isPlain = std::ranges::all_of(url, [](unsigned char letter) { return letter > ' '; });
    if (!isPlain || !(url.starts_with("https://") || url.starts_with("http://"))) {
        Log::Warning("A link that is not http or https was not opened.");
        return false;
    }
    Log::Info("Opening a link");
    const char* video = SDL_GetCurrentVideoDriver();
    return !video || std::string_view(video) == "offscreen" || SDL_OpenURL(url.c_str()) == 0;
}

double Device::ResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second number in statm is the resident pages; if the file cannot be opened, it stays 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace Engine
