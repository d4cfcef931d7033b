#pragma once

#include "warloom/Forward.h"

#include <map>

namespace Warloom {

/// One prepared, inactive copy of each entity that a command may create. Commands name them by index.
class SpawnableTemplates {
public:
    /// The copies stand below the match root.
    void Prepare(const std::vector<IEntity*>& originals, IGameManager& gameMgr);

    /// -1 for an unknown code.
    [[nodiscard]] int IndexOf(std::string_view code) const;
    /// Null for an index that none has.
    [[nodiscard]] IEntity* At(int index) const;

private:
    std::vector<Ref<IEntity>> entityTemplates;
    std::map<std::string, int, std::less<>> entityCodeToTemplateIndex;
};

} // namespace Warloom
