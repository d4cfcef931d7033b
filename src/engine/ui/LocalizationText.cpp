#include "engine/ui/LocalizationText.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Translation.h"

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
        text->SetText(Translation::Of(defaultString));
    }
}

} // namespace Engine
