/*
 * Joins the settings that Describe exposes with the state that Init and UpdateState fill in during
 * a match. `data` belongs to both, as Init replaces the described value with the one it is given.
 */
#pragma once

#include "warloom/entities/contracts/FactionTypeFilteredFactionEntities.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/factions/FactionManager.h"

namespace Warloom {

enum class LoggingType;

class FactionSlot final : public virtual IFactionSlot {
public:
    static void Describe(Engine::Class<FactionSlot>& type);

    bool Enabled() const override { return enabled; }
    FactionSlotState State() const override { return state; }
    const FactionSlotData& Data() const override { return data; }
    int ID() const override { return id; }
    IFactionManager* FactionMgr() const override { return factionMgr.get(); }
    Vector3 FactionSpawnPosition() const override { return factionSpawnPosition; }
    INPCManager* CurrentNPCMgr() const override { return currentNPCMgr; }

    void Init(FactionSlotData newData, int ID, IGameManager& manager) override;
    /// In place of Init, for a slot that the match does not use: destroys its entities in the scene.
    void InitDestroy();
    void InitDefaultFactionEntities() override;
    void UpdateState(FactionSlotState newState) override;
    // The role is read once, on activation; a later change neither starts nor removes an opponent.
    void UpdateRole(FactionSlotRole newRole) override { data.role = newRole; }

private:
    void Activate();
    void StartOpponent();
    void Report(LoggingType type, std::string_view problem) const;

    bool enabled = true;
    FactionSlotData data;
    // May be unset: Init then warns, and factionSpawnPosition keeps its default.
    Ref<SceneObject> initialCamLookAtPosition;
    FactionTypeFilteredFactionEntities initialFactionEntities;

    FactionSlotState state = FactionSlotState::inactive;
    int id = 0;
    // Null until the slot is activated, and kept after elimination.
    std::unique_ptr<FactionManager> factionMgr;
    Vector3 factionSpawnPosition;
    bool initialFactionEntitiesInitialized = false;
    // Null without the npc role, for a dummy faction, and on instances other than the master.
    Ref<INPCManager> currentNPCMgr;
    Ref<IGameManager> gameMgr;
    IMainCameraController* mainCameraController = nullptr;
};

} // namespace Warloom
