/*
 * Keeps the selection as groups of entities keyed by code, and tells each entity's selection part
 * when it is selected or deselected. Add decides from the selector's mode and the options per type
 * whether the old selection goes, then stores the entity and notifies it; removal takes entities
 * out before it notifies, so handlers see the new state. Counts and lists go through LiveGroups,
 * which drops dead entries first. Squads are followed separately through global events. Init has
 * to run before any single selection, which reads the selector.
 */
#include "warloom/selection/SelectionManager.h"

#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

namespace {

using Entities = std::vector<Ref<IEntity>>;

bool PassesFaction(const IEntity* entity, bool localPlayerFaction) {
    return !localPlayerFaction || WarloomHelper::IsLocalPlayerFaction(entity);
}

} // namespace

void EntitySelectionOptions::Describe(Engine::Class<EntitySelectionOptions>& type) {
    type.Field("entityType", &EntitySelectionOptions::entityType);
    type.Field("allowMultiple", &EntitySelectionOptions::allowMultiple);
    type.Field("exclusive", &EntitySelectionOptions::exclusive);
}

void SelectionManager::Describe(Engine::Class<SelectionManager>& type) {
    type.Base<Engine::Component>();
    type.Field("selectionOptions", &SelectionManager::selectionOptions);
}

void SelectionManager::Init(IGameManager& gameMgr) {
    selector = gameMgr.GetService<ISelector>();
    auto* globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    // Selection and deselection share one handler, which reads the new state from the squad
    // itself.
    globalEvent->UnitSquadSelectedGlobal.Subscribe(this, &SelectionManager::HandleUnitSquadSelectionUpdated);
    globalEvent->UnitSquadDeselectedGlobal.Subscribe(this,
                                                     &SelectionManager::HandleUnitSquadSelectionUpdated);
}

// Const, yet it cleans the stored dictionary. Each group it leaves holds at least one entity and
// no null, which is why callers use group.front() unchecked. It erases entries, so it must not be
// called from inside a loop over selectionDic.
SelectionManager::Groups& SelectionManager::LiveGroups() const {
    for (auto& [code, group] : selectionDic) {
        std::erase(group, nullptr);
    }
    selectionDic.EraseIf([](const auto& entry) { return entry.second.empty(); });
    return selectionDic;
}

int SelectionManager::Count() const {
    std::size_t count = 0;
    for (const auto& [code, group] : LiveGroups()) {
        count += group.size();
    }
    return static_cast<int>(count);
}

int SelectionManager::LocalFactionCount() const {
    std::ptrdiff_t count = 0;
    for (const auto& [code, group] : LiveGroups()) {
        count +=
            std::ranges::count_if(group, [](const IEntity* entity) { return PassesFaction(entity, true); });
    }
    return static_cast<int>(count);
}

// Searches without cleaning up first. Exists comes before Code, so a null or destroyed entity
// gives false.
bool SelectionManager::IsSelected(const IEntity* entity, bool localPlayerFaction) const {
    const Entities* group = Engine::Exists(entity) ? selectionDic.Find(entity->Code()) : nullptr;
    return group && std::find(group->begin(), group->end(), entity) != group->end() &&
           PassesFaction(entity, localPlayerFaction);
}

bool SelectionManager::IsSelectedOnly(const IEntity* entity, bool localPlayerFaction) const {
    return IsSelected(entity, localPlayerFaction) && Count() == 1;
}

IEntity* SelectionManager::GetSingleSelectedEntity(EntityType type, bool localPlayerFaction) const {
    if (Count() != 1) {
        return nullptr;
    }
    // Count has just cleaned the dictionary and found one entity, so the first group exists and
    // holds exactly that one.
    IEntity* entity = selectionDic.begin()->second.front();
    return PassesFaction(entity, localPlayerFaction) && WarloomHelper::IsEntityTypeMatch(*entity, type)
               ? entity
               : nullptr;
}

SelectionManager::Groups SelectionManager::GetEntitiesDictionary(EntityType type,
                                                                 bool localPlayerFaction) const {
    Groups found;
    for (const auto& [code, group] : LiveGroups()) {
        if (WarloomHelper::IsEntityTypeMatch(*group.front(), type) &&
            PassesFaction(group.front(), localPlayerFaction)) {
            found.Set(code, group);
        }
    }
    return found;
}

// With exclusiveType the answer is all or nothing: for three workers and one building, asking for
// the workers' type gives three without it and none with it. A group that fails the faction test
// empties the result in either case, whereas GetEntitiesDictionary only skips it.
Entities SelectionManager::GetEntitiesList(EntityType type, bool exclusiveType,
                                           bool localPlayerFaction) const {
    Entities found;
    for (const auto& [code, group] : LiveGroups()) {
        const bool matches = WarloomHelper::IsEntityTypeMatch(*group.front(), type);
        if (!PassesFaction(group.front(), localPlayerFaction) || (exclusiveType && !matches)) {
            return {};
        }
        if (matches) {
            found.insert(found.end(), group.begin(), group.end());
        }
    }
    return found;
}

bool SelectionManager::Add(IEntity* entity, SelectionType type, bool isLocalPlayerClickSelection) {
    // In multiple selection mode, a click on a selected entity takes it out. Add then returns true
    // although the entity is no longer selected.
    const bool isToggle = type == SelectionType::single && isLocalPlayerClickSelection &&
                          selector->MultipleSelectionModeEnabled() && IsSelected(entity, false);
    if (isToggle) {
        return Remove(entity);
    }
    const SelectedType outcome = AddInternal(entity, type);
    if (outcome == SelectedType::notSelected) {
        return false;
    }
    // An entity that was already selected is notified as well; the outcome lets its handler tell
    // the two cases apart.
    entity->Selection()->OnSelected({type, outcome, isLocalPlayerClickSelection});
    return true;
}

// Takes its own copy of the list, so handlers may change the caller's. Each entity is added as
// multiple, which never toggles, but the options still apply: of three selectable entities whose
// type has allowMultiple off, only the last stays selected.
bool SelectionManager::Add(Entities entities) {
    bool selectedAny = false;
    for (IEntity* entity : entities) {
        selectedAny |= Add(entity, SelectionType::multiple, false);
    }
    return selectedAny;
}

SelectedType SelectionManager::AddInternal(IEntity* entity, SelectionType type) {
    if (!Engine::Exists(entity)) {
        return SelectedType::notSelected;
    }
    // Deliberately before the entity is asked: tapping one that refuses still clears the selection.
    const bool joins = type == SelectionType::multiple || selector->MultipleSelectionModeEnabled();
    if (!joins || MustReplaceSelection(entity->Type())) {
        RemoveAll();
    }
    // After RemoveAll the entity counts as new, unless a deselection handler has selected it
    // again.
    if (IsSelected(entity, false)) {
        return SelectedType::alreadySelected;
    }
    // Existence is tested again because the handlers run by RemoveAll may have destroyed the
    // entity.
    if (!Engine::Exists(entity) || !entity->Selection() || !entity->Selection()->CanSelect()) {
        return SelectedType::notSelected;
    }
    selectionDic[entity->Code()].emplace_back(entity);
    // The type and the exclusive flag describe the latest new selection for MustReplaceSelection.
    // Removal does not reset them; on an empty selection they cause at most a RemoveAll with
    // nothing to remove.
    lastSelectedEntityType = entity->Type();
    const EntitySelectionOptions* options = OptionsFor(lastSelectedEntityType);
    isCurrSelectionExclusive = options && options->exclusive;
    return SelectedType::newlySelected;
}

// Gives the first entry for the type. A type without one gets null, which the callers treat as not
// exclusive and open to multiple selection.
const EntitySelectionOptions* SelectionManager::OptionsFor(EntityType kind) const {
    const auto found = std::ranges::find(selectionOptions, kind, &EntitySelectionOptions::entityType);
    return found == selectionOptions.end() ? nullptr : &*found;
}

bool SelectionManager::MustReplaceSelection(EntityType kind) const {
    const EntitySelectionOptions* options = OptionsFor(kind);
    const bool isExclusive = isCurrSelectionExclusive || (options && options->exclusive);
    // Exclusive works both ways: a selected exclusive type gives way to any other type, and an
    // arriving exclusive type clears the others. A second entity of the same type may join,
    // provided allowMultiple is on.
    return (isExclusive && kind != lastSelectedEntityType) || (options && !options->allowMultiple);
}

bool SelectionManager::Remove(IEntity* entity) {
    if (!IsSelected(entity, false)) {
        return false;
    }
    Entities& group = selectionDic.At(entity->Code());
    std::erase(group, entity);
    // Drops an emptied group at once, so that no code stays behind without entities.
    if (group.empty()) {
        selectionDic.Erase(entity->Code());
    }
    entity->Selection()->OnDeselected({DeselectedType::single});
    return true;
}

// The copy matters when the caller passes a list that deselection handlers change. Entities that
// are not selected are skipped.
void SelectionManager::Remove(Entities entities) {
    for (IEntity* entity : entities) {
        Remove(entity);
    }
}

void SelectionManager::RemoveAll() {
    // The dictionary is emptied before the first handler runs. Handlers thus see a cleared
    // selection, and one that selects something fills the new dictionary without disturbing this
    // loop.
    for (const auto& [code, group] : std::exchange(selectionDic, {})) {
        for (IEntity* entity : group) {
            // A handler of an earlier one may have selected it again.
            if (entity && !IsSelected(entity, false)) {
                entity->Selection()->OnDeselected({DeselectedType::all});
            }
        }
    }
}

IUnitSquad* SelectionManager::SingleSelectedUnitSquad() const {
    IUnitSquad* squad = selectedUnitSquads.size() == 1 ? selectedUnitSquads.front().Get() : nullptr;
    // The head counts must agree: a squad of 5 is returned while 5 entities are selected, but a
    // sixth from elsewhere gives null.
    return squad && squad->CurrentCount() == Count() ? squad : nullptr;
}

bool SelectionManager::IsUnitSquadSelectedOnly(const IUnitSquad* squad) const {
    return squad && squad == SingleSelectedUnitSquad();
}

void SelectionManager::HandleUnitSquadSelectionUpdated(IUnitSquad& squad) {
    // Removing the squad before adding it keeps it listed once, even if it reports its selection
    // twice. Squads that are gone are dropped in the same step.
    std::erase_if(selectedUnitSquads, [&](const IUnitSquad* other) { return !other || other == &squad; });
    if (squad.IsSelected()) {
        selectedUnitSquads.emplace_back(&squad);
    }
}

} // namespace Warloom
