/*
 * Splits marked-up text into styled runs in two passes. PairedTags collects the tags and keeps
 * those that found a partner; ParseMarkup then walks them in text order, cutting a run at each
 * while it tracks the bold depth and a stack of colours. Unpaired tags are gone before the walk,
 * so they stay in the text as plain characters and the colour stack never loses its first entry.
 */
#include "engine/ui/text/Markup.h"

namespace Engine {

namespace {

struct Tag {
    std::size_t start = 0;
    std::size_t length = 0;
    bool isBold = false;
    bool isEnd = false;
    std::optional<Color> color;
    bool paired = false;
};

std::optional<Color> ParseColorValue(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return Color::Parse(value);
}

std::optional<Tag> ReadTag(std::string_view text, std::size_t start) {
    constexpr std::string_view ColorPrefix = "color=";
    // Stopping at either bracket lets a stray one pass: in "a < b <b>" the first is refused on
    // meeting the second, which is then tried by itself.
    const std::size_t end = text.find_first_of("<>", start + 1);
    if (end == std::string_view::npos || text[end] != '>') {
        return std::nullopt;
    }
    const std::string_view body = text.substr(start + 1, end - start - 1);
    Tag tag{start, end + 1 - start, body == "b" || body == "/b", body == "/b" || body == "/color"};
    if (body.starts_with(ColorPrefix)) {
        tag.color = ParseColorValue(body.substr(ColorPrefix.size()));
    }
    return tag.isBold || tag.isEnd || tag.color ? std::optional(tag) : std::nullopt;
}

/// The two kinds nest apart from each other, so tags that cross still work.
std::vector<Tag> PairedTags(std::string_view text) {
    std::vector<Tag> tags;
    std::vector<std::size_t> openBold;
    std::vector<std::size_t> openColor;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::optional<Tag> tag = ReadTag(text, at);
        if (!tag) {
            continue;
        }
        std::vector<std::size_t>& open = tag->isBold ? openBold : openColor;
        if (!tag->isEnd) {
            // The index this tag is about to get. Indices stay valid when the vector grows, where
            // pointers would not.
            open.push_back(tags.size());
        } else if (!open.empty()) {
            tag->paired = tags[open.back()].paired = true;
            open.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
    std::size_t from = 0;
    const auto addRunUpTo = [&](std::size_t end) {
        // Neighbouring tags leave nothing between them, and no empty run is made for that.
        if (end > from) {
            runs.push_back({text.substr(from, end - from), boldDepth > 0, colors.back()});
        }
    };
    for (const Tag& tag : PairedTags(text)) {
        addRunUpTo(tag.start);
        from = tag.start + tag.length;
        if (tag.isBold) {
            boldDepth += tag.isEnd ? -1 : 1;
        } else if (tag.isEnd) {
            colors.pop_back();
        } else {
            colors.push_back(tag.color);
        }
    }
    addRunUpTo(text.size());
    return runs;
}

} // namespace Engine
