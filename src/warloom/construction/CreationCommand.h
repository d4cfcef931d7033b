#pragma once

#include "warloom/match/contracts/CommandInput.h"

namespace Warloom {

/// The command that creates a copy of a template. `parameters` is the JSON of their key-based form.
[[nodiscard]] inline CommandInput CreationCommand(InputMode kind, Vector3 position, Quaternion rotation,
                                                  std::string parameters, bool playerCommand = false) {
    return {.sourceMode = InputMode::create,
            .targetMode = kind,
            .code = std::move(parameters),
            .isSourceTemplate = true,
            .sourcePosition = position,
            .opPosition = Engine::ToEuler(rotation),
            .playerCommand = playerCommand};
}

/// An active copy of an entity's template, not yet initialised.
template <class T> T& InstantiateEntity(const T& entityTemplate, Vector3 position, Quaternion rotation) {
    T& entity = Engine::Instantiate(entityTemplate, position, rotation);
    entity.Object().SetActive(true);
    return entity;
}

} // namespace Warloom
