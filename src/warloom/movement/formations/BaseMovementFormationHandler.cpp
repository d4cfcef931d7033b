/*
 * Gives formation handlers the managers they ask and the test of a single place, split in two:
 * whether it is clear, then whether the input's own condition accepts it. The manager pointers are
 * null until Init has fetched them, so Init comes before any test of a place. A handler may call
 * the halves apart, as the circular one does to remember which places are clear while it asks the
 * condition anew for each request.
 */
#include "warloom/movement/formations/BaseMovementFormationHandler.h"

#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/MovementFormationType.h"

namespace Warloom {

void BaseMovementFormationHandler::Describe(Engine::Class<BaseMovementFormationHandler>& type) {
    type.Field("formationType", &BaseMovementFormationHandler::formationType);
    type.Field("fallbackFormationType", &BaseMovementFormationHandler::fallbackFormationType);
    type.Field("maxEmptyAttempts", &BaseMovementFormationHandler::maxEmptyAttempts);
}

void BaseMovementFormationHandler::Init(IGameManager& gameMgr) {
    mvtMgr = gameMgr.GetService<IMovementManager>();
    terrainMgr = gameMgr.GetService<ITerrainManager>();
    gridSearch = gameMgr.GetService<IGridSearchHandler>();
}

ErrorMessage BaseMovementFormationHandler::TestPlace(const PathDestinationInputData& input,
                                                     Vector3& position) const {
    // The condition comes second, so that it judges the place where the clear test has moved it,
    // not where it was laid.
    const ErrorMessage error = TestClear(input, position);
    return error == ErrorMessage::none ? TestCondition(input, position) : error;
}

ErrorMessage BaseMovementFormationHandler::TestClear(const PathDestinationInputData& input,
                                                     Vector3& position) const {
    return mvtMgr->IsPositionClear(position, *input.refMvtComp, input.playerCommand);
}

ErrorMessage BaseMovementFormationHandler::TestCondition(const PathDestinationInputData& input,
                                                         Vector3 position) {
    // Without a condition, a clear place is accepted as it is.
    return input.condition ? input.condition(input, position) : ErrorMessage::none;
}

bool BaseMovementFormationHandler::IsInRange(const PathDestinationInputData& input, Vector3 position) {
    return input.source.IsTargetDestinationValid({position, input.target.instance});
}

} // namespace Warloom
