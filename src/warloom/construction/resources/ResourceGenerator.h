#pragma once

#include "warloom/construction/contracts/IResourceGenerator.h"
#include "warloom/construction/resources/ModifiableResourceTypeValue.h"
#include "warloom/entities/components/EntityComponentBase.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

class EntityComponentTaskUIAsset;

/// Builds up a stock of its own every period, and hands it to its faction once it has reached a threshold:
/// by itself, or when the player presses its button.
class ResourceGenerator final : public EntityComponentBase, public virtual IResourceGenerator {
public:
    enum class ActionType : std::uint8_t { generateResources, collectResources };

    static void Describe(Engine::Class<ResourceGenerator>& type);

    IFactionEntity* GetFactionEntity() const override;
    const std::vector<ResourceInput>& Resources() const override { return resources; }

    ErrorMessage GeneratePeriodResourcesAction(bool playerCommand) {
        return Launch(ActionType::generateResources, playerCommand);
    }
    ErrorMessage CollectResourcesAction(bool playerCommand) {
        return Launch(ActionType::collectResources, playerCommand);
    }
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;
    /// What the replaced generator had built up is collected, not lost.
    void HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) override;

private:
    void OnInit() override;
    void OnFrame() override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    ErrorMessage Launch(ActionType action, bool playerCommand);
    ErrorMessage Generate();
    [[nodiscard]] bool ReachesThreshold(std::size_t index) const;
    void Collect(bool playerCommand);
    void ReportRest(const ResourceTypeInfo& type, int rest);

    float period = 1; ///< Seconds of match time.
    std::vector<ResourceInput> resources;
    std::vector<ResourceInput> requiredResources;   ///< What each step costs.
    std::vector<ResourceInput> collectionThreshold; ///< A type that it does not list holds nothing back.
    bool stopGeneratingOnThresholdMet = false;
    bool autoCollect = false;
    AudioClipFetcher collectionAudio;
    Ref<EntityComponentTaskUIAsset> collectionTaskUI;
    CallbackList<> onThresholdMet;
    CallbackList<> onCollected;
    CallbackList<> onRequirementMissing;

    std::vector<ModifiableResourceTypeValue> generated; ///< One for each of `resources`.
    TimeModifiedTimer timer;
    bool isThresholdMet = false;
    bool hasShownLimitCapacityError = false;
    IResourceManager* resourceMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
