#pragma once

#include "game/Forward.h"

namespace Engine {
class Camera;
class RowLayout;
} // namespace Engine

/// Small helpers of the menus.
namespace Game::Tools {

// --- Texts. Their stray blanks, and "1,000K", are deliberate.

/// "1000", "1.50K", "25.0M".
[[nodiscard]] std::string getNumberString(int number);
/// "12,346".
[[nodiscard]] std::string getToString(double number);
/// The two largest units: "1d 5h ", "2h 15m", "15m 10s", "45s".
[[nodiscard]] std::string getTimeStr(Engine::TimeSpan span);
/// "60m 0s", "59s".
[[nodiscard]] std::string getTimeStr(int seconds);
/// "05:09", without the hours.
[[nodiscard]] std::string getTimeStrMS(Engine::TimeSpan span);
/// What all countdowns begin with: the days and hours, each with a blank, and under a day the minutes.
[[nodiscard]] std::string getTimeStrHead(Engine::TimeSpan span);

/// The file gamedata/NAME.FORMAT in the data folder, else the text resource, else an empty text. A name that
/// would lead out of its folder finds nothing.
[[nodiscard]] std::string LoadAsText(std::string_view name, std::string_view format = "txt");
void log(std::string_view text);

// --- Objects and layout

/// Leaves only that child active; -1 for none.
void enableGO(const SceneObject& parent, int id);
void removeChildsInParent(const SceneObject& parent);
/// The child at `id`; when there is none, a new copy of `pattern` or of the first child.
SceneObject& getCell(SceneObject& group, int id, const SceneObject* pattern = nullptr);
/// Of the descendants, only the active ones that draw a mesh are moved.
void setLayer(SceneObject& object, std::string_view layerName, bool includeChildren);

/// Fits the height to the rows of its grid.
void changeContentHeight(const SceneObject& content, int extra);
// These sum the active children without a LayoutElement, but count a gap for every child.
void changeVerticalContentHeight(const SceneObject& content, int extra);
void changeHorizontalContentWidth(const Engine::RowLayout& row, int extra);
void setCardIconSize(Engine::Image& image);

/// Where on the interface's canvas `camera` sees a point of the world.
[[nodiscard]] Vector3 worldToUISpace(Vector3 position, const Engine::Camera& camera);
/// Goes evenly with the screen's shape from the value for a phone to that for a tablet, and beyond.
[[nodiscard]] float getNumberDependingOnScreenSize(float forPhone, float forTablet);

// --- Effects

/// A copy flies to the target, which then pulses.
void flyItem(SceneObject& item, Engine::Image& target);
void pulseImage(const Engine::Image& image);

template <class T> std::vector<T>& Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        std::swap(list[i], list[Engine::Random::Range(i, count)]);
    }
    return list;
}

} // namespace Game::Tools

namespace Game::ShuffleExtensions {

/// A shuffled copy.
template <std::ranges::range Sequence> [[nodiscard]] auto Shuffle(const Sequence& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> copy(sequence.begin(), sequence.end());
    for (auto count = static_cast<int>(copy.size()); count > 1; --count) {
        std::swap(copy[Engine::Random::Range(0, count)], copy[count - 1]);
    }
    return copy;
}

} // namespace Game::ShuffleExtensions
