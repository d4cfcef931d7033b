#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Warloom {

class IBuilding;
class IBuildingPlacement;
class IGameUITextDisplayManager;
class IMainCameraController;

/// While the local player places a building, says on screen whether the spot under the ghost will take it
/// and, when it will not, why; and offers a button that calls the placement off, which on a touch screen is
/// the only way out. A building that the player places under one of the panels that `keepClearOf` lists is
/// brought into view, so that what was just placed is seen. Nothing of the placement's rules is here: it
/// shows what the ghost's placer found.
class PlacementUIHandler final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<PlacementUIHandler>& type);

    void Init(IGameManager& manager) override;
    /// Calls off the local player's current placement.
    void CancelPlacement();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Show(bool shown);
    void HandleBuildingPlaced(IBuilding& building);
    [[nodiscard]] bool IsUnderPanel(Vector3 spot) const;
    /// A step of the camera's glide to a building that was placed under a panel.
    void Glide();

    Ref<SceneObject> panel; ///< Shown while a placement is going on; holds the text and the cancel button.
    Ref<Engine::Text> statusText;
    std::string readyText = "Tap where it is to stand."; ///< For a spot that takes the building.
    std::string blockedText = "It cannot stand here.";   ///< For a refusal that has no text of its own.
    Color readyColor = Color::White;
    Color blockedColor = Color::Red;
    std::vector<Ref<Engine::RectTransform>> keepClearOf; ///< Panels under which a new building is not left.
    /// How near a panel's edge, in fractions of the screen's height, a building still counts as under it: the
    /// building's middle is its foot, and the rest of it stands higher.
    float clearance = 0.04F;

    IGameManager* gameMgr = nullptr;
    IBuildingPlacement* placement = nullptr;
    const IGameUITextDisplayManager* texts = nullptr;
    IMainCameraController* camera = nullptr;
    std::optional<Vector3> glideTarget; ///< Where the camera is gliding to; none while it is the player's.
    int glideFrames = 0;                ///< Left before the glide ends.
};

} // namespace Warloom
