#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCBuildingRegulator.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCBuildingCreator.h"

namespace Warloom {

class BuildingCreationTask;
class IBorder;
class INPCBuildingConstructor;
class INPCBuildingPlacer;
class INPCTerritoryManager;
class INPCUnitCreator;
template <class T> struct UpgradeEventArgs;

/// Keeps, for every centre of the opponent's faction, a regulator for each building template that it wants
/// there; while one lacks its target, its timer runs, and at each expiry a placement is requested.
class NPCBuildingCreator final : public NPCComponentBase, public virtual INPCBuildingCreator {
public:
    static void Describe(Engine::Class<NPCBuildingCreator>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCBuildingCreator); }
    bool IsFirstBuildingCenterInitialized() const override { return isFirstBuildingCenterInitialized; }
    IBuilding* FirstBuildingCenter() const override;
    NPCBuildingRegulator* ActivateBuildingRegulator(IBuilding* buildingTemplate,
                                                    IBuilding* buildingCenter) override;
    NPCBuildingRegulator* GetBuildingRegulator(std::string_view buildingCode,
                                               const IBuilding* buildingCenter) const override;
    NPCBuildingRegulator* GetCreatableBuildingRegulatorFirst(std::string_view buildingCode,
                                                             bool creatableOnDemandOnly) const override;
    bool OnCreateBuildingRequest(std::string_view buildingCode, IBuilding* buildingCenter) override;
    BuildingCreationTask* FindCreationTask(std::string_view buildingCode) override;

    [[nodiscard]] const std::vector<Ref<IBuilding>>& BuildingCenters() const { return buildingCenters; }
    /// The active regulators of every centre.
    [[nodiscard]] std::vector<const NPCBuildingRegulator*> Regulators() const;

private:
    /// Shared by the centre's list and its lookup, never copied: a copied timer would never expire.
    struct NPCActiveBuildingRegulatorData {
        std::string code;
        std::unique_ptr<NPCBuildingRegulator> instance;
        TimeModifiedTimer spawnTimer;
    };
    struct NPCBuildingCenterRegulatorData {
        Ref<IBuilding> buildingCenter;
        std::vector<std::unique_ptr<NPCActiveBuildingRegulatorData>>
            activeBuildingRegulators; ///< In creation order.
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void AddBuildingCenterRegulator(IBuilding& buildingCenter);
    void DestroyBuildingCenterRegulator(IBuilding& buildingCenter);
    void DestroyActiveRegulator(std::string_view buildingCode);
    void Retire(NPCActiveBuildingRegulatorData& active);
    bool OnCreateBuildingRequestInternal(NPCBuildingRegulator* regulator, IBuilding* buildingCenter);
    BuildingCreationTask* FindCreationTask(const std::vector<std::string>& creatorCodes,
                                           const std::string& code);
    IBuilding* FindBuildingCenter(const IBuilding& buildingTemplate);
    [[nodiscard]] NPCBuildingCenterRegulatorData* FindCenter(const IBuilding* buildingCenter) const;
    [[nodiscard]] NPCActiveBuildingRegulatorData* Find(std::string_view buildingCode,
                                                       const IBuilding* buildingCenter) const;
    void HandleBuildingRegulatorAmountUpdated(INPCRegulator& regulator);
    void HandleBorderActivated(IBorder& border);
    void HandleBorderDisabled(IBorder& border);
    void HandleBuildingUpgraded(IBuilding* building, const UpgradeEventArgs<IEntity>& args);

    Ref<NPCBuildingRegulatorData> defaultRegulatorData;
    std::vector<Ref<SceneObject>> independentBuildings;
    std::vector<Ref<IBuilding>> regulatedBuildingTemplates; ///< Each once, in first-activation order.
    std::vector<Ref<IBuilding>> buildingCenters;            ///< In registration order.
    std::vector<std::unique_ptr<NPCBuildingCenterRegulatorData>> buildingCenterRegulators;
    bool isFirstBuildingCenterInitialized = false;
    Ref<INPCUnitCreator> npcUnitCreator;
    Ref<INPCTerritoryManager> npcTerritoryMgr;
    Ref<INPCBuildingConstructor> npcBuildingConstructor;
    Ref<INPCBuildingPlacer> npcBuildingPlacer;
    /// Disabled regulators, kept until the end so that none is freed inside a call of its own.
    std::vector<std::unique_ptr<NPCBuildingRegulator>> retiredRegulators;
};

} // namespace Warloom
