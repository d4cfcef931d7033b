/*
 * Gives scripts a hand in a running match: they can send a raid from one faction to another, press
 * a task button of an entity, and read the slots, the defeat condition and the speed. The match is
 * looked up in the current scene at each use and not kept, so a change of scene leaves nothing
 * stale here. Both commands act on the match's own services or components directly, without going
 * through the screen, and then step one frame. Faction IDs come as text and are resolved by
 * DescribeSlot and FactionOf, which throw for one that the match does not have.
 */
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/movement/contracts/IMovementManager.h"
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
    // An ID that does not parse takes the same way as an unknown one: the slot stays null and the
    // text is quoted in the error.
    const std::optional<int> number = ParseInt(id);
    const Warloom::IFactionSlot* slot = number ? SceneMatch().GetFactionSlot(*number) : nullptr;
    if (!slot) {
        throw std::runtime_error(Format("the match has no faction slot '{0}'", id));
    }
    const Warloom::FactionSlotData& data = slot->Data();
    return Format("{0} {1} {2} {3} {4}", data.name, data.role, data.color.ToHex(),
                  Warloom::WarloomHelper::GetKey(data.type), Warloom::WarloomHelper::GetKey(data.npcType));
}

/// How far from the raided centre the raiders come in: inside its base, out of the turrets' first reach.
constexpr float RaidDistance = 22;

Warloom::IFactionManager& FactionOf(const std::string& id) {
    const std::optional<int> number = ParseInt(id);
    Warloom::IFactionSlot* slot = number ? SceneMatch().GetFactionSlot(*number) : nullptr;
    // Stricter than DescribeSlot: a slot without a faction manager can be described, but it has no
    // buildings or units to raid with.
    if (!slot || !slot->FactionMgr()) {
        throw std::runtime_error(Format("the match has no faction '{0}'", id));
    }
    return *slot->FactionMgr();
}

/// Puts COUNT units of TEMPLATE for one faction at the edge of another's base, on the side facing the first,
/// and sends them at the building there nearest them: a raid by a player who otherwise does nothing.
void Raid(const Arguments& words) {
    Warloom::IFactionManager& raiders = FactionOf(words[0]);
    Warloom::IFactionManager& raided = FactionOf(words[1]);
    const std::optional<int> count = ParseInt(words[2]);
    auto* unit = Content::Current().Template(words[3]).GetComponent<Warloom::IUnit>();
    // The arguments, the centre and the ground are all checked before the first unit is made, so a
    // raid that is refused for one of them leaves no units behind.
    if (!count || *count < 1 || !unit) {
        throw std::runtime_error(Format("'{0} {1}' is no count and unit template", words[2], words[3]));
    }
    if (raided.BuildingCenters().empty() || !raided.BuildingCenters().front()) {
        throw std::runtime_error(Format("faction {0} has no centre to raid", words[1]));
    }
    const Vector3 centre = raided.BuildingCenters().front()->Object().Position();
    // The direction starts out towards the world's origin, for raiders who have no centre
    // standing. Otherwise the last of their centres that still exists sets it.
    Vector3 towards = Vector3(0) - centre;
    for (const Ref<Warloom::IBuilding>& own : raiders.BuildingCenters()) {
        towards = own ? own->Object().Position() - centre : towards;
    }
    // Only the direction on the ground counts. With the raided centre at (100, 0, 0) and the
    // raiders' at (0, 5, 0), `towards` becomes (-100, 0, 0) and the edge is at (78, 0, 0).
    towards.y = 0;
    // A zero vector cannot be normalized, so when both places coincide on the ground the raid
    // comes in along +x.
    const Vector3 edge =
        centre + (glm::length(towards) > 0 ? glm::normalize(towards) : Vector3(1, 0, 0)) * RaidDistance;
    Warloom::IGameManager& match = SceneMatch();
    auto& movement = *match.GetService<Warloom::IMovementManager>();
    Vector3 spot;
    // The mask has all bits set, so no kind of ground is ruled out by its area. The spot found can
    // differ from the edge, and what follows measures from the spot.
    if (!movement.TryGetMovablePosition(edge, 8, ~Engine::NavAreaMask{0}, spot)) {
        throw std::runtime_error(Format("there is no ground to stand on near {0}", edge));
    }
    Warloom::InitUnitParameters parameters;
    parameters.factionID = raiders.FactionID();
    std::vector<Ref<Warloom::IEntity>> units;
    for (int i = 0; i < *count; ++i) {
        // CreateUnitLocal returns a range, and everything in it joins the raid. All are made at
        // the same spot.
        for (Warloom::IUnit* raider :
             match.GetService<Warloom::IUnitManager>()->CreateUnitLocal(*unit, spot, {}, parameters)) {
            units.emplace_back(raider);
        }
    }
    Warloom::IBuilding* target = nullptr;
    // Picks the building nearest to the spot where the raiders stand, not to the centre, and
    // passes over references that are empty. If none is left, the target stays null and the attack
    // goes to the centre's position.
    for (const Ref<Warloom::IBuilding>& building : raided.Buildings()) {
        if (building && (!target || glm::distance(building->Object().Position(), spot) <
                                        glm::distance(target->Object().Position(), spot))) {
            target = building.Get();
        }
    }
    match.GetService<Warloom::IAttackManager>()->LaunchAttackLocal(
        Warloom::GroupLaunchAttackData{.source = units,
                                       .mode = Warloom::LaunchAttackTypeMode::firstActive,
                                       .targetEntity = target,
                                       .targetPosition = target ? target->Object().Position() : centre,
                                       .playerCommand = true});
}

} // namespace

void AddMatchCommands(Driver& driver) {
    driver.AddCommand("raid", "FACTION RAIDED-FACTION COUNT UNIT-TEMPLATE", [&](const Arguments& words) {
        Raid(words);
        driver.StepFrames();
    });

    // What the task panel does with a click on a button: every component of the entity may take it.
    // With if-standing, nothing happens when none of the player's entities of that name stands to take it: a
    // building that the enemy has destroyed.
    driver.AddCommand("task", "PATH CODE [if-standing]", [&](const Arguments& words) {
        const bool ifStanding = words.size() > 2 && words[2] == "if-standing";
        // CheckSpelling counts the arguments but does not look at the words, so a misspelt option
        // has to be caught here.
        if (words.size() > 2 && !ifStanding) {
            throw std::runtime_error(Format("'{0}' is not if-standing", words[2]));
        }
        const std::vector<SceneObject*> found = driver.FindAll(words[0]);
        // This comes before Find, which throws when there is no object of that name. An empty list
        // counts as none standing too, and the frame is still stepped, so the command takes the
        // same time either way.
        if (ifStanding &&
            std::ranges::none_of(found, [](const SceneObject* object) { return object->IsActive(); })) {
            driver.StepFrames();
            return;
        }
        // Find prefers an active object, so a destroyed one that is still in the scene does not
        // take the click while another stands.
        const auto* entity = driver.Find(words[0]).GetComponent<Warloom::IEntity>();
        if (!entity) {
            throw std::runtime_error(Format("'{0}' is no entity", words[0]));
        }
        Warloom::EntityComponentTaskUIAttributes button;
        button.data.code = words[1];
        bool taken = false;
        for (Warloom::IEntityComponent* component :
             entity->Object().GetComponentsInChildren<Warloom::IEntityComponent>()) {
            // The call stands to the left of `||` on purpose: the other way round, the components
            // after the first taker would not get the click.
            taken = component->OnTaskUIClick(button) || taken;
        }
        // With if-standing, an entity that stands but does not take the task is no error either.
        if (!taken && !ifStanding) {
            throw std::runtime_error(Format("no part of '{0}' offers the task '{1}'", words[0], words[1]));
        }
        driver.StepFrames();
    });

    driver.AddValue("slot:", DescribeSlot);
    // Answers 0 in a scene without a match, where `slot:` and `defeat` throw, so a script can use
    // it to tell whether there is a match.
    driver.AddValue("slots", [](const std::string&) {
        const auto* match = Scene::Current().FindComponent<Warloom::IGameManager>();
        return ToText(match ? match->FactionCount() : 0);
    });
    driver.AddValue("defeat",
                    [](const std::string&) { return Format("{0}", SceneMatch().DefeatCondition()); });
    // The modifier is static, so this needs no match.
    driver.AddValue("speed",
                    [](const std::string&) { return ToText(Warloom::ITimeModifier::CurrentModifier()); });
}

} // namespace Drive
