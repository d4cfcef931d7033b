/*
 * Reads the control keys each frame and passes the resulting action to the selection groups.
 * `HeldAction` settles what is to be done, and the groups' own keys settle to which of them.
 * Nothing happens before `Init`, or while the handler is inactive or has no assign key.
 */
#include "warloom/selection/keys/SelectionGroupHandler.h"

#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void SelectionGroupHandler::Describe(Engine::Class<SelectionGroupHandler>& type) {
    using Self = SelectionGroupHandler;
    type.Base<Engine::Component>();
    type.Field("isActive", &Self::isActive);
    type.Field("assignKey", &Self::assignKey);
    type.Field("appendKey", &Self::appendKey);
    type.Field("substractKey", &Self::substractKey);
    type.Field("resetKey", &Self::resetKey);
    type.Field("groups", &Self::groups);
}

void SelectionGroupHandler::Init(IGameManager& gameMgr) {
    controls = gameMgr.GetService<IGameControlsManager>();
    for (int index = 0; SelectionGroup & group : groups) {
        // The result is not used: a group without a key stays in the list and can be reached
        // through `Groups`. Indices in its warning start at 0.
        group.Init(index++, gameMgr);
    }
    if (isActive && !assignKey) {
        gameMgr.GetService<IGameLoggingService>()->LogWarning(
            Format(
                "[{0}] The 'Assign Group Key' field must be assigned to use the selection group with keys!",
                ClassName()),
            this);
    }
}

std::vector<ISelectionGroup*> SelectionGroupHandler::Groups() {
    std::vector<ISelectionGroup*> all;
    all.reserve(groups.size());
    for (SelectionGroup& group : groups) {
        // These point into the vector itself, so they are valid only as long as `groups` is not
        // resized.
        all.push_back(&group);
    }
    return all;
}

void SelectionGroupHandler::OnFrame() {
    if (!controls || !IsActive()) {
        return;
    }
    const SelectionGroupAction action = HeldAction();
    for (SelectionGroup& group : groups) {
        // `Update` returns false when the group's key is not held. With the keys of groups 0 and 2
        // held together, only group 0 acts.
        if (group.Update(action, true)) {
            break;
        }
    }
}

SelectionGroupAction SelectionGroupHandler::HeldAction() const {
    // The order of the tests sets the priority: assign wins over append, then substract, then
    // reset. With none held, the group is recalled.
    if (controls->Get(assignKey)) {
        return SelectionGroupAction::assign;
    }
    if (controls->Get(appendKey)) {
        return SelectionGroupAction::append;
    }
    if (controls->Get(substractKey)) {
        return SelectionGroupAction::substract;
    }
    return controls->Get(resetKey) ? SelectionGroupAction::reset : SelectionGroupAction::select;
}

} // namespace Warloom
