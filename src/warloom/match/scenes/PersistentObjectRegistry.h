#pragma once

#include "warloom/Forward.h"

namespace Warloom::PersistentObjectRegistry {

/// Carries a match builder from its lobby into the match. Nothing else belongs here: with two objects
/// registered no match starts.
void KeepAcrossLoads(SceneObject& object);
/// At the end of the frame; the registry forgets it at once.
void Destroy(SceneObject* object);
/// Those that still exist, in the order of their registration.
[[nodiscard]] std::vector<SceneObject*> AllPersistentObjects();

} // namespace Warloom::PersistentObjectRegistry
