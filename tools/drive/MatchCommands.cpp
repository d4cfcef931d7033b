#include "drive/Driver.h"
#include "engine/Engine.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/opponent/contracts/NPCType.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Drive {

using namespace Engine;

namespace {

Warloom::IGameManager& SceneMatch() {
    auto* match = Scene::Current().FindComponent<Warloom::IGameManager>();
    return match ? *match : throw std::runtime_error("the scene has no match");
}

/// "NAME ROLE #COLOUR FACTION-TYPE OPPONENT-TYPE", with "Unassigned" for a type that is missing.
std::string DescribeSlot(const std::string& id) {
    const std::optional<int> number = ParseInt(id);
    const Warloom::IFactionSlot* slot = number ? SceneMatch().GetFactionSlot(*number) : nullptr;
    if (!slot) {
        throw std::runtime_error(Format("the match has no faction slot '{0}'", id));
    }
    const Warloom::FactionSlotData& data = slot->Data();
    return Format("{0} {1} {2} {3} {4}", data.name, data.role, data.color.ToHex(),
                  Warloom::WarloomHelper::GetKey(data.type), Warloom::WarloomHelper::GetKey(data.npcType));
}

} // namespace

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

    driver.AddValue("slot:", DescribeSlot);
    driver.AddValue("slots", [](const std::string&) {
        const auto* match = Scene::Current().FindComponent<Warloom::IGameManager>();
        return ToText(match ? match->FactionCount() : 0);
    });
    driver.AddValue("defeat",
                    [](const std::string&) { return Format("{0}", SceneMatch().DefeatCondition()); });
    driver.AddValue("speed",
                    [](const std::string&) { return ToText(Warloom::ITimeModifier::CurrentModifier()); });
}

} // namespace Drive
