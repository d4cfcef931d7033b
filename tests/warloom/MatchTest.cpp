/*
 * Builds a match out of YAML and puts entities into it. StartMatch writes a scene on top of
 * scenes/match; the other helpers go through Match, which starts a plain one if the test has not.
 * Spawning takes two steps: copy a template, then initialise the copy with the match and its
 * faction.
 */
#include "warloom/MatchTest.h"

#include "warloom/FrameworkClasses.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"

namespace Testing {

namespace {

// A negative faction marks the entity as free: For(-1) sets `free`, For(0) and For(1) do not.
template <class Parameters> Parameters For(int faction) {
    Parameters parameters;
    parameters.factionID = faction;
    parameters.free = faction < 0;
    return parameters;
}

} // namespace

void MatchTest::Register(Engine::ClassRegistry& classes) {
    RegisterFrameworkClasses(classes);
    classes.Add<TestHost>();
}

void MatchTest::StartMatch(std::string_view components, std::string_view objects) {
    // Doubled braces come out of Format as single ones; only {0} and {1} are filled in. Empty
    // arguments leave empty entries, and the base scene stands as it is.
    StartScene(Format("{{base: scenes/match, children: {{Match: {{components: {{ {0} }} }}, {1} }} }}",
                      components, objects));
    match = &Find<IGameManager>("Match");
}

IGameManager& MatchTest::Match() {
    if (!match) {
        StartMatch();
    }
    return *match;
}

SceneObject& MatchTest::Template(std::string_view name, std::string_view components,
                                 std::string_view children) {
    Match();
    std::string path = Format("test/{0}", name);
    if (!components.empty() || !children.empty()) {
        // A variant names the plain template as its base and holds just the changes. The counter
        // keeps variants apart, so two of `Hut` become variants/Hut1 and variants/Hut2 and neither
        // overwrites the other.
        const std::string yaml =
            Format("{{base: {0}, components: {{ {1} }}, children: {{ {2} }} }}", path, components, children);
        path = Format("variants/{0}{1}", name, ++variantsWritten);
        Write(Format("templates/{0}.yaml", path), yaml);
    }
    return Engine::Content::Current().Template(path);
}

Ref<Unit> MatchTest::SpawnUnit(SceneObject& original, int faction, Vector3 position) {
    auto& unit = Copy<Unit>(original, position);
    // Copy alone leaves the unit uninitialised; it joins the match and its faction here.
    unit.Init(Match(), For<InitUnitParameters>(faction));
    return &unit;
}

Ref<Building> MatchTest::SpawnBuilding(std::string_view name, int faction, Vector3 position,
                                       std::string_view components) {
    auto& building = Copy<Building>(Template(name, components), position);
    building.Init(Match(), For<InitBuildingParameters>(faction));
    return &building;
}

Ref<Resource> MatchTest::SpawnResource(std::string_view name, Vector3 position, std::string_view components) {
    auto& resource = Copy<Resource>(Template(name, components), position);
    // Resources are always spawned free, so no faction is asked for.
    resource.Init(Match(), For<InitResourceParameters>(Free));
    return &resource;
}

int MatchTest::Gold(int faction) {
    const auto& resources = Service<IResourceManager>();
    return resources.FactionResources(faction)
        ->FindHandler(resources.TryGetResourceTypeWithKey("gold"))
        ->Amount();
}

} // namespace Testing
