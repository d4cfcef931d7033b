#pragma once

#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/construction/units/UnitSquad.h"
#include "warloom/match/contracts/ISaveFormatter.h"

#include <map>
#include <unordered_map>

namespace Warloom {

class UnitSquadManager final : public virtual IUnitSquadManager, public virtual ISavableGameService {
public:
    static void Describe(Engine::Class<UnitSquadManager>& type);

    void Init(IGameManager& manager) override;

    IUnitSquad* GetSquad(IUnit* unit) const override;
    bool JoinToNewSquad(const std::vector<IUnit*>& units) override;

    // Both need the match to have a save formatter.
    std::string SaveCode() const override { return "wlme_unit_squad_manager"; }
    std::string Save() override;
    void Load(std::string_view text) override;

private:
    /// A squad of units that stand in the scene.
    struct DefaultUnitSquadElement {
        static void Describe(Engine::Class<DefaultUnitSquadElement>& type);

        std::vector<Ref<SceneObject>> units;
    };

    /// What is saved of a squad.
    struct UnitSquadSaveData {
        [[nodiscard]] Engine::Json ToJson() const;
        /// False for a record that lacks a member or holds one of the wrong kind.
        bool Read(const Engine::Json& record);

        int ID = 0;
        std::vector<int> unitKeys; ///< Of the members, in their order.
        int spawnCount = 0;
        bool isSelected = false;
    };
    struct UnitSquadManagerSaveData {
        [[nodiscard]] Engine::Json ToJson() const;
        /// Skips the squads whose records cannot be read.
        void Read(const Engine::Json& record);

        int nextSquadID = 0;
        std::vector<UnitSquadSaveData> squads;
    };

    void OnLateFrame() override { deadSquads.clear(); }

    UnitSquad* JoinToNewSquadWithID(const std::vector<IUnit*>& units, int id, int spawnCount);
    /// Why the units cannot form a squad; empty when they can.
    [[nodiscard]] std::string_view Objection(const std::vector<IUnit*>& units) const;
    void LoadSquad(const UnitSquadSaveData& saved);
    void HandleUnitDeadGlobal(IUnit& unit);
    void HandleSquadDead(IUnitSquad& squad);

    std::vector<DefaultUnitSquadElement> defaultUnitSquads;

    std::map<int, std::unique_ptr<UnitSquad>> squadTracker;
    std::vector<std::unique_ptr<UnitSquad>>
        deadSquads; ///< They die inside their own calls, so are freed later.
    std::unordered_map<Ref<IUnit>, UnitSquad*> unitToSquadDic;
    int nextSquadID = -1;
    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
