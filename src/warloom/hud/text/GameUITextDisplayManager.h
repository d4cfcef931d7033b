#pragma once

#include "warloom/hud/contracts/IGameUITextDisplayManager.h"

namespace Warloom {

struct FactionEntityRequirement;
struct ResourceTypeValue;

/// The English texts of a match. Composite texts are built through the other operations, so a subclass that
/// replaces one piece changes every text that holds it.
class GameUITextDisplayManager : public virtual IGameUITextDisplayManager {
public:
    static void Describe(Engine::Class<GameUITextDisplayManager>& type);

    void Init(IGameManager& manager) override;

    bool UnitCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                         std::string& text) const override;
    bool UpgradeTaskTooltipToString(const IUpgradeTask* task, std::string& text) const override;
    bool BuildingCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                             std::string& text) const override;
    bool EntityComponentTaskTooltipInputToText(const IEntityComponentTaskInput* task, const IEntity* target,
                                               std::string& text) const override;
    bool EntityComponentTaskTooltipToText(const EntityComponentTaskUIData& data,
                                          std::string& text) const override;
    bool EntityComponentTaskTitleToString(const IEntityComponentTaskInput* task,
                                          std::string& text) const override;

    bool EntityDescriptionToText(const IEntity* entity, std::string& text) const override;
    bool EntityNameToText(const IEntity* entity, std::string& text) const override;
    /// Each amount is green or red, by whether the local player has that many.
    virtual bool FactionEntityRequirementsToString(std::span<const FactionEntityRequirement> requirements,
                                                   std::string& text) const;

    /// The amount, or the capacity when the amount is 0.
    virtual bool ResourceTypeValueToString(const ResourceTypeValue& value, std::string& text) const;
    bool ResourceInputToString(std::span<const ResourceInput> inputs, std::string& text) const override;
    bool ResourceTooltipToString(const ResourceTypeInfo* resourceType, std::string& text) const override;
    bool FactionResourceHandlerToString(const IFactionResourceHandler* handler,
                                        std::string& text) const override;

    bool PlayerErrorMessageToString(const PlayerErrorMessageWrapper& msgWrapper,
                                    std::string& text) const override;
    bool FactionSlotDefeatToText(const IFactionSlot* slot, std::string& text) const override;
    bool FactionSlotToStatsText(const IFactionSlot* slot, std::string& text) const override;
    bool SelectionGroupToTooltip(const std::string& defaultTooltip, std::string& text) const override;

private:
    /// Between the entries of a cost or requirement line. Deliberately without a blank after it by default;
    /// a HUD that shows the line to players sets one that reads as a list.
    std::string separator = " -";
    IGameManager* gameMgr = nullptr;
    IResourceManager* resourceMgr = nullptr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
