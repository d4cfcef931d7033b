/*
 * Steps a resource entity through a repeating cycle of crop looks as units collect from it. Health
 * lost to collectors adds up in lastCollectedResources, and AddState trades that total for the
 * next state's ID in a queue. MoveOn takes the front ID, makes it current and enables its crops.
 * The flag isUpdatingState makes later states wait in the queue while one is in progress.
 */
#include "warloom/lobby/FarmStateHandler.h"

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void CropState::Describe(Engine::Class<CropState>& type) {
    type.Field("show", &CropState::show);
    type.Field("hide", &CropState::hide);
    type.Field("targetHeight", &CropState::targetHeight);
    type.Field("speed", &CropState::speed);
    type.Field("snapHeight", &CropState::snapHeight);
}

// Hiding comes first, so an object in both lists ends up shown. With snapHeight the shown objects
// jump to the target height at once; otherwise UpdateHeight moves them there.
void CropState::Enable() {
    for (const Ref<SceneObject>& object : hide) {
        if (object) {
            object->SetActive(false);
        }
    }
    for (const Ref<SceneObject>& object : show) {
        if (!object) {
            continue;
        }
        object->SetActive(true);
        if (snapHeight) {
            Vector3 position = object->LocalPosition();
            position.y = targetHeight;
            object->SetLocalPosition(position);
        }
    }
}

// Moves the shown objects one frame towards the target and tells whether the height is reached. A
// snapped crop, or one with nothing to show, is done at once.
bool CropState::UpdateHeight(float stoppingDistance) {
    if (snapHeight || show.empty()) {
        return true;
    }
    // A stopped match would give an endless smoothing time, over which the last velocity carried on.
    const float scaledSpeed = speed.Value();
    bool reached = false;
    for (std::size_t i = 0; i < show.size(); ++i) {
        if (!show[i]) {
            continue;
        }
        Vector3 position = show[i]->LocalPosition();
        // The speed is turned into a smoothing time: 2 gives half a second. At 0 the division is
        // skipped and the objects hold their height, though the distance is still tested.
        if (scaledSpeed > 0) {
            // Every object takes the same step from where it stands; the first one carries the velocity on.
            float stepVelocity = velocity;
            position.y = Engine::SmoothDamp(position.y, targetHeight, stepVelocity, 1 / scaledSpeed,
                                            Engine::Time::Delta());
            show[i]->SetLocalPosition(position);
            if (i == 0) {
                velocity = stepVelocity;
            }
        }
        if (i == 0) {
            // The first object speaks for the whole crop. With a target of 1 and a stopping
            // distance of 0.05, a height of 0.96 counts as reached.
            reached = std::abs(position.y - targetHeight) <= stoppingDistance;
        }
    }
    return reached;
}

void FarmState::Describe(Engine::Class<FarmState>& type) {
    type.Field("requiredResources", &FarmState::requiredResources);
    type.Field("crops", &FarmState::crops);
}

// --- FarmStateHandler

void FarmStateHandler::Describe(Engine::Class<FarmStateHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("farmStates", &FarmStateHandler::farmStates);
    type.Field("heightStoppingDistance", &FarmStateHandler::heightStoppingDistance);
}

void FarmStateHandler::OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) {
    logger = gameMgr.GetService<IGameLoggingService>();
    resource = As<IResource>(&entity);
    if (!resource) {
        logger->LogError(
            Format("[{0}] This component must be spawned for a IResource type of entity.", ClassName()),
            this);
        return;
    }
    isUpdatingState = false;
    lastCollectedResources = 0;
    // Before the first state, so that the step by one in AddState lands on 0.
    currStateID = -1;
    targetStateIDs.clear();
    // A placement instance neither shows a state nor listens for collection.
    if (const auto* building = As<IBuilding>(&entity); building && building->IsPlacementInstance()) {
        SetEnabled(false);
        return;
    }
    // Forced, because nothing has been collected yet and the first state must show regardless of
    // its requirement.
    AddState(true);
    if (IResourceHealth* health = resource->GetResourceHealth()) {
        health->EntityHealthUpdated.Subscribe(this, &FarmStateHandler::HandleHealthUpdated);
    }
}

void FarmStateHandler::Disable() {
    if (resource) {
        if (IResourceHealth* health = resource->GetResourceHealth()) {
            health->EntityHealthUpdated.Unsubscribe(this, &FarmStateHandler::HandleHealthUpdated);
        }
    }
}

void FarmStateHandler::HandleHealthUpdated(IEntity& /*entity*/, const HealthUpdateArgs& args) {
    const auto* collector = As<IUnit>(args.source.Get());
    // Gains, and losses not caused by a unit with a collector component, do not move the crops on.
    if (args.value >= 0 || !collector || !collector->CollectorComponent()) {
        return;
    }
    // The value is negative here, so subtracting it adds: a total of 10 and a value of -5 give 15.
    lastCollectedResources -= args.value;
    AddState(false);
}

void FarmStateHandler::AddState(bool force) {
    if (farmStates.size() < 2) {
        return;
    }
    // Wraps after the last state: with three states, 2 is followed by 0. With fewer than two there
    // is nothing to cycle through.
    const int nextStateID = currStateID + 1 >= static_cast<int>(farmStates.size()) ? 0 : currStateID + 1;
    if (!force) {
        const int required = farmStates[static_cast<std::size_t>(nextStateID)].requiredResources;
        if (lastCollectedResources < required) {
            return;
        }
        // The surplus counts towards the following state: 12 collected against a requirement of 10
        // leaves 2.
        lastCollectedResources -= required;
    }
    targetStateIDs.push_back(nextStateID);
    if (!isUpdatingState) {
        MoveOn();
    }
}

void FarmStateHandler::MoveOn() {
    if (farmStates.size() < 2 || targetStateIDs.empty()) {
        // With the queue empty the flag is cleared, so the next AddState starts its state at once
        // instead of leaving it waiting.
        isUpdatingState = false;
        return;
    }
    currStateID = targetStateIDs.front();
    targetStateIDs.pop_front();
    for (CropState& crop : farmStates[static_cast<std::size_t>(currStateID)].crops) {
        crop.Enable();
    }
    isUpdatingState = true;
}

} // namespace Warloom
