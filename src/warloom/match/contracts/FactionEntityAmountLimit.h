/*
 * Pairs a set of entity kinds with a maximum and counts how many a faction has. The owner reports
 * changes through Update and asks IsMaxAmountReached before adding another.
 */
#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"

namespace Warloom {

/// How many entities of some kinds a faction may have.
class FactionEntityAmountLimit {
public:
    static void Describe(Engine::Class<FactionEntityAmountLimit>& type);

    FactionEntityAmountLimit() = default;
    FactionEntityAmountLimit(CodeCategoryField definer, int maxAmount)
        : definer(std::move(definer)), maxAmount(maxAmount) {}

    [[nodiscard]] const CodeCategoryField& Definer() const { return definer; }
    [[nodiscard]] int MaxAmount() const { return maxAmount; }
    [[nodiscard]] bool Contains(std::string_view code, std::span<const std::string> categories) const {
        return definer.Contains(code, categories);
    }
    [[nodiscard]] bool IsMaxAmountReached(std::string_view code,
                                          std::span<const std::string> categories) const {
        // With a maximum of 5, the fifth entity is the last one allowed. Kinds outside `definer`
        // are never limited.
        return currentAmount >= maxAmount && Contains(code, categories);
    }
    // Adds without checking the kind, so callers ask Contains first; a negative value lowers the
    // count.
    void Update(int value) { currentAmount += value; }

private:
    CodeCategoryField definer;
    int maxAmount = 5;
    int currentAmount = 0;
};

} // namespace Warloom
