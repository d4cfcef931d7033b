/*
 * Remembers the authored text when first enabled and looks up every translation from it, so a
 * later switch never translates a translation.
 */
#include "game/app/l10n/LocalizationText.h"

#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"

namespace Game {

void LocalizationText::OnEnable() {
    if (!text) {
        text = GetComponent<Engine::Text>();
        defaultString = text->GetText();
        refresh();
    }
}

void LocalizationText::refresh() const {
    if (text) {
        text->SetText(L::s(defaultString));
    }
}

} // namespace Game
