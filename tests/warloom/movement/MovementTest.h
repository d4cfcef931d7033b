/*
 * A fixture for tests that order units about in a started match and then check where they stand
 * and which ground is held. Its helpers wrap the match's services, so a test reads as spawn, send,
 * wait and check.
 */
#pragma once

#include "warloom/MatchTest.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"

namespace Testing {

class MovementTest : public MatchTest {
protected:
    Ref<Unit> Walker(Vector3 position, std::string_view components = {}) {
        return SpawnUnit("Dummy", Player, position, components);
    }
    static Vector3 At(const IEntity* entity) { return entity->Object().Position(); }
    static IMovementComponent& Legs(const IEntity* entity) { return *entity->MovementComponent(); }
    static ErrorMessage Send(const IEntity* entity, Vector3 to, bool playerCommand = true) {
        return Legs(entity).SetTarget(TargetData<IEntity>(to), playerCommand);
    }
    // Idleness alone would also pass a unit that gave up, so its place is compared too.
    [[nodiscard]] bool Arrives(const IEntity* entity, Vector3 at) {
        return StepUntil([&] { return entity->IsIdle(); }, 20) && Engine::Distance(At(entity), at) <= 0.1F;
    }
    IMovementManager& Movement() { return Service<IMovementManager>(); }
    IGridSearchHandler& Grid() { return Service<IGridSearchHandler>(); }
    // Any refusal counts as reserved, whether by a marker or an obstacle.
    bool IsReserved(Vector3 position, bool playerCommand = true) {
        return Grid().IsPositionReserved(position, 0.5F, {}, playerCommand) != ErrorMessage::none;
    }
};

} // namespace Testing
