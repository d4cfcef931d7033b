/*
 * Turns the device's language code into the enumeration by its position in a list.
 */
#include "game/app/l10n/SystemLanguage.h"

#include "engine/core/Format.h"
#include "engine/platform/Device.h"

namespace Game {

SystemLanguage deviceLanguage() {
    // In the order of the enumeration.
    const auto codes = Engine::Split("af ar eu be bg ca zh cs da nl en et fo fi fr de el he hu is "
                                     "id it ja ko lv lt nb pl pt ro ru sr sk sl es sv th tr uk vi "
                                     "zh-Hans zh-Hant hi",
                                     ' ');
    // "ru" stands at index 30, which is `Russian`. A code that is not listed gives the end, 43,
    // which is `Unknown`.
    return static_cast<SystemLanguage>(std::ranges::find(codes, Engine::Device::LanguageCode()) -
                                       codes.begin());
}

} // namespace Game
