#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

class IPendingTaskEntityComponent;
class IUnitCarrier;
class IUnitCreator;
struct PendingTaskEventArgs;
struct UnitCarrierEventArgs;

/// Opens a building's door for a moment whenever a unit leaves it: from its carrier, or made by its creator.
class BarracksDoorSystem final : public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<BarracksDoorSystem>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override;

    [[nodiscard]] bool IsOpen() const { return isOpen; }
    /// Shows the door open, and closes it `closeTime` from now.
    void Open();
    void Close();

private:
    void OnFrame() override;
    [[nodiscard]] IUnitCarrier* Carrier() const;
    [[nodiscard]] IUnitCreator* Creator() const;

    void HandleUnitRemoved(IUnitCarrier& carrier, const UnitCarrierEventArgs& args);
    void HandlePendingTaskAction(IPendingTaskEntityComponent& creator, const PendingTaskEventArgs& args);

    Ref<SceneObject> unitCarrier; ///< The object of the building's carrier, if it opens for that.
    Ref<SceneObject> unitCreator; ///< The object of the building's unit creator, if it opens for that.
    Ref<SceneObject> door;
    float closeTime = 1.5F; ///< Seconds at the speed of the match.
    TimeModifiedTimer closeTimer;
    bool isOpen = false;
    Vector3 openPosition;
    Vector3 openEulerAngles; ///< Degrees.
    Vector3 closedPosition;
    Vector3 closedEulerAngles; ///< Degrees.
    Ref<IBuilding> building;
};

} // namespace Warloom
