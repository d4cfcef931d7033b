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
    void SetTeam(int value);
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);

    /// What a survey reads of each revealer, in the roster's order: the revealers lie apart in memory, and
    /// a survey of thousands would wait for each before it could ask for its object.
    struct Sight {
        const SceneObject* object = nullptr;
        int team = 0;
        float radius = 0;
    };
    [[nodiscard]] static const std::vector<Sight>& Sights() { return sights; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    int team = 0;
    float radius = 10;
    bool enrolled = false;

    static inline std::vector<Sight> sights;
};

/// Covers the world, as every camera draws it, wherever one team does not see. One is in use at a time.
class FogOfWar final : public Component, public Enrolled<FogOfWar> {
public:
    static void Describe(Class<FogOfWar>& type);
    /// Null in a scene without fog.
    [[nodiscard]] static FogOfWar* Current() { return Roster().empty() ? nullptr : Roster().back(); }
    /// Whether the fog in use is shown and the point is out of its team's sight.
    [[nodiscard]] static bool Hides(Vector3 point);

    /// Forgets all that has been seen.
    void Reinitialize();

    /// Its alpha is how much the fog hides; a clear colour shows everything.
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// How thick the fog is over a point: 0 in sight, and at most 1.
    [[nodiscard]] float DensityAt(Vector3 point) const;

    // --- For the engine

    void Step(float seconds);
    /// In x and z. Beyond it the fog is as at its edge.
    [[nodiscard]] Rect Area() const;
    /// The density over the area.
    [[nodiscard]] const Texture& Densities() const { return *densities; }

private:
    void OnWake() override;
    void OnEnable() override { Enrol(); }
    void OnDisable() override { Withdraw(); }

    struct Cell {
        float widestRadius = 0; ///< Of the revealers that stand in it.
        float shownSight = 0;   ///< Fades towards the cell's sight.
        float explored = 0;
    };

    /// The sight that one revealer's cell gives the cells around it, for one radius: one row of the square
    /// of cells that it may reach after another, with the columns between which any of a row is in sight.
    struct Stamp {
        float radius = 0;
        int reach = 0; ///< In cells, to each side of the centre.
        std::vector<float> sights;
        std::vector<glm::ivec2> spans; ///< For each row, its first and last column in sight, as offsets.
    };
    /// A cell that revealers stand in, and the widest of their radii.
    struct Source {
        int cell = 0;
        float radius = 0;
        bool operator==(const Source&) const = default;
    };

    void Survey();
    [[nodiscard]] const Stamp& StampFor(float radius);
    /// Within the rows of a band, which are those of the grid or fewer.
    void Reveal(glm::ivec2 centre, const Stamp& stamp, int bandFirstRow, int bandLastRow);
    [[nodiscard]] std::size_t IndexAt(Vector3 point) const;
    /// Of a cell inside the grid.
    [[nodiscard]] std::size_t CellIndex(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.x) +
               static_cast<std::size_t>(column);
    }
    [[nodiscard]] float DensityOf(const Cell& cell) const;

    int team = 0;
    Rect area{-64, -64, 128, 128};
    float cellSize = 1;
    float softness = 7; ///< The width of the edge, in world units.
    float unexploredDensity = 0.65F;
    float exploredDensity = 0.4F; ///< Where the team has been, but does not see now.
    float fadeSeconds = 0.3F;
    Color color = Color::Black;

    glm::ivec2 grid; ///< Columns and rows.
    std::vector<Cell> cells;
    /// Of each cell, apart from the rest so that revealing a row takes the greatest of whole runs at once.
    std::vector<float> sights;
    /// For each row, whether a cell of it may not yet show its sight.
    std::vector<std::uint8_t> rowFades;
    std::unique_ptr<Texture> densities;
    float sinceSurvey = Infinity;
    /// Those of the last survey, by cell: while they stay, so does every cell's sight.
    std::vector<Source> sources;
    std::vector<Source> surveyed;
    int sourcesReach = 0; ///< The widest reach of `sources`, in cells.
    std::vector<Stamp> stamps;
    std::vector<const Stamp*> sourceStamps; ///< Of each source, in a survey; none for a radius of 0.
};

} // namespace Engine
