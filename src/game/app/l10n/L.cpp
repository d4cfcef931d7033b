/*
 * Looks a text up in the shared table, loaded first if need be; a missing or empty translation
 * returns the key.
 */
#include "game/app/l10n/L.h"

#include "game/app/l10n/LocalizationController.h"

namespace Game {

std::string L::s(std::string_view key) {
    LocalizationController::ensureLoaded();
    const auto& texts = *LocalizationController::texts;
    const auto found = texts.find(key);
    return found == texts.end() || found->second.empty() ? std::string(key) : found->second;
}

} // namespace Game
