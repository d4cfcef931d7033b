/*
 * Turns game objects and task data into the texts the HUD displays. The public methods share one
 * convention: the text goes into the out parameter, and the returned bool tells whether there is
 * something to show. Task tooltips are put together in EntityComponentTaskTooltipInputToText,
 * which calls the smaller methods and skips the parts that return false. Init has to run before
 * the resource and requirement methods, since they use the managers unchecked.
 */
#include "warloom/hud/text/GameUITextDisplayManager.h"

#include "engine/content/Class.h"

#include "engine/ui/text/Translation.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUpgrade.h"
#include "warloom/construction/contracts/IUpgradeTask.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/text/ErrorMessageTexts.h"
#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

namespace Warloom {

namespace {

// Takes the value by copy and moves it on, so that a finished temporary reaches the caller's
// string without another copy.
bool Answer(std::string& text, std::string value) {
    text = std::move(value);
    return true;
}

// Clears the text so a caller that reuses one string does not keep the words of an earlier call.
bool Refuse(std::string& text) {
    text.clear();
    return false;
}

// Colours the amount but not the name: green if the requirement is met, red if not.
std::string Requirement(std::string_view name, std::string_view amount, bool isMet) {
    return Format("<b>{0}</b>: <color={1}>{2}</color>", name, isMet ? "green" : "red", amount);
}

/// The T on the template of what a task makes.
template <class T> const T* TargetOf(const IEntityComponentTaskInput* task) {
    // Null passes through every step: a missing task, a task without an object and an object
    // without a T all give null, which callers treat as having no target.
    const SceneObject* object = Engine::Exists(task) ? task->Object() : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

void GameUITextDisplayManager::Describe(Engine::Class<GameUITextDisplayManager>& type) {
    type.Base<Engine::Component>();
    // Put between resource entries and between faction entity requirements, so one setting in
    // content shapes both lists.
    type.Field("separator", &GameUITextDisplayManager::separator);
}

void GameUITextDisplayManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    resourceMgr = manager.GetService<IResourceManager>();
    logger = manager.GetService<IGameLoggingService>();
}

bool GameUITextDisplayManager::UnitCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                                               std::string& text) const {
    return EntityComponentTaskTooltipInputToText(task, TargetOf<IEntity>(task), text);
}

bool GameUITextDisplayManager::BuildingCreationTaskTooltipToString(const IEntityComponentTaskInput* task,
                                                                   std::string& text) const {
    return EntityComponentTaskTooltipInputToText(task, TargetOf<IEntity>(task), text);
}

bool GameUITextDisplayManager::UpgradeTaskTooltipToString(const IUpgradeTask* task, std::string& text) const {
    const auto* upgrade = TargetOf<IUpgrade>(task);
    // An upgrade applies either to an entity or to a component of one, and UpgradeIndex picks the
    // target within it.
    if (const auto* ofEntity = As<IEntityUpgrade>(upgrade)) {
        return EntityComponentTaskTooltipInputToText(task, ofEntity->UpgradeTarget(task->UpgradeIndex()),
                                                     text);
    }
    if (const auto* ofComponent = As<IEntityComponentUpgrade>(upgrade)) {
        const IEntityComponent* target = ofComponent->UpgradeTarget(task->UpgradeIndex());
        // A component has no description of its own here, so the tooltip uses that of the entity
        // it belongs to. Without a target the description is left out and the rest is still built.
        return EntityComponentTaskTooltipInputToText(task, target ? target->GetEntity() : nullptr, text);
    }
    // Logs only when an upgrade exists but is of neither kind; a task without an upgrade is
    // refused silently.
    if (upgrade) {
        logger->LogError("[GameUITextDisplayManager] Unable to determine the upgrade type!",
                         upgrade->SourceEntity());
    }
    return Refuse(text);
}

bool GameUITextDisplayManager::EntityComponentTaskTooltipInputToText(const IEntityComponentTaskInput* task,
                                                                     const IEntity* target,
                                                                     std::string& text) const {
    if (!Engine::Exists(task)) {
        return Refuse(text);
    }
    std::string tooltip;
    // Reused for the parts below; each call overwrites it, and it is read only after a call
    // returned true.
    std::string piece;
    if (EntityComponentTaskTooltipToText(task->Data(), piece)) {
        tooltip += piece + "\n\n";
    }
    // A null target makes this return false, which drops the description together with its blank
    // line.
    if (EntityDescriptionToText(target, piece)) {
        tooltip += piece + "\n\n";
    }
    // The two descriptions above end with a blank line, the cost and requirement lists with a
    // single line break.
    if (ResourceInputToString(task->RequiredResources(), piece)) {
        tooltip += piece + "\n";
    }
    if (FactionEntityRequirementsToString(task->FactionEntityRequirements(), piece)) {
        tooltip += piece + "\n";
    }
    // The tooltip is collected locally and written once, so the caller's string never holds a
    // half-built text.
    return Answer(text, std::move(tooltip));
}

bool GameUITextDisplayManager::EntityComponentTaskTooltipToText(const EntityComponentTaskUIData& data,
                                                                std::string& text) const {
    return Answer(text, Engine::Translation::Of(data.description));
}

bool GameUITextDisplayManager::EntityComponentTaskTitleToString(const IEntityComponentTaskInput* task,
                                                                std::string& text) const {
    return Engine::Exists(task) ? Answer(text, Engine::Translation::Of(task->Title())) : Refuse(text);
}

bool GameUITextDisplayManager::EntityDescriptionToText(const IEntity* entity, std::string& text) const {
    return Engine::Exists(entity) ? Answer(text, Engine::Translation::Of(entity->Description()))
                                  : Refuse(text);
}

bool GameUITextDisplayManager::EntityNameToText(const IEntity* entity, std::string& text) const {
    return Engine::Exists(entity) ? Answer(text, Engine::Translation::Of(entity->Name())) : Refuse(text);
}

bool GameUITextDisplayManager::FactionEntityRequirementsToString(
    std::span<const FactionEntityRequirement> requirements, std::string& text) const {
    const IFactionSlot* slot = gameMgr->LocalFactionSlot();
    std::vector<std::string> entries;
    for (const FactionEntityRequirement& requirement : requirements) {
        // Without a local faction slot there is nothing to test against, and every requirement
        // shows as not met.
        const bool isMet =
            slot && WarloomHelper::TestFactionEntityRequirement(requirement, slot->FactionMgr());
        entries.push_back(Requirement(Engine::Translation::Of(requirement.name),
                                      Engine::ToText(requirement.amount), isMet));
    }
    // Joining afterwards puts the separator between entries and not after the last. An empty list
    // returns false, so the tooltip adds no line for it.
    text = Engine::Join(entries, separator);
    return !entries.empty();
}

bool GameUITextDisplayManager::ResourceTypeValueToString(const ResourceTypeValue& value,
                                                         std::string& text) const {
    // Falls back to the capacity when the amount is zero: amount 50 with capacity 10 shows 50,
    // amount 0 with capacity 10 shows 10.
    return Answer(text, Engine::ToText(value.amount != 0 ? value.amount : value.capacity));
}

bool GameUITextDisplayManager::ResourceInputToString(std::span<const ResourceInput> inputs,
                                                     std::string& text) const {
    // Needed because the loop appends; a reused string would otherwise keep its old content in
    // front.
    text.clear();
    for (const ResourceInput& input : inputs) {
        if (!input.type) {
            continue;
        }
        std::string value;
        ResourceTypeValueToString(input.value, value);
        // The colour reflects what the local faction owns at the moment of the call, so the text
        // has to be built anew when resources change.
        text += Requirement(Engine::Translation::Of(input.type->DisplayName()), value,
                            resourceMgr->HasResources(input, gameMgr->LocalFactionSlotID()));
        // Compares addresses and not values, so two equal inputs are still told apart. The loop
        // variable must stay a reference for this to work.
        if (&input != &inputs.back()) {
            text += separator;
        }
    }
    return !inputs.empty();
}

bool GameUITextDisplayManager::ResourceTooltipToString(const ResourceTypeInfo* resourceType,
                                                       std::string& text) const {
    return Engine::Exists(resourceType)
               ? Answer(text, Format("<b>{0}</b>:\n{1}", Engine::Translation::Of(resourceType->DisplayName()),
                                     Engine::Translation::Of(resourceType->Description())))
               : Refuse(text);
}

bool GameUITextDisplayManager::FactionResourceHandlerToString(const IFactionResourceHandler* handler,
                                                              std::string& text) const {
    if (!Engine::Exists(handler)) {
        return Refuse(text);
    }
    const ResourceTypeInfo& type = *handler->Type();
    // A type without a display name gets no label, which avoids a lone colon before the number.
    const std::string label =
        type.DisplayName().empty() ? "" : Engine::Translation::Of(type.DisplayName()) + ": ";
    // The capacity is passed in both cases, but the shorter pattern ignores it. For 50 of 200
    // "Wood" this gives "Wood: 50/200" with a capacity and "Wood: 50" without.
    return Answer(
        text, label + Format(type.HasCapacity() ? "{0}/{1}" : "{0}", handler->Amount(), handler->Capacity()));
}

bool GameUITextDisplayManager::PlayerErrorMessageToString(const PlayerErrorMessageWrapper& msgWrapper,
                                                          std::string& text) const {
    text = PlayerTextOf(msgWrapper);
    // An empty text marks a result the player is not told about, so the caller can skip showing a
    // message.
    return !text.empty();
}

bool GameUITextDisplayManager::FactionSlotDefeatToText(const IFactionSlot* slot, std::string& text) const {
    // Prints the ID as it is stored, so the slot with ID 0 appears as "(ID: 0)".
    return Engine::Exists(slot)
               ? Answer(text, Format(Engine::Translation::Of("Faction '{0}' (ID: {1}) has been defeated!"),
                                     Engine::Translation::Of(slot->Data().name), slot->ID()))
               : Refuse(text);
}

// Deliberately counted from 1, unlike in the defeat text.
bool GameUITextDisplayManager::FactionSlotToStatsText(const IFactionSlot* slot, std::string& text) const {
    // The slot with ID 0 and the name "Red" reads "Red (1)" here.
    return Engine::Exists(slot)
               ? Answer(text, Format("{0} ({1})", Engine::Translation::Of(slot->Data().name), slot->ID() + 1))
               : Refuse(text);
}

bool GameUITextDisplayManager::SelectionGroupToTooltip(const std::string& defaultTooltip,
                                                       std::string& text) const {
    return Answer(text, Engine::Translation::Of(defaultTooltip));
}

} // namespace Warloom
