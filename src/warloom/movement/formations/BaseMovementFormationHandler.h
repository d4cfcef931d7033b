#pragma once

#include "warloom/movement/contracts/IMovementFormationHandler.h"

namespace Warloom {

class BaseMovementFormationHandler : public virtual IMovementFormationHandler {
public:
    static void Describe(Engine::Class<BaseMovementFormationHandler>& type);

    MovementFormationType* FormationType() const final { return formationType; }
    MovementFormationType* FallbackFormationType() const final { return fallbackFormationType; }
    int MaxEmptyAttempts() const final { return maxEmptyAttempts; }
    void Init(IGameManager& gameMgr) override;

protected:
    /// Whether the place is clear and meets the input's condition. A clear one is moved onto the mesh.
    [[nodiscard]] ErrorMessage TestPlace(const PathDestinationInputData& input, Vector3& position) const;
    /// The first half of that: whether the place is clear, moving a clear one onto the mesh.
    [[nodiscard]] ErrorMessage TestClear(const PathDestinationInputData& input, Vector3& position) const;
    /// The second half: whether a clear place meets the input's condition.
    [[nodiscard]] static ErrorMessage TestCondition(const PathDestinationInputData& input, Vector3 position);
    [[nodiscard]] static bool IsInRange(const PathDestinationInputData& input, Vector3 position);

    ITerrainManager* terrainMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IGridSearchHandler* gridSearch = nullptr;

private:
    Ref<MovementFormationType> formationType;
    Ref<MovementFormationType> fallbackFormationType;
    int maxEmptyAttempts = 3;
};

} // namespace Warloom
