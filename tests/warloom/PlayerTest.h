#pragma once

#include "engine/render/Camera.h"
#include "warloom/MatchTest.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {

/// A match as its player meets it: through a screen of 1280 x 720, a finger, a mouse and keys. The camera
/// starts at (-15, 15, -15), pitched and turned by 45 degrees.
class PlayerTest : public MatchTest {
protected:
    using Entities = std::vector<Ref<IEntity>>;
    using Key = Engine::KeyCode;

    static constexpr Vector2 ScreenCenter{640, 360};

    PlayerTest() { options.size = {1280, 720}; }

    /// Offers content the control "keys/<name of the key>".
    void Bind(std::initializer_list<Key> keys) const {
        for (const Key key : keys) {
            Write(Format("data/keys/{0}.yaml", key),
                  Format("{{class: ControlType, key: {0}, defaultKeyCode: {0}}}", key));
        }
    }

    ISelectionManager& Selection() { return Service<ISelectionManager>(); }
    Entities Selected() { return Selection().GetEntitiesList(EntityType::all, false, false); }
    IMainCameraController& View() { return Service<IMainCameraController>(); }
    Vector2 OnScreen(Vector3 point) { return View().MainCamera()->WorldToScreenPoint(point); }
    Vector2 OnScreen(const IEntity* entity) { return OnScreen(entity->Object().Position()); }
};

inline ::testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.005F) {
    return Engine::Distance(actual, expected) <= tolerance ? ::testing::AssertionSuccess()
                                                           : ::testing::AssertionFailure()
                                                                 << "it is (" << actual.x << ", " << actual.y
                                                                 << ", " << actual.z << ")";
}

} // namespace Testing
