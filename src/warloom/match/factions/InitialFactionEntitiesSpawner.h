#pragma once

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

struct InitialFactionEntityTemplateOption {
    static void Describe(Engine::Class<InitialFactionEntityTemplateOption>& type);

    Ref<SceneObject> original; ///< `template` in content.
    Ref<SceneObject> spawnTransform;
};

/// One way for a slot to start: entities that stand in the scene, and templates to create.
struct InitialFactionEntitiesOption {
    static void Describe(Engine::Class<InitialFactionEntitiesOption>& type);

    [[nodiscard]] bool Fits(const IFactionSlot& slot) const;
    /// Those on or below the parent if there is one, else those of the list.
    [[nodiscard]] std::vector<Ref<IFactionEntity>> GetFactionEntities() const;
    void Destroy();

    FactionTypeTargetPicker factionTypes;
    NPCTypeTargetPicker npcTypes;
    Ref<SceneObject> factionEntitiesParent;
    std::vector<Ref<SceneObject>> factionEntities;
    std::vector<InitialFactionEntityTemplateOption> factionEntityTemplates;
};

struct FactionSlotInitialEntitiesElement {
    static void Describe(Engine::Class<FactionSlotInitialEntitiesElement>& type);

    std::vector<InitialFactionEntitiesOption> options;
};

/// Gives each slot the first of its options that fits it, and clears the others out of the scene.
class InitialFactionEntitiesSpawner final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<InitialFactionEntitiesSpawner>& type);

    void Init(IGameManager& gameMgr) override;

private:
    void Serve(const IFactionSlot& slot, std::vector<InitialFactionEntitiesOption>& options) const;
    void Create(const InitialFactionEntityTemplateOption& option, int factionID) const;

    std::vector<FactionSlotInitialEntitiesElement> initialFactionEntities; ///< By slot ID.
    IUnitManager* unitMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
};

} // namespace Warloom
