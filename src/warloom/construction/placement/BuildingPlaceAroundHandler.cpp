/*
 * Checks a building's surroundings against one current rule by a grid search, while further rules
 * wait on a stack. A handler built from a list has only a default rule until TrySetNextData is
 * first called.
 */
#include "warloom/construction/placement/BuildingPlaceAroundHandler.h"

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"

namespace Warloom {

BuildingPlaceAroundHandler::BuildingPlaceAroundHandler(IGameManager& gameMgr, IBuilding& building,
                                                       BuildingPlaceAroundData data)
    : building(&building), currData(std::move(data)), gridSearch(gameMgr.GetService<IGridSearchHandler>()) {}

BuildingPlaceAroundHandler::BuildingPlaceAroundHandler(IGameManager& gameMgr, IBuilding& building,
                                                       std::span<const BuildingPlaceAroundData> possibleData)
    : building(&building), gridSearch(gameMgr.GetService<IGridSearchHandler>()) {
    // Pushed back to front because a stack gives out its last entry first: rules A, B, C go in as
    // C, B, A, so A is taken first.
    for (auto data = possibleData.rbegin(); data != possibleData.rend(); ++data) {
        nextDataStack.push(*data);
    }
}

bool BuildingPlaceAroundHandler::TrySetNextData() {
    if (nextDataStack.empty()) {
        return false;
    }
    // The move must come before the pop, which destroys the top entry.
    currData = std::move(nextDataStack.top());
    nextDataStack.pop();
    return true;
}

bool BuildingPlaceAroundHandler::IsPlaceAroundValid() const {
    if (!building || !gridSearch) {
        return false;
    }
    // The search needs somewhere to put its result, but only its error code counts here.
    IEntity* found = nullptr;
    const BuildingPlaceAroundData& rule = currData;
    return gridSearch->Search<IEntity>(
               building->Object().Position(), rule.range.Max(),
               [&rule](const SetTargetInputData& data) { return rule.IsValidType(data); }, false, found,
               false) == ErrorMessage::none;
}

} // namespace Warloom
