#include "engine/render/FogOfWar.h"

#include "engine/Engine.h"

namespace Engine {

namespace {
/// Sight is worked out this seldom; the fade hides the steps.
constexpr float SurveySeconds = 0.1F;
constexpr float MaxCellsAlongSide = 512;
} // namespace

void FogRevealer::Describe(Class<FogRevealer>& type) {
    type.Base<Component>();
    type.Field("team", &FogRevealer::team);
    type.Field("radius", &FogRevealer::radius);
}

void FogOfWar::Describe(Class<FogOfWar>& type) {
    type.Base<Component>();
    type.Field("team", &FogOfWar::team);
    type.Field("area", &FogOfWar::area);
    type.Field("cellSize", &FogOfWar::cellSize);
    type.Field("softness", &FogOfWar::softness);
    type.Field("unexploredDensity", &FogOfWar::unexploredDensity);
    type.Field("exploredDensity", &FogOfWar::exploredDensity);
    type.Field("fadeSeconds", &FogOfWar::fadeSeconds);
    type.Field("color", &FogOfWar::color);
    type.Check([](const FogOfWar& fog) -> std::string {
        if (std::min({fog.area.width, fog.area.height, fog.cellSize, fog.softness, fog.fadeSeconds}) <= 0) {
            return "its sizes, `softness` and `fadeSeconds` must be above 0";
        }
        const bool fits = std::max(fog.area.width, fog.area.height) <= MaxCellsAlongSide * fog.cellSize;
        return fits ? "" : Format("`area` is more than {0} cells long: raise `cellSize`", MaxCellsAlongSide);
    });
}

void FogOfWar::OnWake() {
    grid = glm::ceil(area.Size() / cellSize);
    densities = std::make_unique<Texture>(grid.x, grid.y, PixelFormat::coverage);
    Reinitialize();
}

void FogOfWar::Reinitialize() {
    cells.assign(static_cast<std::size_t>(grid.x) * static_cast<std::size_t>(grid.y), {});
    sinceSurvey = Infinity;
}

Rect FogOfWar::Area() const {
    const Vector2 size = Vector2(grid) * cellSize;
    return {area.x, area.y, size.x, size.y};
}

std::size_t FogOfWar::IndexAt(Vector3 point) const {
    const Vector2 place = (Vector2(point.x, point.z) - area.Min()) / cellSize;
    return CellIndex(Clamp(FloorToInt(place.x), 0, grid.x - 1), Clamp(FloorToInt(place.y), 0, grid.y - 1));
}

float FogOfWar::DensityOf(const Cell& cell) const {
    return Lerp(unexploredDensity, exploredDensity, cell.explored) * (1 - cell.shownSight);
}

float FogOfWar::DensityAt(Vector3 point) const {
    return cells.empty() ? unexploredDensity : DensityOf(cells[IndexAt(point)]);
}

bool FogOfWar::Hides(Vector3 point) {
    const FogOfWar* fog = Current();
    return fog && fog->color.a >= 0.5F && fog->cells[fog->IndexAt(point)].shownSight < 0.25F;
}

void FogOfWar::Step(float seconds) {
    const bool fresh = sinceSurvey == Infinity;
    const float fade = fresh ? 1 : seconds / fadeSeconds;
    sinceSurvey += seconds;
    if (sinceSurvey >= SurveySeconds) {
        sinceSurvey = 0;
        Survey();
    }
    // Edited only when a pixel changes: a fog that stands still leaves the picture as it is.
    const std::span<const std::uint8_t> shown = densities->Pixels();
    std::span<std::uint8_t> pixels;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (Cell& cell = cells[i]; fresh || cell.shownSight != cell.sight) {
            cell.shownSight += Clamp(cell.sight - cell.shownSight, -fade, fade);
            cell.explored = std::max(cell.explored, cell.shownSight);
            if (const auto density = static_cast<std::uint8_t>(Clamp01(DensityOf(cell)) * 255);
                density != shown[i]) {
                if (pixels.empty()) {
                    pixels = densities->EditPixels();
                }
                pixels[i] = density;
            }
        }
    }
}

void FogOfWar::Survey() {
    for (Cell& cell : cells) {
        cell.sight = cell.widestRadius = 0;
    }
    // An army in close order shares few cells, and each of those is revealed once.
    for (const FogRevealer* revealer : FogRevealer::Roster()) {
        const Vector3 position = revealer->Object().Position();
        if (revealer->Team() == team && Area().Contains({position.x, position.z})) {
            float& widest = cells[IndexAt(position)].widestRadius;
            widest = std::max(widest, revealer->Radius());
        }
    }
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (const float radius = cells[static_cast<std::size_t>(i)].widestRadius; radius > 0) {
            Reveal({i % grid.x, i / grid.x}, radius);
        }
    }
}

void FogOfWar::Reveal(glm::ivec2 centre, float radius) {
    const float outerRadius = radius + softness / 2;
    const int reach = CeilToInt(std::min(outerRadius / cellSize, MaxCellsAlongSide));
    const glm::ivec2 first = glm::max(centre - reach, 0);
    const glm::ivec2 last = glm::min(centre + reach, grid - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            if (float& sight = cells[CellIndex(column, row)].sight; sight < 1) {
                const float distance = Length(Vector2(column - centre.x, row - centre.y)) * cellSize;
                sight = std::max(sight, glm::smoothstep(0.0F, softness, outerRadius - distance));
            }
        }
    }
}

} // namespace Engine
