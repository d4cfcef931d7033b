#pragma once

#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Warloom {

class UnitSquad final : public IUnitSquad {
public:
    UnitSquad(IGameManager& gameMgr, int id, std::string unitCode, int factionID, int spawnCount);

    int ID() const override { return id; }
    const std::string& UnitCode() const override { return unitCode; }
    int FactionID() const override { return factionID; }
    const std::vector<Ref<IUnit>>& Units() const override { return units; }
    bool Contains(const IUnit* unit) const override;
    int SpawnCount() const override { return spawnCount; }
    int CurrHealth() const override;
    int MaxHealth() const override;
    bool IsSelected() const override { return isSelected; }
    bool IsSelectedOnly() const override { return isSelectedOnly; }
    void Select() override;
    void Deselect() override;

    /// Refuses a unit that is not alive, or is of another code, faction or squad.
    bool Add(IUnit* unit);
    bool Remove(IUnit* unit);
    /// Lets every member go.
    void Destroy();

private:
    void MarkDeselected();
    void HandleSelected(IEntity& member, const EntitySelectionEventArgs& args);
    void HandleDeselected(IEntity& member, const EntityDeselectionEventArgs& args);

    int id;
    std::string unitCode;
    int factionID;
    int spawnCount;
    std::vector<Ref<IUnit>> units;
    int formerMembersHealth = 0; ///< What those who left had when they left.
    int formerMembersMaxHealth = 0;
    bool isSelected = false;
    bool isSelectedOnly = false;
    bool lockSelection = false; ///< Set while the squad itself changes the selection.
    ISelectionManager* selectionMgr;
    IGlobalEventPublisher* globalEvent;
};

} // namespace Warloom
