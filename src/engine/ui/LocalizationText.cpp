/*
 * Takes the text that its object has at the first enabling as the source, and shows the
 * translation of that.
 */
#include "engine/ui/LocalizationText.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Translation.h"

namespace Engine {

void LocalizationText::OnEnable() {
    // Later enablings must not read the text again, since it holds a translation by then.
    if (!text) {
        text = GetComponent<Text>();
        defaultString = text->GetText();
        refresh();
    }
}

void LocalizationText::refresh() const {
    if (text) {
        text->SetText(Translation::Of(defaultString));
    }
}

} // namespace Engine
