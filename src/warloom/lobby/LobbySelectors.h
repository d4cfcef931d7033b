#pragma once

#include "engine/ui/Dropdown.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

class ILobbyManagerBase;
class ILobbyManagerUI;
class ILoggingService;

/// The colours that the lobby's slots cycle through.
struct ColorSelector {
    static void Describe(Engine::Class<ColorSelector>& type);

    void Init(ILobbyManagerBase& lobbyMgr) const;
    /// `defaultColor` for an index that has none.
    [[nodiscard]] Color Get(int index) const;
    /// The one after, and the first after the last.
    [[nodiscard]] int GetNextIndex(int index) const;
    [[nodiscard]] int GetRandomIndex() const;

    Color defaultColor = Color::White;
    std::vector<Color> allowed;
};

/// A lobby menu of match settings. Option i of the menu stands for the value stored under id i; a change of
/// it goes to the lobby's window, which hands the window's choices to the lobby.
template <class T> class DropdownSelector {
public:
    DropdownSelector(T defaultValue, std::string name) : name(std::move(name)), defaultValue(defaultValue) {}

    [[nodiscard]] bool Interactable() const { return dropdownMenu && dropdownMenu->IsInteractable(); }
    void SetInteractable(bool interactable) {
        if (dropdownMenu) {
            dropdownMenu->SetInteractable(interactable);
        }
    }
    [[nodiscard]] int CurrentOptionID() const { return dropdownMenu ? dropdownMenu->Value() : 0; }
    [[nodiscard]] int CurrentValueIndex() const { return CurrentOptionID(); }
    [[nodiscard]] T CurrentValue() const { return GetValue(CurrentOptionID()); }
    [[nodiscard]] T GetValue(int id) const {
        const auto stored = elementsDic.find(id);
        return stored == elementsDic.end() ? defaultValue : stored->second;
    }
    /// Notifies the menu's listeners.
    void SetOption(int id) {
        if (dropdownMenu) {
            dropdownMenu->SetValue(id);
        }
    }
    [[nodiscard]] const std::vector<std::string>& OptionNames() const { return optionNames; }

protected:
    /// `className` is the subclass's, for the log.
    void Init(std::vector<std::string> names, ILobbyManagerBase& lobbyMgr, std::string_view className);
    /// Option i of the menu is named by `options[i].name` and stands for its `value`.
    template <class Option>
    void Init(const std::vector<Option>& options, T Option::*value, ILobbyManagerBase& lobbyMgr,
              std::string_view className);

    std::map<int, T> elementsDic;
    Ref<Engine::Dropdown> dropdownMenu;

private:
    void HandleValueChanged();

    std::vector<std::string> optionNames;
    Ref<ILoggingService> logger;
    Ref<ILobbyManagerUI> lobbyUI;
    std::string name;
    T defaultValue;
};

struct DefeatConditionOption {
    static void Describe(Engine::Class<DefeatConditionOption>& type);

    std::string name;
    DefeatConditionType condition = DefeatConditionType::eliminateMain;
};

struct ResourcesOption {
    static void Describe(Engine::Class<ResourcesOption>& type);

    std::string name;
    std::vector<ResourceTypeInput> resources;
};

class DefeatConditionDropdownSelector final : public DropdownSelector<DefeatConditionType> {
public:
    static void Describe(Engine::Class<DefeatConditionDropdownSelector>& type);

    DefeatConditionDropdownSelector()
        : DropdownSelector(DefeatConditionType::eliminateMain, "Defeat Condition") {}
    void Init(ILobbyManagerBase& lobbyMgr);

private:
    std::vector<DefeatConditionOption> options;
};

class TimeModifierDropdownSelector final : public DropdownSelector<float> {
public:
    static void Describe(Engine::Class<TimeModifierDropdownSelector>& type);

    TimeModifierDropdownSelector() : DropdownSelector(1.0F, "Time Modifier") {}
    void Init(ILobbyManagerBase& lobbyMgr);

    [[nodiscard]] const std::vector<TimeModifierOption>& Options() const { return options; }

private:
    std::vector<TimeModifierOption> options;
};

class ResourceInputDropdownSelector final : public DropdownSelector<std::vector<ResourceTypeInput>> {
public:
    static void Describe(Engine::Class<ResourceInputDropdownSelector>& type);

    ResourceInputDropdownSelector() : DropdownSelector({}, "Resources") {}
    void Init(ILobbyManagerBase& lobbyMgr);

private:
    std::vector<ResourcesOption> options;
};

} // namespace Warloom
