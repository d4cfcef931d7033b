/*
 * Declares a deposit whose collection rules are plain settings, unlike a building, whose state
 * decides whether it can be collected from. The getters hand out those settings and the two parts
 * that FetchComponents looks up.
 */
#pragma once

#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/kinds/Entity.h"

namespace Warloom {

/// A deposit on the map. It belongs to no faction in practice.
class Resource final : public Entity, public virtual IResource {
public:
    static void Describe(Engine::Class<Resource>& type);

    void Init(IGameManager& newGameMgr, const InitResourceParameters& initParams) override;

    EntityType Type() const override { return EntityType::resource; }
    ResourceTypeInfo* ResourceType() const override { return resourceType; }
    bool CanCollect() const override { return canCollect; }
    bool CanCollectOutsideBorder() const override { return canCollectOutsideBorder; }
    bool CanAutoCollect() const override { return autoCollect; }
    // Null until FetchComponents has run, and afterwards too if the object has no such part.
    IResourceHealth* GetResourceHealth() const override { return resourceHealth; }
    IResourceWorkerManager* GetResourceWorkerMgr() const override { return resourceWorkerMgr; }

    ErrorMessage SetFaction(IEntity* source, int targetFactionID) override;
    /// Only its own FactionUpdateComplete tells of this, and its colour stays.
    ErrorMessage SetFactionLocal(IEntity* source, int targetFactionID) override;

private:
    void FetchComponents() override;
    // The colour comes from the deposit's own setting, whatever faction it has joined.
    void UpdateSelectionColor() override { selectionColor = mainColor; }

    // Required: Init gives up before completion when it is null.
    Ref<ResourceTypeInfo> resourceType;
    bool canCollect = true;
    // By default a deposit may be collected inside a border only.
    bool canCollectOutsideBorder = false;
    bool autoCollect = false;
    Color mainColor = Color::Green;
    Ref<IResourceHealth> resourceHealth;
    Ref<IResourceWorkerManager> resourceWorkerMgr;
};

} // namespace Warloom
