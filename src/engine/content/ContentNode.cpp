/*
 * Parses YAML text into a tree of ContentNode values that own their text and know the line they
 * came from. Parse hands the yaml-cpp nodes to a Converter, which copies them recursively within
 * fixed limits and refuses repeated keys. Find and Merge then work on the finished tree. Errors
 * are ContentErrors that carry their place in the text, built from the interned file name.
 */
#include "engine/content/ContentNode.h"

#include "engine/core/Format.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

namespace Engine {

namespace {
// Both far beyond real content. They stop aliases that refer to themselves or multiply.
constexpr int MaxDepth = 100;
constexpr int MaxNodes = 500'000;

/// A mistake in a base is met once for each object that builds on it.
std::vector<std::string> WithoutRepeats(std::vector<std::string> lines) {
    std::set<std::string> seen;
    // insert tells whether the line is new, so the first of equal lines stays and the order is
    // kept.
    std::erase_if(lines, [&](const std::string& line) { return !seen.insert(line).second; });
    return lines;
}

class Converter {
public:
    ContentNode Convert(const YAML::Node& yaml, SourceLocation where, int depth) {
        // An alias is copied out wherever it is used, so `nodes` counts the expanded tree and not
        // the file. It counts over one Converter, and Parse makes a new one for each file.
        if (depth > MaxDepth || ++nodes > MaxNodes) {
            throw ContentError(where, "this is nested too deeply or too large");
        }
        ContentNode node{.where = where};
        if (yaml.IsScalar()) {
            node.kind = ContentNode::Kind::scalar;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = ContentNode::Kind::list;
            for (const YAML::Node& item : yaml) {
                // Marks count lines from 0, while places are given from 1.
                node.items.push_back(Convert(item, {where.file, item.Mark().line + 1}, depth + 1));
            }
        } else if (yaml.IsMap()) {
            // Has to be set before the entries are added: AddEntry looks for a repeated key with
            // Find, which answers null for anything that is not a map.
            node.kind = ContentNode::Kind::map;
            for (const auto& entry : yaml) {
                AddEntry(node, entry.first, entry.second, depth);
            }
        }
        return node;
    }

private:
    void AddEntry(ContentNode& map, const YAML::Node& key, const YAML::Node& value, int depth) {
        const SourceLocation where{map.where.file, key.Mark().line + 1};
        if (!key.IsScalar()) {
            throw ContentError(where, "a key must be a plain name");
        }
        if (map.Find(key.Scalar())) {
            throw ContentError(where, Format("'{0}' stands twice; merge the two", key.Scalar()));
        }
        map.items.push_back(Convert(value, where, depth + 1));
        map.items.back().key = key.Scalar();
    }

    int nodes = 0;
};
} // namespace

const std::string* SourceLocation::Intern(std::string_view file) {
    static std::set<std::string, std::less<>> files;
    // The elements of a std::set keep their address, and emplace answers the existing one for a
    // known name. Equal names therefore give equal pointers for as long as the program runs.
    return &*files.emplace(file).first;
}

std::string SourceLocation::ToText() const {
    return Format("{0}:{1}", file ? *file : "", line);
}

ContentError::ContentError(std::vector<std::string> found)
    : std::runtime_error(Join(WithoutRepeats(found), "\n")), mistakes(WithoutRepeats(std::move(found))) {}

// Without a file the message stands alone. MissingContent uses this, and ContentReader::Fail adds
// the place later.
ContentError::ContentError(SourceLocation where, std::string_view message)
    : ContentError({where.file ? Format("{0}: {1}", where.ToText(), message) : std::string(message)}) {}

ContentNode ContentNode::Parse(const std::string& yaml, std::string_view file) {
    const std::string* name = SourceLocation::Intern(file);
    try {
        // All of the file is read: what follows the first document would otherwise go without a word.
        const std::vector<YAML::Node> documents = YAML::LoadAll(yaml);
        if (documents.size() > 1) {
            throw ContentError(
                {name, documents[1].Mark().line + 1},
                "more follows the end of the file's content here, as a second document: remove "
                "it, or make it part of the content above");
        }
        return Converter().Convert(documents.empty() ? YAML::Node() : documents.front(), {name, 1}, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError({name, std::max(error.mark.line + 1, 1)}, "bad YAML: " + error.msg);
    }
}

ContentNode ContentNode::Scalar(std::string text, SourceLocation where) {
    return {.kind = Kind::scalar, .text = std::move(text), .where = where};
}

const ContentNode* ContentNode::Find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(items, entryKey, &ContentNode::key);
    // The items of a list have an empty key and could match one, hence the test for a map.
    return IsMap() && entry != items.end() ? &*entry : nullptr;
}

// Merging {b: {c: 5}, e: 6} into {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}, e: 6}.
// Lists are replaced whole, and a key with nothing after it replaces the earlier value by null.
void ContentNode::Merge(const ContentNode& other) {
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    where = other.where;
    for (const ContentNode& entry : other.items) {
        if (const auto own = std::ranges::find(items, entry.key, &ContentNode::key); own != items.end()) {
            own->Merge(entry);
        } else {
            items.push_back(entry);
        }
    }
}

} // namespace Engine
