#pragma once

#include "warloom/construction/resources/FactionTypeFilteredResourceType.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCUnitRegulator.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

/// Keeps a unit regulator for each unit code that the opponent uses, raises their targets with the
/// population capacity, and launches production while a regulator lacks its target.
class NPCUnitCreator final : public NPCComponentBase, public virtual INPCUnitCreator {
public:
    static void Describe(Engine::Class<NPCUnitCreator>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCUnitCreator); }
    ResourceTypeInfo* PopulationResource() const override { return populationResourceType; }
    NPCUnitRegulator* ActivateUnitRegulator(IUnit* unitTemplate) override;
    NPCUnitRegulator* GetActiveUnitRegulator(std::string_view unitCode) const override;
    bool OnCreateUnitRequest(std::string_view unitCode, int requestedAmount, int& createdAmount) override;

    /// The active regulators, in activation order.
    [[nodiscard]] std::vector<const NPCUnitRegulator*> Regulators() const;

private:
    struct NPCActiveUnitRegulatorData {
        std::string code;
        std::unique_ptr<NPCUnitRegulator> instance;
        TimeModifiedTimer spawnTimer;
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    bool OnCreateUnitRequestInternal(NPCUnitRegulator* regulator, int requestedAmount, int& createdAmount);
    void DestroyActiveRegulator(std::string_view unitCode);
    void DestroyAllActiveRegulators();
    void HandleUnitRegulatorAmountUpdated(INPCRegulator& regulator);
    void HandleUnitUpgradeGlobal(IUnit* unit, const UpgradeEventArgs<IEntity>& args);
    [[nodiscard]] NPCActiveUnitRegulatorData* Find(std::string_view unitCode);

    Ref<NPCUnitRegulatorData> defaultRegulatorData;
    std::vector<Ref<SceneObject>> independentUnits;
    FactionTypeFilteredResourceType populationResource;
    Ref<ResourceTypeInfo> populationResourceType;
    std::vector<NPCActiveUnitRegulatorData> activeUnitRegulators; ///< In activation order.
    /// Disabled regulators, kept until the end so that none is freed inside a call of its own.
    std::vector<std::unique_ptr<NPCUnitRegulator>> retiredRegulators;
};

} // namespace Warloom
