#pragma once

#include "engine/Engine.h"
#include "warloom/match/contracts/ItemType.h"

// The engine's and the framework's everyday names, as the game uses them.
namespace Engine {
class AudioSource;
class Image;
class RectTransform;
class Slider;
class Text;
namespace Tweens {}
} // namespace Engine

namespace Warloom {
class IGameManager;
class Unit;
} // namespace Warloom

namespace Game {

using Engine::AppStatic;
using Engine::As;
using Engine::Format;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::ToText;
using Engine::Vector3;
using Warloom::ItemType;

namespace Log = Engine::Log;
namespace Tweens = Engine::Tweens;

/// The single instance of a controller. It reads as absent until it is published, and after its scene is
/// gone.
template <class T> using Instance = AppStatic<Ref<T>>;

} // namespace Game
