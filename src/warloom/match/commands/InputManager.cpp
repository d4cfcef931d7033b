/*
 * Checks outgoing commands, fills in the numbers that name their entities, and passes them on to
 * be launched. The SendInput overloads ask for authority and then call Deliver, which launches at
 * once without a builder, uses the builder's relay when it is ready, or queues until then. Relayed
 * commands come back through LaunchInput, which hands them to the launcher or to the custom hook.
 * Init must run before commands are sent, and templates exist only once the game starts running.
 */
#include "warloom/match/commands/InputManager.h"

#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/contracts/IInputAdder.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

// The numbers must match the order of the enumerators, since the result is cast directly: 0 is
// `automatic`, 1 `manual`, 2 `codeCategoryPicker`.
void ReadValue(FetchSpawnableTemplatesType& value, const Engine::ContentNode& node,
               Engine::ContentReader& reader) {
    // Spelled out, since no enumerator can be called "auto".
    value = static_cast<FetchSpawnableTemplatesType>(
        reader.ReadEnum(node, {{0, "auto"}, {1, "manual"}, {2, "codeCategoryPicker"}}));
}

void InputManager::Describe(Engine::Class<InputManager>& type) {
    type.Base<Component>();
    type.Field("fetchSpawnableTemplatesType", &InputManager::fetchSpawnableTemplatesType);
    type.Field("manualSpawnableTemplates", &InputManager::manualSpawnableTemplates);
    type.Field("spawnableTemplatesTargetPicker", &InputManager::spawnableTemplatesTargetPicker);
}

void InputManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    launcher.Init(manager, *this);
    // Only a builder whose relay is still missing needs the event; a ready one is asked directly
    // in Deliver.
    if (IGameBuilder* builder = manager.CurrBuilder(); builder && !builder->IsInputAdderReady()) {
        builder->InputAdderReady.Subscribe(this, &InputManager::HandleInputAdderReady);
    }
    manager.GameStartRunning.Subscribe(this, &InputManager::HandleGameStartRunning);
}

// --- Entities and templates

void InputManager::HandleGameStartRunning() {
    // Templates come before the starting entities: until Prepare has run, no code has an index,
    // and a command to create from a template would be refused as invalid.
    templates.Prepare(GatherTemplates(), *gameMgr);
    for (IFactionSlot* slot : gameMgr->FactionSlots()) {
        slot->InitDefaultFactionEntities();
    }
}

// The order of the result decides the index of each template, and commands carry that index.
// Instances that exchange commands therefore need the same candidates in the same order.
std::vector<IEntity*> InputManager::GatherTemplates() const {
    // Both `automatic` and `codeCategoryPicker` start from the folder; only the second filters it
    // further down.
    const std::vector<SceneObject*> candidates =
        fetchSpawnableTemplatesType == FetchSpawnableTemplatesType::manual
            ? std::vector<SceneObject*>(manualSpawnableTemplates.begin(), manualSpawnableTemplates.end())
            : Engine::Content::Current().Templates("Prefabs");
    const bool mustBePicked = fetchSpawnableTemplatesType == FetchSpawnableTemplatesType::codeCategoryPicker;

    std::vector<IEntity*> entities;
    for (const SceneObject* candidate : candidates) {
        IEntity* entity = candidate ? candidate->GetComponent<IEntity>() : nullptr;
        // Null list entries and objects without an IEntity are skipped silently.
        if (entity && (!mustBePicked || spawnableTemplatesTargetPicker.IsValidTarget(entity))) {
            entities.push_back(entity);
        }
    }
    return entities;
}

int InputManager::RegisterEntity(IEntity* entity, const InitEntityParameters& initParams) {
    return keys.Register(entity, initParams);
}

bool InputManager::TryGetEntityInstanceWithKey(int key, IEntity*& entity) const {
    // `entity` is overwritten in either case, so it is null whenever the result is false.
    entity = keys.Find(key);
    return entity != nullptr;
}

bool InputManager::TryGetEntityTemplateWithCode(std::string_view code, IEntity*& entity) const {
    // An unknown code gives index -1, for which At returns null.
    entity = templates.At(templates.IndexOf(code));
    return entity != nullptr;
}

// --- Sending

template <class Source>
ErrorMessage InputManager::CanSend(const CommandInput& input, const Source& source,
                                   bool masterInstanceOnly) const {
    using namespace WarloomHelper;
    // The source is checked first, because the faction tests below and the callers read from it.
    if (!IsValid(source)) {
        LogError("[InputManager] Can not process input without a valid source!", this);
        return ErrorMessage::invalid;
    }
    // Commands that are master-only or not from a player need the master instance. A player
    // command may come from the instance whose local player owns the source, or from the master on
    // behalf of an NPC faction. An order for another human player's unit thus ends in
    // `noAuthority`.
    const bool hasAuthority =
        masterInstanceOnly || !input.playerCommand
            ? IsMasterInstance()
            : IsLocalPlayerFaction(source) || (IsNPCFaction(source) && IsMasterInstance());
    return hasAuthority ? ErrorMessage::none : ErrorMessage::noAuthority;
}

ErrorMessage InputManager::SendInput(CommandInput input, IEntity* source, IEntity* target,
                                     bool masterInstanceOnly) {
    if (const ErrorMessage refusal = CanSend(input, source, masterInstanceOnly);
        refusal != ErrorMessage::none) {
        return refusal;
    }
    // A template is named by its index and a living entity by its key, so `isSourceTemplate` must
    // be set correctly before the call.
    input.sourceID = input.isSourceTemplate ? templates.IndexOf(source->Code()) : source->Key();
    // Stops here because -1 names no template, and a relay would only carry a command that cannot
    // be launched.
    if (input.isSourceTemplate && input.sourceID < 0) {
        WarloomHelper::LogError(
            Format("[InputManager] Attempting to launch command with entity prefab of code '{0}' as source "
                   "while the entity prefab is not within a path that ends with '**/Resources/Prefabs' or "
                   "not added manually to the inspector of this component!",
                   source->Code()),
            this);
        return ErrorMessage::invalid;
    }
    input.targetID = WarloomHelper::GetKey(target);
    return Deliver(std::move(input));
}

ErrorMessage InputManager::SendInput(CommandInput input, const std::vector<Ref<IEntity>>& source,
                                     IEntity* target, bool masterInstanceOnly) {
    if (const ErrorMessage refusal = CanSend(input, source, masterInstanceOnly);
        refusal != ErrorMessage::none) {
        return refusal;
    }
    // The group travels in `code`, replacing whatever the caller put there; `sourceID` is left as
    // it came.
    input.code = EntityKeys::ToKeyString(source);
    input.targetID = WarloomHelper::GetKey(target);
    return Deliver(std::move(input));
}

// With no source whose faction could give authority, only the master instance may send this form.
ErrorMessage InputManager::SendInput(CommandInput input) {
    return WarloomHelper::IsMasterInstance() ? Deliver(std::move(input)) : ErrorMessage::noAuthority;
}

// Returns `none` as soon as the command is launched, relayed or queued, so that value means
// accepted, not carried out. A command refused as `inactive` or `gameFrozen` is dropped, not kept
// for later.
ErrorMessage InputManager::Deliver(CommandInput&& input) {
    if (!gameMgr) {
        return ErrorMessage::inactive;
    }
    if (gameMgr->State() == GameStateType::frozen) {
        return ErrorMessage::gameFrozen;
    }
    // No builder means no relay to go through, so the command runs within this call.
    if (const IGameBuilder* builder = gameMgr->CurrBuilder(); !builder) {
        LaunchInput(input);
    } else if (builder->IsInputAdderReady()) {
        builder->InputAdder()->AddInput(input);
    } else {
        // HandleInputAdderReady sends these on in the order in which they were queued.
        awaitingInputAdderInputs.push_back(std::move(input));
    }
    return ErrorMessage::none;
}

void InputManager::HandleInputAdderReady(IGameBuilder& builder) {
    builder.InputAdderReady.Unsubscribe(this, &InputManager::HandleInputAdderReady);
    // The queue is emptied before relaying, so a command sent in the meantime cannot change the
    // list being read.
    const std::vector<CommandInput> waiting = std::exchange(awaitingInputAdderInputs, {});
    if (!waiting.empty()) {
        WarloomHelper::Log(Format("[InputManager] 'IInputAdder' instance is now ready to relay inputs. "
                                  "Relayed {0} late cached inputs...",
                                  waiting.size()),
                           this, LoggingType::info);
        builder.InputAdder()->AddInput(waiting);
    }
}

// --- Launching

void InputManager::LaunchInput(const CommandInput& input) {
    // Custom commands never reach the launcher; a derived class gives them meaning by overriding
    // OnCustomInput.
    if (input.sourceMode == InputMode::custom) {
        OnCustomInput(input);
    } else {
        launcher.Launch(input);
    }
}

void InputManager::LaunchInput(std::span<const CommandInput> inputs) {
    // Launched one by one in the given order, so a later command can build on the effects of an
    // earlier one.
    for (const CommandInput& input : inputs) {
        LaunchInput(input);
    }
}

} // namespace Warloom
