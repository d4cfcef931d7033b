/*
 * Wraps one button description as a data asset, handing it out by const reference and using its
 * code as the asset's key, so the two cannot differ.
 */
#pragma once

#include "warloom/match/contracts/WarloomDataAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

namespace Warloom {

/// A command button that several components or templates share.
class EntityComponentTaskUIAsset final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<EntityComponentTaskUIAsset>& type);

    EntityComponentTaskUIAsset();

    [[nodiscard]] const EntityComponentTaskUIData& Data() const { return data; }
    [[nodiscard]] const std::string& Key() const override { return data.code; }

private:
    EntityComponentTaskUIData data;
};

} // namespace Warloom
