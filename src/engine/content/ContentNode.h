#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SourceLocation {
    const std::string* file = nullptr; ///< One shared text for each file, so its address identifies it.
    int line = 0;

    [[nodiscard]] static const std::string* Intern(std::string_view file);
    /// "file:line"
    [[nodiscard]] std::string ToText() const;
};

/// Content that cannot be used. It lists every mistake found, each as "file:line: message".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> found);
    ContentError(SourceLocation where, std::string_view message);

    [[nodiscard]] const std::vector<std::string>& Mistakes() const { return mistakes; }

private:
    std::vector<std::string> mistakes;
};

/// A name that leads to no usable file. The mistake lies where the name was written.
class MissingContent final : public ContentError {
public:
    explicit MissingContent(std::string_view message) : ContentError(SourceLocation(), message) {}
};

/// A value of a YAML file, with the place where it was written.
struct ContentNode {
    enum class Kind { null, scalar, list, map };

    /// Throws ContentError for bad YAML, a repeated key or absurd nesting.
    [[nodiscard]] static ContentNode Parse(const std::string& yaml, std::string_view file);
    [[nodiscard]] static ContentNode Scalar(std::string text, SourceLocation where = {});

    [[nodiscard]] bool IsNull() const { return kind == Kind::null; }
    [[nodiscard]] bool IsScalar() const { return kind == Kind::scalar; }
    [[nodiscard]] bool IsList() const { return kind == Kind::list; }
    [[nodiscard]] bool IsMap() const { return kind == Kind::map; }

    /// The entry of a map; null when there is none.
    [[nodiscard]] const ContentNode* Find(std::string_view entryKey) const;
    /// Lays `other` over this: maps merge key by key, anything else is replaced.
    void Merge(const ContentNode& other);

    Kind kind = Kind::null;
    std::string key;                ///< Set when it is the entry of a map.
    std::string text;               ///< Of a scalar.
    std::vector<ContentNode> items; ///< Of a list or a map, in file order.
    SourceLocation where;
};

} // namespace Engine
