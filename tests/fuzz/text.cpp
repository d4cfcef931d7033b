// A translation table as a translator would send it, and the rich text of its translations: each is looked
// up, filled in as a pattern and laid out in both weights at a few widths.

#include "engine/ui/text/TextLayout.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "support/FuzzApp.h"

using namespace Engine;

namespace {

void LayOut(std::string_view source) {
    for (const bool bold : {false, true}) {
        const TextLayout layout(source, true, bold);
        const auto& glyphs = layout.Glyphs();
        for (const TextLayout::Glyph& glyph : glyphs) {
            Fuzzing::Require(glyph.shape.byte < source.size() && std::isfinite(glyph.shape.advance));
        }
        for (const float width : {0.0F, 1.0F, 8.0F, 1e9F}) {
            const TextLayout::Lines lines = layout.Break(width);
            Fuzzing::Require(!lines.lines.empty() && lines.lines.front().first == 0 &&
                             lines.lines.back().end == glyphs.size());
            for (std::size_t i = 1; i < lines.lines.size(); ++i) {
                Fuzzing::Require(lines.lines[i].first == lines.lines[i - 1].end &&
                                 lines.lines[i].end > lines.lines[i].first);
            }
        }
        (void)layout.DistanceTo(source.size() / 2);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    Fuzzing::App();
    // A language that has no tables of its own, so that only this one is read and laid out.
    Fuzzing::Overlay().Write("text/Localization/Icelandic/Fuzz.txt", table);
    Game::LocalizationController::setLanguage(Game::SystemLanguage::English);
    Game::LocalizationController::setLanguage(Game::SystemLanguage::Icelandic);
    for (const auto& [english, translation] : *Game::LocalizationController::texts) {
        const std::string text = Game::L::s(english);
        LayOut(text);
        LayOut(Format(text, 12345, "Level", -1.5F));
    }
    // The table itself as one text, as when a translation stands in a rich-text field whole.
    LayOut(table);
    return 0;
}
