#pragma once

#include "support/AppTest.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Building.h"
#include "warloom/entities/kinds/Resource.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IHostGame.h"

namespace Testing {

using namespace Warloom;

/// Stands for the game around a match: the test sets its answers and reads what it was told.
class TestHost final : public virtual IHostGame {
public:
    struct ResourceChange {
        ItemType itemType;
        int amount;
    };

    bool IsAutobattleOn() const override { return autobattle; }
    bool IsBattleCameraMoving() const override { return battleCameraMoving; }
    void OnUnitDead(IUnit& unit) override { deadUnits.emplace_back(&unit); }
    void OnOtherFactionResourceChange(ItemType itemType, int amount) override {
        otherChanges.push_back({itemType, amount});
    }
    void OnLocalFactionResourceChange(ItemType itemType, int amount) override {
        localChanges.push_back({itemType, amount});
    }

    bool autobattle = false;
    bool battleCameraMoving = false;
    std::vector<Ref<IUnit>> deadUnits;
    std::vector<ResourceChange> otherChanges;
    std::vector<ResourceChange> localChanges;
};

/// A test in a small real match with every service: tests/content/scenes/match.yaml, and the templates in
/// tests/content/templates/test/. The match starts at first use.
///
///     Ref<Unit> knight = SpawnUnit("Soldier", Player, {0, 0, 0}, "UnitHealth: {armor: 5}");
///
/// Wherever `components` is taken, it is YAML that is merged over the components of the template or of the
/// match root: entries between commas, as inside braces.
class MatchTest : public AppTest {
protected:
    static constexpr int Player = 0;
    static constexpr int Rival = 1;
    static constexpr int Free = -1;

    void Register(Engine::ClassRegistry& classes) override;

    /// Starts a match, or a new one. `objects` are further root objects of the scene, written like
    /// `components`.
    void StartMatch(std::string_view components = {}, std::string_view objects = {});
    IGameManager& Match();
    template <class T> T& Service() { return *Ref<T>(Match().GetService<T>()); }
    IGlobalEventPublisher& Bus() { return Service<IGlobalEventPublisher>(); }
    TestHost& Host() { return *Ref(Match().GetComponent<TestHost>()); }

    /// The template test/`name`, or a variant of it.
    SceneObject& Template(std::string_view name, std::string_view components = {},
                          std::string_view children = {});
    /// A copy of a template that is not yet initialised. It looks along +z.
    template <class T> T& Copy(SceneObject& original, Vector3 position = {}) {
        return *Ref(Engine::Instantiate(original, position, Quaternion()).GetComponent<T>());
    }

    Ref<Unit> SpawnUnit(SceneObject& original, int faction, Vector3 position);
    Ref<Unit> SpawnUnit(std::string_view name, int faction, Vector3 position,
                        std::string_view components = {}) {
        return SpawnUnit(Template(name, components), faction, position);
    }
    /// It is built at once when its initial health is its maximum, as in the templates.
    Ref<Building> SpawnBuilding(std::string_view name, int faction, Vector3 position,
                                std::string_view components = {});
    Ref<Resource> SpawnResource(std::string_view name, Vector3 position, std::string_view components = {});

    /// The first T on the object of an entity or of the match root, or below it.
    template <class T> static T& Part(const Engine::Component& owner) {
        return *Ref(owner.GetComponentInChildren<T>());
    }
    /// 0 for one that is destroyed.
    static int HealthOf(const IEntity* entity) { return entity ? entity->Health()->CurrHealth() : 0; }
    /// How much test/Gold a faction has.
    int Gold(int faction);

    /// Owns the test's subscriptions.
    Engine::Tracked listener;

private:
    Ref<IGameManager> match;
    int variantsWritten = 0;
};

} // namespace Testing
