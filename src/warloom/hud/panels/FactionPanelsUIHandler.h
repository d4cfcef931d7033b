/*
 * Pairs two faction panels with the tasks they show. A handler owns a task list, listens to the
 * game's state and pushes a fresh attribute struct into a task through Reload; the task draws from
 * the attributes it was last given. The entity count handler assigns buttons to codes as needed,
 * while the stats handler keeps a fixed line for each faction ID.
 */
#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"
#include "warloom/selection/tasks/BaseTaskUI.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Warloom {

class IFactionManager;
class IFactionResourceHandler;
class IGameUITextDisplayManager;
class IInputManager;
class IResourceManager;
struct ResourceUpdateEventArgs;
template <class T> struct EntityEventArgs;

// What one button shows, and the code by which a click finds the entities to select.
struct FactionEntityCountUIAttributes {
    std::string code;
    Engine::Sprite icon;
    int amount = 0;
};

/// How many entities of one code the local faction owns. A click selects all of them.
class FactionEntityCountTaskUI final : public BaseTaskUI<FactionEntityCountUIAttributes> {
public:
    static void Describe(Engine::Class<FactionEntityCountTaskUI>& type);

private:
    [[nodiscard]] Engine::Sprite Icon() const override { return Attributes().icon; }
    [[nodiscard]] Color IconColor() const override { return Color(1, 1, 1, 1); }
    [[nodiscard]] bool IsTooltipEnabled() const override { return false; }
    [[nodiscard]] std::string TooltipDescription() const override { return {}; }
    // A button whose code is released is only disabled and kept for reuse, so it has to vanish in
    // the meantime.
    [[nodiscard]] bool HideButtonOnDisable() const override { return true; }

    void OnInit() override;
    void OnDisabled() override;
    void OnReload() override;
    void OnClick() override;

    Ref<Engine::Text> label;
};

/// A button for each code that the local faction owns entities of.
class FactionEntityCountUIHandler final : public BaseTaskPanelUIHandler<FactionEntityCountUIAttributes> {
public:
    static void Describe(Engine::Class<FactionEntityCountUIHandler>& type);

    // Brings the button of the entity's whole code in line with the amount owned, which can also
    // mean hiding it.
    void Show(IFactionEntity& entity);
    void Hide();
    // Does nothing for a code that holds no button.
    void Hide(const std::string& code);

private:
    void OnInit() override;
    void OnDestroy() override;
    /// A free button that no code holds.
    ITaskUI<FactionEntityCountUIAttributes>& Add(const std::string& code);
    void HandleLocalFactionEntityAdded(IFactionManager& /*manager*/,
                                       const EntityEventArgs<IFactionEntity>& args) {
        ShowEventEntity(args);
    }
    // A removal refreshes the button: going from 3 to 2 shows 2, and only 0 hides it.
    void HandleLocalFactionEntityRemoved(IFactionManager& /*manager*/,
                                         const EntityEventArgs<IFactionEntity>& args) {
        ShowEventEntity(args);
    }
    void ShowEventEntity(const EntityEventArgs<IFactionEntity>& args);

    // An entity that this picker refuses neither creates nor updates a button.
    FactionEntityTargetPicker targetPicker;
    Ref<SceneObject> panel;

    TaskList tasks;
    // The button that each code holds. Two codes must not share one, which Add ensures by
    // searching the values.
    OrderedMap<std::string, Ref<ITaskUI<FactionEntityCountUIAttributes>>> codeToTask;
    IInputManager* inputMgr = nullptr;
    // Null until the checks of OnInit have passed.
    Ref<IFactionManager> localFactionMgr;
};

// The text arrives fully joined from UpdateStats; the task adds the colour and the strike.
struct FactionSlotStatsUIAttributes {
    int factionID = 0;
    std::string text;
    FactionSlotState state = FactionSlotState::inactive;
    Color color{};
};

/// The text line of one faction slot, struck through once the slot is eliminated.
class FactionSlotStatsTaskUI final : public BaseBareTaskUI<FactionSlotStatsUIAttributes> {
public:
    static void Describe(Engine::Class<FactionSlotStatsTaskUI>& type);

private:
    void OnBareInit() override;
    void OnBareDisabled() override;
    void OnBareReload() override;

    Ref<Engine::Text> label;
};

/// One line for each faction slot: its name, chosen resource amounts and colour.
class FactionSlotStatsUIHandler final : public BaseTaskPanelUIHandler<FactionSlotStatsUIAttributes> {
public:
    static void Describe(Engine::Class<FactionSlotStatsUIHandler>& type);

    // Renews one cached amount without touching the line, so UpdateStats has to follow for it to
    // be seen. Types that are not displayed are ignored.
    void UpdateResourceCount(int factionID, const ResourceTypeInfo* resourceType);
    void UpdateStats(int factionID);

private:
    void OnInit() override;
    void OnDestroy() override;
    [[nodiscard]] IFactionResourceHandler* HandlerOf(int factionID,
                                                     const ResourceTypeInfo* resourceType) const;
    // A state change leaves the amounts alone, so the cached texts are reused.
    void HandleFactionStateUpdated(IFactionSlot& slot) { UpdateStats(slot.ID()); }
    void HandleResourceAmountUpdated(IFactionResourceHandler& handler, const ResourceUpdateEventArgs& args);

    Ref<SceneObject> panel;
    // Changes of its amount rebuild the line, but the amount appears there only if the type is
    // displayed as well.
    Ref<ResourceTypeInfo> orderResourceType;
    // Their order is the order of the amounts in the line. Null entries and types the map does not
    // define are erased in OnInit.
    std::vector<Ref<ResourceTypeInfo>> displayResourceTypes;

    std::vector<OrderedMap<const ResourceTypeInfo*, std::string>> displayResourceCounts; ///< By faction ID.
    TaskList tasks;                                                                      ///< By faction ID.
    IResourceManager* resourceMgr = nullptr;
    const IGameUITextDisplayManager* texts = nullptr;
    // The handlers subscribed to in OnInit, kept for unsubscribing.
    std::vector<Ref<IFactionResourceHandler>> watchedHandlers;
};

} // namespace Warloom
