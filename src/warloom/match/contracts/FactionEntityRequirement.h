#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"

namespace Engine {
class Texture;
}

namespace Warloom {

/// Asks that a faction has `amount` entities among the listed codes and categories.
struct FactionEntityRequirement {
    static void Describe(Engine::Class<FactionEntityRequirement>& type);

    std::string name;
    Ref<Engine::Texture> icon;
    CodeCategoryField codes;
    int amount = 0;
};

} // namespace Warloom
