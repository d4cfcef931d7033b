#pragma once

#include "warloom/selection/pointer/SelectorBase.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// The selector for a finger or a mouse.
///
/// A tap on an entity orders the selection against it and then selects it; a tap on the ground sends the
/// selection there. A second tap or a hold selects the entities of its code around it, a third tap or a long
/// hold those of every code. The secondary button only gives orders.
class MouseSelector final : public SelectorBase {
public:
    static void Describe(Engine::Class<MouseSelector>& type);

    [[nodiscard]] bool MultipleSelectionModeEnabled() const override;

private:
    void OnInit() override;
    void OnInactiveUpdate() override { waitAFrame = true; }
    void OnActiveUpdate() override;

    void NotePress();
    [[nodiscard]] double HeldSeconds() const;
    /// True when the hold has just selected something.
    bool HandleHold();
    void HandleSecondaryRelease(const PointerHit& hit);
    void HandleTap(const PointerHit& hit);
    void HandleShortTapOnEntity(IEntity& entity);
    void OrderMove(Vector3 point);

    Ref<ControlType> multipleSelectionKey;

    bool waitAFrame = false;
    std::optional<double> tapTime; ///< Of the last press, in real seconds.
    bool fastTap = false;          ///< The press followed the one before it quickly.
    int tapCount = 0;              ///< Quick taps on entities in a row.
    bool groupSelected = false;    ///< The hold has acted during this press.
    bool allSelected = false;      ///< So has the long hold.

    IGameControlsManager* controls = nullptr;
    ITaskManager* taskMgr = nullptr;
};

} // namespace Warloom
