#pragma once

#include "warloom/entities/contracts/TargetPicker.h"
#include "warloom/match/contracts/FactionEntityAmountLimit.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Warloom {

/// A kind of faction, by which starting entities, tasks and opponents are told apart.
class FactionTypeInfo final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<FactionTypeInfo>& type);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& Key() const override { return code; }
    [[nodiscard]] const std::vector<FactionEntityAmountLimit>& Limits() const { return limits; }

private:
    std::string name = "Faction0";
    std::string code = "faction0";
    std::vector<FactionEntityAmountLimit> limits;
};

using FactionTypeTargetPicker = ListTargetPicker<FactionTypeInfo>;

} // namespace Warloom
