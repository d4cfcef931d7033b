/*
 * Joins the shared creation task to the interface that the placement service works with. Its
 * methods pass to the FactionEntityCreationTask base, so costs, requirements and launch rules live
 * there and not here. Only FactionID adds something of its own.
 */
#pragma once

#include "warloom/construction/contracts/IBuildingPlacementTask.h"
#include "warloom/construction/production/FactionEntityCreationTask.h"
#include "warloom/entities/contracts/IBuilding.h"

namespace Warloom {

/// The task entry of one building template: what the placement service places and has paid for.
class BuildingCreationTask final : public FactionEntityCreationTask<IBuilding>,
                                   public virtual IBuildingPlacementTask {
public:
    // Adds no fields: what content can set on this task comes from the base.
    static void Describe(Engine::Class<BuildingCreationTask>& type) {
        type.Base<FactionEntityCreationTask>();
    }

    // The qualified name matters here and in the methods below: an unqualified call would find
    // this override again and recurse without end.
    IBuilding* TargetObject() const override { return FactionEntityCreationTask::TargetObject(); }
    /// -1 without an entity.
    int FactionID() const override { return GetEntity() ? GetEntity()->FactionID() : -1; }
    const std::vector<ResourceInput>& RequiredResources() const override {
        return FactionEntityCreationTask::RequiredResources();
    }
    const std::vector<FactionEntityRequirement>& FactionEntityRequirements() const override {
        return FactionEntityCreationTask::FactionEntityRequirements();
    }

    // The steps of a placement's life reach the base through these five overrides.
    ErrorMessage CanStart() override { return FactionEntityCreationTask::CanStart(); }
    ErrorMessage CanComplete() override { return FactionEntityCreationTask::CanComplete(); }
    void OnStart() override { FactionEntityCreationTask::OnStart(); }
    void OnComplete() override { FactionEntityCreationTask::OnComplete(); }
    void OnCancel() override { FactionEntityCreationTask::OnCancel(); }
};

} // namespace Warloom
