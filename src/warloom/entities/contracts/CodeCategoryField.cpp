/*
 * Decides whether an entity belongs to a configured set by looking up its code and its categories
 * in two lists.
 */
#include "warloom/entities/contracts/CodeCategoryField.h"

#include "warloom/entities/contracts/IEntity.h"

namespace Warloom {

void CodeCategoryField::Describe(Engine::Class<CodeCategoryField>& type) {
    type.Field("codes", &CodeCategoryField::codes);
    type.Field("categories", &CodeCategoryField::categories);
}

bool CodeCategoryField::Contains(std::string_view code, std::span<const std::string> entityCategories) const {
    // Either list is enough, and one shared category will do. With both lists empty, nothing
    // matches.
    return std::ranges::find(codes, code) != codes.end() ||
           std::ranges::find_first_of(categories, entityCategories) != categories.end();
}

bool CodeCategoryField::Contains(const IEntity& entity) const {
    return Contains(entity.Code(), entity.Category());
}

} // namespace Warloom
