#pragma once

#include "engine/Engine.h"

// The engine's everyday names, and declarations of the contracts through which the framework's folders meet.
namespace Warloom {

using Engine::AppStatic;
using Engine::As;
using Engine::CallbackList;
using Engine::Color;
using Engine::Event;
using Engine::Exists;
using Engine::Format;
using Engine::LayerMask;
using Engine::OrderedMap;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

using ISceneComponent = Engine::Component;

// The match
enum class ErrorMessage;
class IFactionManager;
class IFactionSlot;
class IGameLoggingService;
class IGameManager;
class IGlobalEventPublisher;
class IInputManager;
class ITimeModifier;

// Entities
class IAttackComponent;
class IAttackManager;
class IBuilding;
class IEffectObjectPool;
class IEntity;
class IEntityComponent;
class IEntityHealth;
class IEntityTargetComponent;
class IFactionEntity;
class IResource;
class ITaskManager;
class IUnit;

// Movement
class IGridSearchHandler;
class IMovementComponent;
class IMovementManager;
class ITerrainManager;

// Construction
class IAddableUnit;
class IBorder;
class IBuildingManager;
class IBuildingPlacement;
class IEntityComponentUpgradeManager;
class IEntityUpgradeManager;
class IEntityWorkerManager;
class IRallypoint;
class IResourceManager;
class IUnitManager;
class IUnitSquad;
class IUnitSquadManager;
class ResourceTypeInfo;

// Selection and the camera
class IEntitySelection;
class IMainCameraController;
class ISelectionManager;
class ISelector;

// The interface and sound of a match
class IGameAudioManager;
class IGameUITextDisplayManager;
class IPlayerMessageHandler;

} // namespace Warloom
