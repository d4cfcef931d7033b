/*
 * Provides the shared ground for the skirmish tests: it starts the scene, finds units, buildings
 * and resource fields, creates new ones and reads or sets a faction's stock. StartSkirmish has to
 * run before the other helpers, since they go through the match that it stores. The lookups read
 * the faction's current lists at each call, so a result shows one moment and must be fetched again
 * after the match has moved on.
 */
#include "game/skirmish/SkirmishTest.h"

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"

namespace Testing {

void SkirmishTest::SetUp() {
    ShellTest::SetUp();
    StartSkirmish();
}

void SkirmishTest::StartSkirmish(std::string_view yaml) {
    // Empty text means the standard map; other text describes a scene of its own. In both cases
    // the match is looked up again, because a pointer from an earlier scene would not belong to
    // the new one.
    if (yaml.empty()) {
        LoadScene("skirmish");
    } else {
        StartScene(yaml);
    }
    match = &Find<IGameManager>("Match");
    Step();
}

std::vector<Ref<IFactionEntity>> SkirmishTest::Owned(std::string_view code, int faction) {
    std::vector<Ref<IFactionEntity>> found;
    // Goes through entities of every kind, so one code can be searched without knowing whether it
    // names a unit or a building. Empty entries are skipped.
    for (IFactionEntity* entity : Faction(faction).FactionEntities()) {
        if (entity && entity->Code() == code) {
            found.emplace_back(entity);
        }
    }
    return found;
}

std::vector<Ref<IUnit>> SkirmishTest::Units(std::string_view code, int faction) {
    std::vector<Ref<IUnit>> found;
    for (const Ref<IUnit>& unit : Faction(faction).Units()) {
        if (unit && unit->Code() == code) {
            found.push_back(unit);
        }
    }
    return found;
}

IBuilding& SkirmishTest::BuildingOf(std::string_view code, int faction) {
    for (const Ref<IBuilding>& building : Faction(faction).Buildings()) {
        if (building && building->Code() == code) {
            return *building;
        }
    }
    // The result is a reference and cannot express "none", so a missing building ends the test
    // with a readable message.
    throw std::runtime_error(Format("faction {0} has no {1}", faction, code));
}

std::vector<Ref<IResource>> SkirmishTest::Resources(std::string_view typeKey, Vector3 near) {
    std::vector<Ref<IResource>> found;
    for (IResource* resource : Service<IResourceManager>().AllResources()) {
        if (resource->ResourceType() == Type(typeKey)) {
            found.emplace_back(resource);
        }
    }
    // Nearest first, so the first element is the closest field to the given point.
    std::ranges::sort(found, {}, [&](const Ref<IResource>& resource) {
        return Engine::Distance(resource->Object().Position(), near);
    });
    return found;
}

IBuilding& SkirmishTest::Build(std::string_view name, Vector3 position, int faction) {
    InitBuildingParameters parameters;
    parameters.factionID = faction;
    // Grants what the building brings with it, such as the population room of a depot.
    parameters.giveInitResources = true; // As a placed building does.
    parameters.isBuilt = true;
    return Put(name, position, parameters);
}

IBuilding& SkirmishTest::Place(std::string_view name, Vector3 position, int faction) {
    // Unlike Build, this sets nothing but the faction and leaves the built state and the initial
    // resources at their defaults.
    InitBuildingParameters parameters;
    parameters.factionID = faction;
    return Put(name, position, parameters);
}

IBuilding& SkirmishTest::Put(std::string_view name, Vector3 position,
                             const InitBuildingParameters& parameters) {
    // The name is completed to a template path: "Depot" becomes "skirmish/Depot".
    SceneObject& copy = Engine::Instantiate(Engine::Content::Current().Template(Format("skirmish/{0}", name)),
                                            position, Quaternion());
    auto& building = *Ref(copy.GetComponent<IBuilding>());
    // The copy is a bare scene object until Init ties it to the match and to the faction in the
    // parameters.
    building.Init(Match(), parameters);
    return building;
}

IUnit& SkirmishTest::Spawn(std::string_view name, Vector3 position, int faction) {
    SceneObject& copy = Engine::Instantiate(Engine::Content::Current().Template(Format("skirmish/{0}", name)),
                                            position, Quaternion());
    auto& unit = *Ref(copy.GetComponent<IUnit>());
    InitUnitParameters parameters;
    parameters.factionID = faction;
    unit.Init(Match(), parameters);
    return unit;
}

std::array<int, 4> SkirmishTest::Ledger(std::string_view key, int faction) {
    const IFactionResourceHandler& handler =
        *Service<IResourceManager>().FactionResources(faction)->FindHandler(Type(key));
    // Callers use fixed positions: 0 amount, 1 capacity, 2 reserved amount, 3 reserved capacity. A
    // new order here would silently change what they check.
    return {handler.Amount(), handler.Capacity(), handler.ReservedAmount(), handler.ReservedCapacity()};
}

int SkirmishTest::Stock(std::string_view key, int faction) {
    return Service<IResourceManager>().FactionResources(faction)->FindHandler(Type(key))->Amount();
}

void SkirmishTest::SetStock(std::string_view key, int amount, int faction) {
    // Replaces the amount rather than adding to it: 70 leaves 70, whatever was there before.
    Service<IResourceManager>().SetResource(faction, ResourceInput{Type(key), {amount}});
}

} // namespace Testing
