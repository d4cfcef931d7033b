/*
 * Backs the lobby's choices: faction colours by index, and three dropdown menus for the defeat
 * condition, the time modifier and the initial resources. Each dropdown selector files its
 * options' values under their position in the list and gives the menu the names in the same order,
 * so a menu index is also the key of its value. A change in a menu is passed to the lobby UI
 * without the value. Init needs the lobby's services to be registered, since it fetches the logger
 * and the UI from there.
 */
#include "warloom/lobby/LobbySelectors.h"

#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/lobby/contracts/ILobbyManager.h"
#include "warloom/match/helpers/Lists.h"

#include <set>

namespace Warloom {

namespace {

// Keeps the order and any repeated names, as a name's position has to match the id of its value.
template <class Option> std::vector<std::string> NamesOf(const std::vector<Option>& options) {
    std::vector<std::string> names;
    names.reserve(options.size());
    for (const Option& option : options) {
        names.push_back(option.name);
    }
    return names;
}

/// Each entry names a type of its own.
bool HasDistinctTypes(const std::vector<ResourceTypeInput>& resources) {
    std::set<const ResourceTypeInfo*> types;
    for (const ResourceTypeInput& input : resources) {
        // Null types stay out of the set, which leaves it smaller than the list, so one comparison
        // catches both faults.
        if (input.type) {
            types.insert(input.type.Get());
        }
    }
    // Wood, gold, wood gives 2 against 3 and fails, as does gold with a null, 1 against 2. An
    // empty list passes, 0 against 0.
    return types.size() == resources.size();
}

} // namespace

// --- ColorSelector

void ColorSelector::Describe(Engine::Class<ColorSelector>& type) {
    type.Field("defaultColor", &ColorSelector::defaultColor);
    type.Field("allowed", &ColorSelector::allowed);
}

void ColorSelector::Init(ILobbyManagerBase& lobbyMgr) const {
    // An empty list is only worth a warning, because Get then answers the default colour for any
    // index.
    if (allowed.empty()) {
        if (auto* logger = lobbyMgr.GetService<ILobbyLoggingService>()) {
            logger->LogWarning(
                "[ColorSelector] The 'Allowed' colors array has not been populated, the 'Default "
                "Color' will be used for all faction slot colors.",
                &lobbyMgr);
        }
    }
}

Color ColorSelector::Get(int index) const {
    return WarloomHelper::IsValidIndex(index, allowed) ? allowed[index] : defaultColor;
}

int ColorSelector::GetNextIndex(int index) const {
    return WarloomHelper::GetNextIndex(index, allowed);
}

int ColorSelector::GetRandomIndex() const {
    return Engine::Random::Range(0, static_cast<int>(allowed.size()));
}

// --- DropdownSelector

template <class T>
void DropdownSelector<T>::Init(std::vector<std::string> names, ILobbyManagerBase& lobbyMgr,
                               std::string_view className) {
    optionNames = std::move(names);
    logger = lobbyMgr.GetService<ILobbyLoggingService>();
    lobbyUI = lobbyMgr.GetService<ILobbyManagerUI>();
    if (!dropdownMenu) {
        if (logger) {
            logger->LogError(
                Format("[{0}] The drop down menu of the '{1}' hasn't been assigned.", className, name),
                &lobbyMgr);
        }
        return;
    }
    // Drops the handlers held in the lobby's name, so a repeated Init does not report each change
    // twice.
    dropdownMenu->ValueChanged.UnsubscribeAll(&lobbyMgr);
    // Subscribed in the lobby's name, but the handler captures this selector, which must therefore
    // stay at its address while the menu can raise the event.
    dropdownMenu->ValueChanged.Subscribe(&lobbyMgr, [this](int) { HandleValueChanged(); });
    dropdownMenu->SetOptions(optionNames);
}

template <class T>
template <class Option>
void DropdownSelector<T>::Init(const std::vector<Option>& options, T Option::*value,
                               ILobbyManagerBase& lobbyMgr, std::string_view className) {
    // Cleared first, so that a shorter list of options leaves no old ids behind.
    elementsDic.clear();
    for (int id = 0; id < std::ssize(options); ++id) {
        // The member pointer says which field of an option is its value, so one loop serves
        // options of different types.
        elementsDic[id] = options[id].*value;
    }
    Init(NamesOf(options), lobbyMgr, className);
}

template <class T> void DropdownSelector<T>::HandleValueChanged() {
    // The UI is optional here: without one the change goes unreported.
    if (lobbyUI) {
        lobbyUI->OnLobbyGameDataUIUpdated();
    }
}

// The template's members are defined in this source file, so a selector with another type of value
// needs a line here.
template class DropdownSelector<DefeatConditionType>;
template class DropdownSelector<float>;
template class DropdownSelector<std::vector<ResourceTypeInput>>;

// --- The three selectors

void DefeatConditionOption::Describe(Engine::Class<DefeatConditionOption>& type) {
    type.Field("name", &DefeatConditionOption::name);
    type.Field("condition", &DefeatConditionOption::condition);
}

void ResourcesOption::Describe(Engine::Class<ResourcesOption>& type) {
    type.Field("name", &ResourcesOption::name);
    type.Field("resources", &ResourcesOption::resources);
}

void DefeatConditionDropdownSelector::Describe(Engine::Class<DefeatConditionDropdownSelector>& type) {
    type.Field("dropdownMenu", &DefeatConditionDropdownSelector::dropdownMenu);
    type.Field("options", &DefeatConditionDropdownSelector::options);
}

void DefeatConditionDropdownSelector::Init(ILobbyManagerBase& lobbyMgr) {
    // The base has to be named, as this class's own Init hides the base's overloads.
    DropdownSelector::Init(options, &DefeatConditionOption::condition, lobbyMgr,
                           Engine::TypeName(typeid(*this)));
}

void TimeModifierDropdownSelector::Describe(Engine::Class<TimeModifierDropdownSelector>& type) {
    type.Field("dropdownMenu", &TimeModifierDropdownSelector::dropdownMenu);
    type.Field("options", &TimeModifierDropdownSelector::options);
}

void TimeModifierDropdownSelector::Init(ILobbyManagerBase& lobbyMgr) {
    DropdownSelector::Init(options, &TimeModifierOption::modifier, lobbyMgr, Engine::TypeName(typeid(*this)));
}

void ResourceInputDropdownSelector::Describe(Engine::Class<ResourceInputDropdownSelector>& type) {
    type.Field("dropdownMenu", &ResourceInputDropdownSelector::dropdownMenu);
    type.Field("options", &ResourceInputDropdownSelector::options);
}

void ResourceInputDropdownSelector::Init(ILobbyManagerBase& lobbyMgr) {
    // Fills the values itself rather than through the overload that takes a member pointer,
    // because each option's resources are checked before they are stored.
    elementsDic.clear();
    for (int id = 0; id < std::ssize(options); ++id) {
        if (!HasDistinctTypes(options[id].resources)) {
            if (auto* logger = lobbyMgr.GetService<ILobbyLoggingService>()) {
                logger->LogError(Format("[InitialResourceSelector - {0}] Initial resource types either have "
                                        "invalid or duplicate elements assigned!",
                                        options[id].name),
                                 &lobbyMgr);
            }
            // One bad option ends the whole set-up: if the second of three fails, only id 0 is
            // stored and the menu gets neither names nor handler.
            return;
        }
        elementsDic[id] = options[id].resources;
    }
    // Goes to the overload that takes just names, which leaves the values stored above untouched.
    DropdownSelector::Init(NamesOf(options), lobbyMgr, Engine::TypeName(typeid(*this)));
}

} // namespace Warloom
