#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// Clears the fog of its team around its object.
class FogRevealer final : public Component, public Enrolled<FogRevealer> {
public:
    static void Describe(Class<FogRevealer>& type);

    [[nodiscard]] int Team() const { return team; }
    void SetTeam(int value) { team = value; }
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    void OnEnable() override { Enrol(); }
    void OnDisable() override { Withdraw(); }

    int team = 0;
    float radius = 10;
};

/// Covers the world, as every camera draws it, wherever one team does not see. One is in use at a time.
class FogOfWar final : public Component, public Enrolled<FogOfWar> {
public:
    static void Describe(Class<FogOfWar>& type);

    /// Forgets all that has been seen.
    void Reinitialize();

    /// Its alpha is how much the fog hides; a clear colour shows everything.
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// How thick the fog is over a point: 0 in sight, 1 where nobody has been.
    [[nodiscard]] float DensityAt(Vector3 point) const;

    // --- For the engine

    void Step(float seconds);
    /// In x and z. Beyond it the fog is as at its edge.
    [[nodiscard]] Rect Area() const { return area; }
    /// The density over the area.
    [[nodiscard]] const Texture& Densities() const { return *densities; }

private:
    void OnWake() override;
    void OnEnable() override { Enrol(); }
    void OnDisable() override { Withdraw(); }

    void GatherRevealers();
    void Reveal(int column, int row, float radius);
    [[nodiscard]] glm::ivec2 CellAt(Vector3 point) const;

    int team = 0;
    Rect area{-64, -64, 128, 128};
    float cellSize = 1;
    float softness = 3;           ///< The width of the edge, in world units.
    float exploredDensity = 0.5F; ///< Where the team has been, but does not see now.
    float fadeSeconds = 0.3F;
    Color color{0.02F, 0.03F, 0.06F, 0.9F};

    struct Cell {
        float widestRadius = 0; ///< Of the revealers that stand in it.
        float sight = 0;
        float explored = 0;
        float density = 1;
    };
    std::vector<Cell> cells;
    std::unique_ptr<Texture> densities;
    float sinceSurvey = Infinity;
};

} // namespace Engine
