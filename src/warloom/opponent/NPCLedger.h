#pragma once

#include "warloom/Forward.h"

#include <map>

namespace Warloom {

struct ResourceInput;
class ResourceTypeInfo;

/// What an opponent holds back and counts as under way, gathered from its regulators, its placements and what
/// it saves for a further centre or an upgrade, with a line for each count that stands for no live task or
/// placement.
struct NPCLedger {
    struct Reserved {
        int amount = 0;
        int capacity = 0;
    };

    void Reserve(std::span<const ResourceInput> inputs);
    void Report(std::string problem) { problems.push_back(std::move(problem)); }

    std::map<const ResourceTypeInfo*, Reserved> reserved;
    std::vector<std::string> problems;
};

/// One line for each opponent reservation or pending count of the match that no live task or placement
/// explains, and for each faction whose reserved stock differs from what its opponent holds back. Empty when
/// all is accounted for.
[[nodiscard]] std::vector<std::string> CheckNPCLedgers(IGameManager& gameMgr);

} // namespace Warloom
