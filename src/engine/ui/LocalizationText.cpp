#include "engine/ui/LocalizationText.h"

#include "engine/core/Translation.h"
#include "engine/ui/Text.h"

namespace Engine {

void LocalizationText::OnEnable() {
    if (!text) {
        text = GetComponent<Text>();
        defaultString = text->GetText();
        Refresh();
    }
}

void LocalizationText::Refresh() const {
    if (text) {
        text->SetText(Translate(defaultString));
    }
}

} // namespace Engine
