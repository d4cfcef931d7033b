/*
 * Carries out the HUD buttons that select units, look at the faction spawn and change the match
 * speed, along with their tooltips. Init of each class fetches the services that the later actions
 * use. The selecting actions gather units of the local faction and pass them to SelectAll, which
 * replaces the current selection. A speed change goes out through SetTimeModifierOption, while the
 * index and label are read back in RefreshUI from the factor in force. Tooltips are raised as
 * global events with translated text.
 */
#include "warloom/hud/panels/UtilityButtonsUIHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Translation.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

// Registers fields and actions under string names, which do not follow when a member is renamed.
// ShowTooltip itself is not registered since it takes an argument; the Display methods stand in
// for it.
void UtilityButtonsUIHandler::Describe(Engine::Class<UtilityButtonsUIHandler>& type) {
    using Self = UtilityButtonsUIHandler;
    type.Base<Engine::Component>();
    type.Field("selectAttackUnitsTooltip", &Self::selectAttackUnitsTooltip);
    type.Field("selectIdleWorkersTooltip", &Self::selectIdleWorkersTooltip);
    type.Field("followSelectedTooltip", &Self::followSelectedTooltip);
    type.Field("lookAtFactionSpawnTooltip", &Self::lookAtFactionSpawnTooltip);
    type.Action("SelectAttackUnits", &Self::SelectAttackUnits);
    type.Action("SelectIdleWorkerUnits", &Self::SelectIdleWorkerUnits);
    type.Action("LookAtFactionSpawn", &Self::LookAtFactionSpawn);
    type.Action("DisplaySelectAttackUnitsTooltip", &Self::DisplaySelectAttackUnitsTooltip);
    type.Action("DisplaySelectIdleWorkersTooltip", &Self::DisplaySelectIdleWorkersTooltip);
    type.Action("DisplayFollowSelectedTooltip", &Self::DisplayFollowSelectedTooltip);
    type.Action("DisplayLookAtFactionSpawnTooltip", &Self::DisplayLookAtFactionSpawnTooltip);
    type.Action("HideTooltip", &Self::HideTooltip);
}

void UtilityButtonsUIHandler::Init(IGameManager& manager) {
    gameMgr = &manager;
    selectionMgr = manager.GetService<ISelectionManager>();
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    mainCameraController = manager.GetService<IMainCameraController>();
}

void UtilityButtonsUIHandler::SelectAll(const std::vector<Ref<IUnit>>& units) {
    // Leaves before RemoveAll, so a button that finds no units keeps what the player had selected.
    if (units.empty()) {
        return;
    }
    selectionMgr->RemoveAll();
    // Builds a new vector because a vector of unit references does not convert to one of entity
    // references, then adds the units in one call.
    selectionMgr->Add(std::vector<Ref<IEntity>>(units.begin(), units.end()));
}

void UtilityButtonsUIHandler::SelectAttackUnits() {
    // Does nothing before Init or when there is no local faction slot.
    if (const IFactionSlot* slot = gameMgr ? gameMgr->LocalFactionSlot() : nullptr) {
        SelectAll(slot->FactionMgr()->GetAttackUnits(1));
    }
}

void UtilityButtonsUIHandler::SelectIdleWorkerUnits() {
    if (const IFactionSlot* slot = gameMgr ? gameMgr->LocalFactionSlot() : nullptr) {
        std::vector<Ref<IUnit>> idle;
        for (const Ref<IUnit>& worker : slot->FactionMgr()->WorkerUnits()) {
            // Skips empty references in the worker list before asking for the idle state.
            if (worker && worker->IsIdle()) {
                idle.push_back(worker);
            }
        }
        SelectAll(idle);
    }
}

void UtilityButtonsUIHandler::LookAtFactionSpawn() {
    IMainCameraPanningHandler* panning =
        mainCameraController ? mainCameraController->PanningHandler() : nullptr;
    // Needs both a local slot and a panning handler; if either is missing the camera stays where
    // it is.
    if (const IFactionSlot* slot = gameMgr ? gameMgr->LocalFactionSlot() : nullptr; slot && panning) {
        panning->LookAt(slot->FactionSpawnPosition(), false, 0.1F);
    }
}

void UtilityButtonsUIHandler::ShowTooltip(UtilityButtonType buttonType) {
    using enum UtilityButtonType;
    // A value outside the four enumerators yields an empty text, and the check below then raises
    // no tooltip. Clearing a tooltip field in content silences that button in the same way.
    const std::string text = buttonType == selectAttackUnits   ? selectAttackUnitsTooltip
                             : buttonType == selectIdleWorkers ? selectIdleWorkersTooltip
                             : buttonType == followSelected    ? followSelectedTooltip
                             : buttonType == lookAtSpawn       ? lookAtFactionSpawnTooltip
                                                               : std::string();
    if (!text.empty() && globalEvent) {
        globalEvent->RaiseShowTooltipGlobal(*this, {MessageType::info, Engine::Translation::Of(text)});
    }
}

void UtilityButtonsUIHandler::HideTooltip() {
    if (globalEvent) {
        globalEvent->RaiseHideTooltipGlobal(*this);
    }
}

void TimeModifierUIHandler::Describe(Engine::Class<TimeModifierUIHandler>& type) {
    using Self = TimeModifierUIHandler;
    type.Base<Engine::Component>();
    type.Field("options", &Self::options);
    type.Field("overrideOptionsByGameData", &Self::overrideOptionsByGameData);
    type.Field("currOptionID", &Self::currOptionID);
    type.Field("updateOptionButton", &Self::updateOptionButton);
    type.Field("optionLabelText", &Self::optionLabelText);
    type.Field("showTooltip", &Self::showTooltip);
    type.Action("OnButtonClick", &Self::OnButtonClick);
    type.Action("DisplayTaskTooltip", &Self::DisplayTaskTooltip);
    type.Action("HideTaskTooltip", &Self::HideTaskTooltip);
}

void TimeModifierUIHandler::Init(IGameManager& manager) {
    logger = manager.GetService<IGameLoggingService>();
    timeModifier = manager.GetService<ITimeModifier>();
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    // One factor of zero or less rejects the whole list: 1, 2, 0 is refused although two entries
    // are usable. Clearing timeModifier then makes SetTimeModifierOption return at once, so clicks
    // change nothing. The tooltips still work, as globalEvent is already set.
    if (std::ranges::any_of(options, [](const TimeModifierOption& option) { return option.modifier <= 0; })) {
        logger->LogError(
            "[TimeModifierUIHandler] The 'Options' fields includes one or more elements where the "
            "time modifier value is <= 0.0. This is not allowed!",
            this);
        timeModifier = nullptr;
        return;
    }
    if (options.empty()) {
        logger->Log(
            Format("[{0}] No Time Modifier UI options have been assigned. Time modifier will remain set "
                   "to default value of {1}",
                   ClassName(), ITimeModifier::CurrentModifier()),
            this);
        // Gives the list one entry with the factor already in force, so that a click has a valid
        // index to choose and leaves the speed as it is.
        options.push_back({"default", ITimeModifier::CurrentModifier()});
    }
    timeModifier->ModifierUpdated.Subscribe(this, &TimeModifierUIHandler::HandleTimeModifierUpdated);
    if (updateOptionButton) {
        // Other instances get a button that can not be pressed; their label still follows
        // ModifierUpdated.
        updateOptionButton->SetInteractable(WarloomHelper::IsMasterInstance());
    }
    // With a builder present the service's options replace those set in content. Otherwise the
    // local ones are handed to the service, so both sides hold the same list.
    if (overrideOptionsByGameData && manager.CurrBuilder()) {
        options = timeModifier->Options().values;
    } else {
        timeModifier->SetOptions(options, 0);
    }
    // Runs after the list is final, because the index it finds counts into that list.
    RefreshUI();
    if (WarloomHelper::IsMasterInstance()) {
        // Catches the initial -1 and an index beyond a list that was replaced above.
        if (currOptionID < 0 || currOptionID >= std::ssize(options)) {
            currOptionID = 0;
        }
        SetTimeModifierOption(currOptionID);
    }
}

void TimeModifierUIHandler::OnButtonClick() {
    // Steps to the next option and wraps at the end: with three options 0 goes to 1, 1 to 2, and 2
    // back to 0. An index of -1 also leads to 0.
    SetTimeModifierOption(currOptionID < 0 || currOptionID >= std::ssize(options) - 1 ? 0 : currOptionID + 1);
}

// Leaves currOptionID alone; RefreshUI sets it when ModifierUpdated is raised, so a refused change
// does not move the index.
void TimeModifierUIHandler::SetTimeModifierOption(int optionID) {
    if (!timeModifier) {
        return;
    }
    const bool valid = optionID >= 0 && optionID < std::ssize(options);
    // The range check comes first and short-circuits, which keeps a bad index from reaching
    // options. A bad index and a refusal by the service end in the same log entry.
    if (!valid || timeModifier->SetModifier(options[optionID].modifier, false) != ErrorMessage::none) {
        logger->LogError(Format("[{0}] Unable to update the time modifier to option of index '{1}'",
                                ClassName(), optionID),
                         this);
    }
}

void TimeModifierUIHandler::RefreshUI() {
    const float current = ITimeModifier::CurrentModifier();
    // Compares floats exactly, so the factor must be the very value stored in an option. The first
    // of equal factors wins: in 1, 2, 1 the factor 1 gives index 0.
    const auto match = std::ranges::find_if(
        options, [current](const TimeModifierOption& option) { return option.modifier == current; });
    // A factor that is in no option leaves the previous index and label standing.
    if (match == options.end()) {
        return;
    }
    currOptionID = static_cast<int>(match - options.begin());
    if (optionLabelText) {
        optionLabelText->SetText(Format("*{0}", current));
    }
}

void TimeModifierUIHandler::DisplayTaskTooltip() {
    // The showTooltip switch holds back showing but not hiding.
    if (showTooltip && globalEvent) {
        globalEvent->RaiseShowTooltipGlobal(
            *this, {MessageType::info, Engine::Translation::Of(GetTooltipMessage())});
    }
}

void TimeModifierUIHandler::HideTaskTooltip() {
    if (globalEvent) {
        globalEvent->RaiseHideTooltipGlobal(*this);
    }
}

} // namespace Warloom
