#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/utilities/ColoredRenderer.h"

namespace Warloom {

/// Paints parts of an entity's model in its faction's colour, and white while it is free.
class EntityColoredRenderer final : public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<EntityColoredRenderer>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    /// A corpse keeps its colour.
    void Disable() override {}

private:
    void Paint(IEntity& entity);

    std::vector<ColoredRenderer> coloredRenderers;
};

} // namespace Warloom
