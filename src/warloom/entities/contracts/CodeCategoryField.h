#pragma once

#include "warloom/Forward.h"

#include <span>

namespace Warloom {

/// Names kinds of entities by code or by category. Texts are compared exactly.
struct CodeCategoryField {
    static void Describe(Engine::Class<CodeCategoryField>& type);

    [[nodiscard]] bool Contains(std::string_view code, std::span<const std::string> entityCategories) const;
    [[nodiscard]] bool Contains(const IEntity& entity) const;

    std::vector<std::string> codes;
    std::vector<std::string> categories;
};

} // namespace Warloom
