/*
 * Keeps a list of entities that the player can store, recall and edit. `Update` turns an action
 * into changes to the list or to the current selection, and additions pass through `Admits`, which
 * applies the limits. Each member is watched for death and change of faction from `Add` until
 * `Release`, so the list and the subscriptions must change together. Listeners hear of changes
 * entity by entity, not once for a whole batch.
 */
#include "warloom/selection/keys/SelectionGroup.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void SelectionGroup::Describe(Engine::Class<SelectionGroup>& type) {
    type.Field("key", &SelectionGroup::key);
    type.Field("allowedEntityTypes", &SelectionGroup::allowedEntityTypes);
    type.Field("maxAmountEnabled", &SelectionGroup::maxAmountEnabled);
    type.Field("maxAmount", &SelectionGroup::maxAmount);
    type.Field("forceSameType", &SelectionGroup::forceSameType);
}

bool SelectionGroup::Init(int index, IGameManager& gameMgr) {
    selectionMgr = gameMgr.GetService<ISelectionManager>();
    controls = gameMgr.GetService<IGameControlsManager>();
    // A missing key gives only a warning, as the group can still be used from code.
    return gameMgr.GetService<IGameLoggingService>()->RequireValid(
        key,
        Format("[SelectionGroup - index: {0}] 'Key' field must be assigned to use the selection group with "
               "keyboard keys!",
               index),
        nullptr, LoggingType::warning);
}

std::vector<Ref<IEntity>> SelectionGroup::Entities() const {
    std::vector<Ref<IEntity>> members = current;
    // Drops empty references from the copy only; the stored list is left as it is.
    std::erase(members, nullptr);
    return members;
}

bool SelectionGroup::Update(SelectionGroupAction action, bool requireKey) {
    if (requireKey && !controls->Get(key)) {
        return false;
    }
    switch (action) {
    case SelectionGroupAction::select: Recall(); break;
    case SelectionGroupAction::assign:
        // Walks a copy, since `Release` erases from `current`. Releasing comes before the clear so
        // that former members no longer report to this group.
        for (IEntity* member : Entities()) {
            Release(*member);
        }
        current.clear();
        // From here assigning is the same as appending to an empty group.
        [[fallthrough]];
    case SelectionGroupAction::append: Add(AllowedSelection()); break;
    case SelectionGroupAction::substract: Remove(AllowedSelection()); break;
    case SelectionGroupAction::reset: RemoveAll(); break;
    }
    return true;
}

void SelectionGroup::Recall() {
    // An empty group leaves the present selection alone instead of clearing it.
    if (std::vector<Ref<IEntity>> members = Entities(); !members.empty()) {
        selectionMgr->RemoveAll();
        selectionMgr->Add(std::move(members));
    }
}

std::vector<Ref<IEntity>> SelectionGroup::AllowedSelection() const {
    // Takes the local player's entities of the allowed types; groups of other kinds are left out
    // without spoiling the rest.
    return selectionMgr->GetEntitiesList(allowedEntityTypes, false, true);
}

void SelectionGroup::Add(std::vector<Ref<IEntity>> entities) {
    for (IEntity* entity : entities) {
        Add(entity);
    }
}

bool SelectionGroup::Add(IEntity* entity) {
    // Empty references must go first: they would count towards the limit, and `Admits` reads the
    // code of the front member.
    std::erase(current, nullptr);
    if (!Engine::Exists(entity) || !Admits(*entity)) {
        return false;
    }
    current.emplace_back(entity);
    entity->Health()->EntityDead.Subscribe(this, &SelectionGroup::HandleEntityDead);
    entity->FactionUpdateComplete.Subscribe(this, &SelectionGroup::HandleFactionUpdateComplete);
    GroupUpdated.Raise(*this);
    return true;
}

bool SelectionGroup::Admits(const IEntity& entity) const {
    const bool isMember = std::find(current.begin(), current.end(), &entity) != current.end();
    // With a `maxAmount` of 20, the twentieth entity still finds 19 members and gets in; the next
    // is refused.
    const bool isFull = maxAmountEnabled && std::ssize(current) >= maxAmount;
    // The first member sets the code for the group, so an empty group takes any code.
    const bool isOtherCode = forceSameType && !current.empty() && entity.Code() != current.front()->Code();
    return !isMember && !isFull && !isOtherCode;
}

void SelectionGroup::Remove(std::vector<Ref<IEntity>> entities) {
    for (IEntity* entity : entities) {
        Remove(entity);
    }
}

void SelectionGroup::Remove(IEntity* entity) {
    if (Engine::Exists(entity)) {
        Release(*entity);
    }
    // Raised even if the entity no longer exists or was not a member.
    GroupUpdated.Raise(*this);
}

void SelectionGroup::Release(IEntity& entity) {
    std::erase(current, &entity);
    entity.Health()->EntityDead.UnsubscribeAll(this);
    entity.FactionUpdateComplete.UnsubscribeAll(this);
}

void SelectionGroup::HandleFactionUpdateComplete(IEntity& entity) {
    // A change of faction that leaves the entity with the local player keeps it in the group.
    if (!WarloomHelper::IsLocalPlayerFaction(&entity)) {
        Remove(&entity);
    }
}

} // namespace Warloom
