/*
 * Small conversions for the user interface: screen centre, clock text, asset keys and dropdown
 * contents.
 */
#include "warloom/match/helpers/Display.h"

#include "engine/app/App.h"
#include "engine/ui/Dropdown.h"
#include "warloom/match/contracts/WarloomDataAsset.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom::WarloomHelper {

Vector3 MiddleScreenPoint() {
    const Engine::ScreenSize size = Engine::App::Current().GetScreenSize();
    // A screen of 1920 by 1080 gives (960, 540, 0).
    return Vector3(size.width, size.height, 0) * 0.5F;
}

std::string TimeToString(float time) {
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 60 and shows as
    // "01:00", not "00:60". Negative times show as "00:00".
    const int seconds = std::max(Engine::RoundToInt(time), 0);
    return Engine::Padded(seconds / 60, 2) + ":" + Engine::Padded(seconds % 60, 2);
}

std::string GetKey(const WarloomDataAsset* asset) {
    return Exists(asset) ? asset->Key() : "Unassigned";
}

void UpdateDropdownValue(Engine::Dropdown& dropdown, std::string_view lastOption,
                         std::vector<std::string> options) {
    // The text may be one of the options that are about to go.
    const int index = std::max(IndexOf(options, lastOption), 0);
    dropdown.SetOptions(std::move(options));
    dropdown.SetValueWithoutNotify(index);
}

} // namespace Warloom::WarloomHelper
