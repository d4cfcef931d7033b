#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCBuildingConstructor.h"

namespace Warloom {

class INPCUnitCreator;
struct HealthUpdateArgs;
template <class T> struct EntityEventArgs;

/// Sends the opponent's builders, idle ones first, to each of its buildings that is below its maximum health,
/// on every period until it has the workers it wants; every few periods it may also take busy builders that
/// have nothing to construct.
class NPCBuildingConstructor final : public NPCComponentBase, public virtual INPCBuildingConstructor {
public:
    static void Describe(Engine::Class<NPCBuildingConstructor>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCBuildingConstructor); }
    const std::vector<std::string>* GetBuildingCreatorCodes(std::string_view buildingCode) const override;
    int GetTargetBuildersAmount(const IBuilding& building) const override;
    bool IsBuildingUnderConstruction(const IBuilding* building) const override;
    void OnBuildingConstructionRequest(IBuilding* building, int targetBuildersAmount, int& assignedBuilders,
                                       bool forceSwitch) override;

    [[nodiscard]] const std::vector<Ref<IBuilding>>& BuildingsToConstruct() const {
        return buildingsToConstruct;
    }
    /// Whether a finished building of the faction waits for repair. A repair is paid as it goes, so what the
    /// opponent saves for waits meanwhile.
    [[nodiscard]] bool HasRepairs() const;

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void ActivateBuilderRegulator();
    void ActivateBuildingCreators();
    /// Registers the creation tasks of a configured creator, from its template or from one of the faction's
    /// own.
    void AddBuildingCreatorBuildings(const IFactionEntity& entity, bool logMissing);
    /// The first of the faction's own copies of a configured creator that comes, unit or building, registers
    /// its tasks.
    void RegisterOwnCreator(const IFactionEntity& entity);
    void OnBuildingConstructionStateUpdate(IBuilding& building);
    void RemoveFromConstruction(IBuilding* building);
    /// Drops what no state update would: dead, destroyed and converted buildings.
    void DropLost();
    /// Has what the territory and upgrade managers hold back of the stock given back, for the repairs.
    void ReleaseSavings();
    void OnBuildingConstructionRequestInternal(IBuilding* building, int targetBuildersAmount,
                                               int& assignedBuilders, bool forceSwitch);
    void HandleBuildingStateEvent(IBuilding& building);
    void HandleBuildingHealthUpdated(IBuilding& building, const HealthUpdateArgs& args);
    void HandleWorkerRemoved(IEntity& building, const EntityEventArgs<IUnit>& args);
    void HandleUnitInitiated(IUnit& unit);

    std::vector<Ref<SceneObject>> builders;
    std::unique_ptr<NPCActiveRegulatorMonitor> builderMonitor;
    std::vector<Ref<SceneObject>> buildingCreators;
    std::vector<std::pair<std::string, std::vector<std::string>>>
        buildingToBuilderCreator;             ///< By building code.
    std::vector<std::string> creatorCodes;    ///< Of the configured builders and building creators.
    std::vector<std::string> registeredCodes; ///< Creators whose tasks are in the map.
    std::vector<Ref<IBuilding>> buildingsToConstruct;
    FloatRange constructionTimerRange{4, 7};
    TimeModifiedTimer constructionTimer;
    int enforceBuildersTimerTicks = 5;
    int constructionTimerTicks = 0;
    FloatRange targetBuildersRatio{0.5F, 0.8F};
    bool constructOnDemand = true;
    Ref<INPCUnitCreator> npcUnitCreator;
};

} // namespace Warloom
