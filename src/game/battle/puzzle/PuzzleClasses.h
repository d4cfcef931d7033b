#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Game {

/// The picture puzzle's field, tiles and tray, with its catalogue, hints and windows.
void RegisterPuzzleClasses(Engine::ClassRegistry& classes);
/// The tutorial, the map camera and the quest dialogs.
void RegisterTutorialClasses(Engine::ClassRegistry& classes);

} // namespace Game
