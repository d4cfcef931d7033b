#include "drive/Driver.h"
#include "engine/Engine.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Drive {

using namespace Engine;

void AddMatchCommands(Driver& driver) {
    // What the task panel does with a click on a button: every component of the entity may take it.
    driver.AddCommand("task", "PATH CODE", [&](const Arguments& words) {
        const auto* entity = driver.Find(words[0]).GetComponent<Warloom::IEntity>();
        if (!entity) {
            throw std::runtime_error(Format("'{0}' is no entity", words[0]));
        }
        Warloom::EntityComponentTaskUIAttributes button;
        button.data.code = words[1];
        bool taken = false;
        for (Warloom::IEntityComponent* component :
             entity->Object().GetComponentsInChildren<Warloom::IEntityComponent>()) {
            taken = component->OnTaskUIClick(button) || taken;
        }
        if (!taken) {
            throw std::runtime_error(Format("no part of '{0}' offers the task '{1}'", words[0], words[1]));
        }
        driver.StepFrames();
    });
}

} // namespace Drive
