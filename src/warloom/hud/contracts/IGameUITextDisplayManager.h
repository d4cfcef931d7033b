#pragma once

#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/IGameService.h"

#include <span>

namespace Warloom {

class IEntityComponentTaskInput;
class IFactionResourceHandler;
class IUpgradeTask;
struct EntityComponentTaskUIData;
struct ResourceInput;

/// Puts together every text that a match shows. Each operation answers true and fills `text`, or, when its
/// subject is absent or has nothing to say, answers false and empties it.
class IGameUITextDisplayManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(IGameUITextDisplayManager);
    }

    virtual bool UnitCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                                 std::string& text) const = 0;
    virtual bool UpgradeTaskTooltipToString(const IUpgradeTask* task, std::string& text) const = 0;
    virtual bool BuildingCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                                     std::string& text) const = 0;
    /// The descriptions of the task and of its target, if any, then what it costs and what it requires.
    virtual bool EntityComponentTaskTooltipInputToText(const IEntityComponentTaskInput* task,
                                                       const IEntity* target, std::string& text) const = 0;
    virtual bool EntityComponentTaskTooltipToText(const EntityComponentTaskUIData& data,
                                                  std::string& text) const = 0;
    virtual bool EntityComponentTaskTitleToString(const IEntityComponentTaskInput* task,
                                                  std::string& text) const = 0;

    virtual bool EntityDescriptionToText(const IEntity* entity, std::string& text) const = 0;
    virtual bool EntityNameToText(const IEntity* entity, std::string& text) const = 0;

    /// Each amount is green or red, by whether the local player can pay it.
    virtual bool ResourceInputToString(std::span<const ResourceInput> inputs, std::string& text) const = 0;
    virtual bool ResourceTooltipToString(const ResourceTypeInfo* resourceType, std::string& text) const = 0;
    virtual bool FactionResourceHandlerToString(const IFactionResourceHandler* handler,
                                                std::string& text) const = 0;

    virtual bool PlayerErrorMessageToString(const PlayerErrorMessageWrapper& msgWrapper,
                                            std::string& text) const = 0;
    virtual bool FactionSlotDefeatToText(const IFactionSlot* slot, std::string& text) const = 0;
    virtual bool FactionSlotToStatsText(const IFactionSlot* slot, std::string& text) const = 0;
    virtual bool SelectionGroupToTooltip(const std::string& defaultTooltip, std::string& text) const = 0;
};

} // namespace Warloom
