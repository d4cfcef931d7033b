/*
 * Declares two HUD services, one for the unit selection and camera buttons and one for the match
 * speed button. Both take their collaborators from the game manager in Init and keep plain
 * pointers to them, which stay null until then. Buttons reach them through the registered actions.
 */
#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Warloom {

class IMainCameraController;

/// The actions and tooltips of the buttons that select all attack units or idle workers and that look at the
/// local faction's spawn.
class UtilityButtonsUIHandler final : public virtual IPostRunGameService {
public:
    enum class UtilityButtonType {
        selectAttackUnits = 0,
        selectIdleWorkers = 1,
        followSelected = 2,
        lookAtSpawn = 3
    };

    static void Describe(Engine::Class<UtilityButtonsUIHandler>& type);

    void Init(IGameManager& manager) override;

    void SelectAttackUnits();
    void SelectIdleWorkerUnits();
    void LookAtFactionSpawn();

    // These wrappers each fix one button type, which gives actions without a parameter for
    // Describe to register.
    void DisplaySelectAttackUnitsTooltip() { ShowTooltip(UtilityButtonType::selectAttackUnits); }
    void DisplaySelectIdleWorkersTooltip() { ShowTooltip(UtilityButtonType::selectIdleWorkers); }
    void DisplayFollowSelectedTooltip() { ShowTooltip(UtilityButtonType::followSelected); }
    void DisplayLookAtFactionSpawnTooltip() { ShowTooltip(UtilityButtonType::lookAtSpawn); }
    void ShowTooltip(UtilityButtonType buttonType);
    void HideTooltip();

private:
    void SelectAll(const std::vector<Ref<IUnit>>& units);

    std::string selectAttackUnitsTooltip = "Select all attack units.";
    std::string selectIdleWorkersTooltip = "Select all idle workers.";
    std::string followSelectedTooltip = "Follow selected entities.";
    std::string lookAtFactionSpawnTooltip = "Look at faction spawn position.";

    // SelectAll uses selectionMgr unchecked; its callers reach it only once gameMgr is set, which
    // Init does together with it.
    IGameManager* gameMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IMainCameraController* mainCameraController = nullptr;
};

/// One button that steps the match's speed through its options, and a label with the present factor.
class TimeModifierUIHandler final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<TimeModifierUIHandler>& type);

    void Init(IGameManager& manager) override;

    void OnButtonClick();
    void SetTimeModifierOption(int optionID);
    void RefreshUI();
    void DisplayTaskTooltip();
    void HideTaskTooltip();
    [[nodiscard]] std::string GetTooltipMessage() const { return "Change the simulation's speed."; }

private:
    // Keeps the label and index in step with changes that did not come from this button.
    void HandleTimeModifierUpdated() { RefreshUI(); }

    // Init may fill this with a single default or replace it with the service's list.
    std::vector<TimeModifierOption> options;
    bool overrideOptionsByGameData = true;
    // An index into options; -1 means none chosen yet, and the next click then takes option 0.
    int currOptionID = -1;
    Ref<Engine::Button> updateOptionButton;
    Ref<Engine::Text> optionLabelText;
    bool showTooltip = true;

    IGameLoggingService* logger = nullptr;
    // Init sets this back to null when an option has a factor of zero or less, which turns off
    // speed changes.
    ITimeModifier* timeModifier = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
