#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/time/TimeModifiedFloat.h"

namespace Warloom {

/// Spins a part of a building, such as a dish, from the moment the building is built. One that is built
/// before this part initialises never spins; deliberately, as the part only listens for the event.
class InfiniteRotation final : public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<InfiniteRotation>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override;

    [[nodiscard]] bool IsActive() const { return isActive; }

private:
    void OnFixedStep() override;
    void HandleBuildingBuilt(IBuilding& building);

    Ref<IBuilding> building;
    Ref<SceneObject> target;
    Vector3 rotationAngles{1, 1, 1}; ///< Degrees per unit of speed per second, about its own x, y and z.
    TimeModifiedFloat rotationSpeed{4};
    bool isActive = false;
};

} // namespace Warloom
