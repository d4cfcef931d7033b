/*
 * Declares the component through which commands are sent, relayed and launched, and which owns the
 * keys and templates that they refer to. Sending checks authority and fills in those numbers;
 * launching resolves them again through `launcher`, which reads the same `keys` and `templates`.
 */
#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/match/commands/CommandLauncher.h"
#include "warloom/match/commands/EntityKeys.h"
#include "warloom/match/commands/SpawnableTemplates.h"
#include "warloom/match/contracts/IInputManager.h"

namespace Warloom {

class IGameBuilder;

/// Which templates commands may create.
enum class FetchSpawnableTemplatesType {
    automatic,          ///< All in the folder "Prefabs". `auto` in content.
    manual,             ///< Those of a list.
    codeCategoryPicker, ///< Those in "Prefabs" that a picker accepts.
};

// Needed because the content name `auto` differs from the enumerator `automatic`.
void ReadValue(FetchSpawnableTemplatesType& value, const Engine::ContentNode& node,
               Engine::ContentReader& reader);

class InputManager : public virtual IInputManager {
public:
    static void Describe(Engine::Class<InputManager>& type);

    // Must run before the first SendInput, which otherwise answers `inactive` once its own checks
    // pass.
    void Init(IGameManager& manager) override;

    int RegisterEntity(IEntity* entity, const InitEntityParameters& initParams) override;
    bool TryGetEntityInstanceWithKey(int key, IEntity*& entity) const override;
    bool TryGetEntityTemplateWithCode(std::string_view code, IEntity*& entity) const override;

    // Takes one entity or template as source; the next overload takes a group, and the last has no
    // source.
    ErrorMessage SendInput(CommandInput input, IEntity* source, IEntity* target,
                           bool masterInstanceOnly) override;
    ErrorMessage SendInput(CommandInput input, const std::vector<Ref<IEntity>>& source, IEntity* target,
                           bool masterInstanceOnly) override;
    ErrorMessage SendInput(CommandInput input) override;

    void LaunchInput(const CommandInput& input) override;
    void LaunchInput(std::span<const CommandInput> inputs) override;

protected:
    /// Gets the commands of source mode `custom`, of which the framework sends none.
    virtual void OnCustomInput(const CommandInput& /*input*/) {}

private:
    // Serves a single source and a group alike; defined in the .cpp, where both of its calls are.
    template <class Source>
    [[nodiscard]] ErrorMessage CanSend(const CommandInput& input, const Source& source,
                                       bool masterInstanceOnly) const;
    ErrorMessage Deliver(CommandInput&& input);
    void HandleInputAdderReady(IGameBuilder& builder);
    void HandleGameStartRunning();
    [[nodiscard]] std::vector<IEntity*> GatherTemplates() const;

    FetchSpawnableTemplatesType fetchSpawnableTemplatesType = FetchSpawnableTemplatesType::automatic;
    // Read only in the mode `manual`, as the picker below is only in `codeCategoryPicker`.
    std::vector<Ref<SceneObject>> manualSpawnableTemplates;
    EntityTargetPicker spawnableTemplatesTargetPicker;

    IGameManager* gameMgr = nullptr;
    EntityKeys keys;
    SpawnableTemplates templates;
    // Holds references to `keys` and `templates`, so it stays declared after them.
    CommandLauncher launcher{keys, templates};
    // Fills only while a builder exists whose relay is not ready.
    std::vector<CommandInput> awaitingInputAdderInputs;
};

} // namespace Warloom
