#include "engine/render/FogOfWar.h"

#include "engine/Engine.h"
#include "engine/core/Workers.h"

namespace Engine {

namespace {
/// Sight is worked out this seldom; the fade hides the steps.
constexpr float SurveySeconds = 0.1F;
constexpr float MaxCellsAlongSide = 512;
/// Rows of cells that a thread reveals at a time: a band is its own, and only its cells are written.
constexpr std::size_t RowsPerTask = 16;

/// Raises each of a run of sights to the one given for it, four at a time where the processor can.
void RaiseTo(float* sights, const float* given, int count) {
    constexpr int Lanes = 4;
    int i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        std::array<float, Lanes> own{};
        std::array<float, Lanes> other{};
        std::memcpy(own.data(), sights + i, sizeof own);
        std::memcpy(other.data(), given + i, sizeof other);
        for (int lane = 0; lane < Lanes; ++lane) {
            own[lane] = std::max(own[lane], other[lane]);
        }
        std::memcpy(sights + i, own.data(), sizeof own);
    }
    for (; i < count; ++i) {
        sights[i] = std::max(sights[i], given[i]);
    }
}
} // namespace

void FogRevealer::Describe(Class<FogRevealer>& type) {
    type.Base<Component>();
    type.Field("team", &FogRevealer::team);
    type.Field("radius", &FogRevealer::radius);
}

void FogRevealer::SetTeam(int value) {
    team = value;
    Refresh();
}

void FogRevealer::SetRadius(float value) {
    radius = value;
    Refresh();
}

void FogRevealer::OnEnable() {
    Enrol(sights, Sight{.object = &Object(), .team = team, .radius = radius});
    enrolled = true;
}

void FogRevealer::OnDisable() {
    Withdraw(sights);
    enrolled = false;
}

void FogRevealer::Refresh() {
    if (enrolled) {
        sights[place] = {.object = &Object(), .team = team, .radius = radius};
    }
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
    sights.assign(cells.size(), 0);
    rowFades.assign(static_cast<std::size_t>(grid.y), 1);
    sinceSurvey = Infinity;
    sources.clear();
    sourcesReach = 0;
    stamps.clear();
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
    // Edited only when a pixel changes: a fog that stands still leaves the picture as it is. Only the rows
    // that hold a cell still fading are read.
    const std::span<const std::uint8_t> shown = densities->Pixels();
    std::span<std::uint8_t> pixels;
    for (int row = 0; row < grid.y; ++row) {
        std::uint8_t& fades = rowFades[static_cast<std::size_t>(row)];
        if (!fresh && fades == 0) {
            continue;
        }
        bool stillFades = false;
        for (std::size_t i = CellIndex(0, row); i < CellIndex(0, row + 1); ++i) {
            if (Cell& cell = cells[i]; fresh || cell.shownSight != sights[i]) {
                cell.shownSight += Clamp(sights[i] - cell.shownSight, -fade, fade);
                cell.explored = std::max(cell.explored, cell.shownSight);
                stillFades = stillFades || cell.shownSight != sights[i];
                if (const auto density = static_cast<std::uint8_t>(Clamp01(DensityOf(cell)) * 255);
                    density != shown[i]) {
                    if (pixels.empty()) {
                        pixels = densities->EditPixels();
                    }
                    pixels[i] = density;
                }
            }
        }
        fades = stillFades ? 1 : 0;
    }
}

void FogOfWar::Survey() {
    // An army in close order shares few cells, and each of those is revealed once.
    // The revealers' objects lie apart in memory: each is asked for a few places before it is read.
    constexpr std::size_t ReadAhead = 8;
    surveyed.clear();
    const std::vector<FogRevealer::Sight>& revealers = FogRevealer::Sights();
    for (std::size_t i = 0; i < revealers.size(); ++i) {
        if (i + ReadAhead < revealers.size() && revealers[i + ReadAhead].team == team) {
            __builtin_prefetch(revealers[i + ReadAhead].object->PoseAddress());
        }
        const FogRevealer::Sight& sight = revealers[i];
        if (sight.team != team) {
            continue;
        }
        const Vector3 position = sight.object->Position();
        if (Area().Contains({position.x, position.z})) {
            float& widest = cells[IndexAt(position)].widestRadius;
            if (widest == 0) {
                surveyed.push_back({.cell = static_cast<int>(IndexAt(position))});
            }
            widest = std::max(widest, sight.radius);
        }
    }
    for (Source& source : surveyed) {
        source.radius = std::exchange(cells[static_cast<std::size_t>(source.cell)].widestRadius, 0.0F);
    }
    // Revealed in the order of the cells, as the sight of a cell is the greatest that any of them gives it.
    std::ranges::sort(surveyed, {}, &Source::cell);
    if (surveyed == sources) {
        return;
    }
    std::swap(sources, surveyed);
    // The stamps are made first, as making one may move the others.
    int widestReach = 0;
    for (const Source& source : sources) {
        if (source.radius > 0) {
            widestReach = std::max(widestReach, StampFor(source.radius).reach);
        }
    }
    sourceStamps.clear();
    for (const Source& source : sources) {
        sourceStamps.push_back(source.radius > 0 ? &StampFor(source.radius) : nullptr);
    }
    // A band's sight comes only from the sources within reach of its rows: where those are the last
    // survey's, cell for cell and radius for radius, so is every sight in it: a band with nobody near, or
    // with only those who kept to their cells, is left as it was.
    const int eitherReach = std::max(widestReach, std::exchange(sourcesReach, widestReach));
    const auto within = [&](const std::vector<Source>& all, int firstRow, int lastRow) {
        const auto from = std::ranges::lower_bound(all, (firstRow - eitherReach) * grid.x, {}, &Source::cell);
        const auto to = std::ranges::lower_bound(from, all.end(), (lastRow + eitherReach + 1) * grid.x, {},
                                                 &Source::cell);
        return std::ranges::subrange(from, to);
    };
    // A cell's sight is the greatest that any source gives it, whatever the order, so each band of rows
    // takes the sources that reach it on its own.
    Workers::ForRanges(
        static_cast<std::size_t>(grid.y), RowsPerTask, [&](std::size_t begin, std::size_t end, int) {
            const int firstRow = static_cast<int>(begin);
            const int lastRow = static_cast<int>(end) - 1;
            const auto reaching = within(sources, firstRow, lastRow);
            if (std::ranges::equal(reaching, within(surveyed, firstRow, lastRow))) {
                return;
            }
            std::fill(sights.begin() + static_cast<std::ptrdiff_t>(CellIndex(0, firstRow)),
                      sights.begin() + static_cast<std::ptrdiff_t>(CellIndex(0, lastRow + 1)), 0.0F);
            for (auto source = reaching.begin(); source != reaching.end(); ++source) {
                if (const Stamp* stamp = sourceStamps[static_cast<std::size_t>(source - sources.begin())]) {
                    Reveal({source->cell % grid.x, source->cell / grid.x}, *stamp, firstRow, lastRow);
                }
            }
            for (int row = firstRow; row <= lastRow; ++row) {
                const std::size_t from = CellIndex(0, row);
                bool fades = false;
                for (std::size_t i = from; i < from + static_cast<std::size_t>(grid.x); ++i) {
                    fades = fades || cells[i].shownSight != sights[i];
                }
                rowFades[static_cast<std::size_t>(row)] = fades ? 1 : 0;
            }
        });
}

const FogOfWar::Stamp& FogOfWar::StampFor(float radius) {
    if (const auto found = std::ranges::find(stamps, radius, &Stamp::radius); found != stamps.end()) {
        return *found;
    }
    const float outerRadius = radius + softness / 2;
    Stamp& stamp = stamps.emplace_back(Stamp{.radius = radius});
    stamp.reach = CeilToInt(std::min(outerRadius / cellSize, MaxCellsAlongSide));
    const int side = 2 * stamp.reach + 1;
    stamp.sights.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int row = -stamp.reach; row <= stamp.reach; ++row) {
        glm::ivec2 span(stamp.reach + 1, -stamp.reach - 1);
        for (int column = -stamp.reach; column <= stamp.reach; ++column) {
            const float distance = Length(Vector2(column, row)) * cellSize;
            const float sight = glm::smoothstep(0.0F, softness, outerRadius - distance);
            stamp.sights[static_cast<std::size_t>((row + stamp.reach) * side + column + stamp.reach)] = sight;
            if (sight > 0) {
                span = {std::min(span.x, column), std::max(span.y, column)};
            }
        }
        stamp.spans.push_back(span);
    }
    return stamp;
}

void FogOfWar::Reveal(glm::ivec2 centre, const Stamp& stamp, int bandFirstRow, int bandLastRow) {
    const int side = 2 * stamp.reach + 1;
    const int firstRow = std::max(centre.y - stamp.reach, bandFirstRow);
    const int lastRow = std::min(centre.y + stamp.reach, bandLastRow);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int offset = row - centre.y;
        const glm::ivec2 span = stamp.spans[static_cast<std::size_t>(offset + stamp.reach)];
        const int firstColumn = std::max(centre.x + span.x, 0);
        const int lastColumn = std::min(centre.x + span.y, grid.x - 1);
        if (firstColumn > lastColumn) {
            continue;
        }
        const float* given = &stamp.sights[static_cast<std::size_t>((offset + stamp.reach) * side +
                                                                    stamp.reach + firstColumn - centre.x)];
        RaiseTo(&sights[CellIndex(firstColumn, row)], given, lastColumn + 1 - firstColumn);
    }
}

} // namespace Engine
