#pragma once

#include "warloom/PlayerTest.h"
#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Testing {

/// A match on ground from -20 to 20 in x, with the templates test/Hut, test/Well, test/Hall and test/Worker,
/// a rock at (-4, 0, 4) and a deposit at (4, 0, -6). The local player has 100 gold.
class ConstructionTest : public PlayerTest {
protected:
    void SetUp() override { Start(); }
    /// `templates` are the spawnable ones, besides test/Dummy, test/Deposit, test/Hall and test/Worker.
    void Start(std::string_view templates = "test/Hut, test/Well", std::string_view components = {}) {
        StartMatch(
            Format("InputManager: {{fetchSpawnableTemplatesType: manual, manualSpawnableTemplates: "
                   "[test/Dummy, test/Deposit, test/Hall, test/Worker, {0}]}}, {1}",
                   templates, components),
            "Ground: {components: {BoxCollider: {size: [40, 1, 120]}}},"
            "Rock: {position: [-4, 0, 4], layer: Obstacle, components: {BoxCollider: {size: [1, 2, 1]}}}");
        Bus().BuildingPlacementStartGlobal.Subscribe(
            &listener, [this](IBuilding& ghost) { ghosts.emplace_back(&ghost); });
        Bus().BuildingPlacedGlobal.Subscribe(&listener, [this](IBuilding& building) {
            if (building.Code() != "hall") {
                placed.emplace_back(&building);
            }
        });
        deposit = SpawnResource("Deposit", {4, 0, -6});
        SetGold(100);
    }

    void SetGold(int amount, int faction = Player) {
        auto& resources = Service<IResourceManager>();
        resources.SetResource(faction, ResourceInput{resources.TryGetResourceTypeWithKey("gold"), {amount}});
    }
    int Reserved(int faction = Player) {
        const auto& resources = Service<IResourceManager>();
        return resources.FactionResources(faction)
            ->FindHandler(resources.TryGetResourceTypeWithKey("gold"))
            ->ReservedAmount();
    }
    IBuildingPlacement& Placement() { return Service<IBuildingPlacement>(); }

    Ref<Building> Hall(Vector3 at, int faction = Player) { return SpawnBuilding("Hall", faction, at); }
    IBuilder& Worker(Vector3 at, std::string_view components = {}, int faction = Player) {
        Ref<Unit> unit = SpawnUnit("Worker", faction, at, components);
        return *unit->BuilderComponent();
    }
    /// Clicks the button of that code, which starts a placement: false when it was refused.
    bool Order(IEntityComponent& builder, std::string_view code = "build_hut") {
        const std::size_t before = ghosts.size();
        EntityComponentTaskUIAttributes button;
        button.data.code = std::string(code);
        builder.OnTaskUIClick(button);
        return ghosts.size() > before;
    }
    IBuilding& Ghost() { return *ghosts.back(); }
    IBuildingPlacer& GhostPlacer() { return *Ghost().PlacerComponent(); }
    /// Moves the pointer over a spot, which brings the ghost there.
    void Hover(Vector3 spot) {
        MoveMouse(OnScreen(spot));
        Step();
    }

    std::vector<Ref<IBuilding>> ghosts;
    std::vector<Ref<IBuilding>> placed; ///< All but halls.
    Ref<Resource> deposit;
};

} // namespace Testing
