/*
 * Fits the puzzle's screen to its parent's size, checked on each frame but worked out anew only
 * when that size changes. layOut first saves the placements from the content, then compares the
 * room with what each arrangement needs and applies one of them with a scale. The saved placements
 * are what makes the way back from side by side to upright possible.
 */
#include "game/battle/puzzle/PuzzleLayout.h"

namespace Game {

void SidewaysPlace::Describe(Engine::Class<SidewaysPlace>& type) {
    type.Field("rect", &SidewaysPlace::rect).Required();
    type.Field("place", &SidewaysPlace::place);
}

void PuzzleLayout::Describe(Engine::Class<PuzzleLayout>& type) {
    type.Field("sidewaysRoom", &PuzzleLayout::sidewaysRoom);
    type.Field("uprightRoom", &PuzzleLayout::uprightRoom);
    type.Field("places", &PuzzleLayout::places);
    type.Field("hiddenSideways", &PuzzleLayout::hiddenSideways);
    // layOut divides by both rooms, so a zero in either would spoil the scale.
    type.Check([](const PuzzleLayout& layout) -> std::string {
        return layout.sidewaysRoom.x > 0 && layout.sidewaysRoom.y > 0 && layout.uprightRoom.x > 0 &&
                       layout.uprightRoom.y > 0
                   ? ""
                   : "sidewaysRoom and uprightRoom must be more than nothing both ways";
    });
}

void PuzzleLayout::OnEnable() {
    layOut();
}

void PuzzleLayout::OnDisable() {
    showHidden(true);
    // Forgetting the size makes the next OnEnable lay out again even in an unchanged window, which
    // hides the objects shown here once more if need be.
    laidOutFor.reset();
}

void PuzzleLayout::showHidden(bool shown) const {
    for (const Ref<SceneObject>& object : hiddenSideways) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

void PuzzleLayout::OnFrame() {
    layOut();
}

void PuzzleLayout::layOut() {
    const Engine::RectTransform* parent = GetRect().ParentRect();
    if (!parent) {
        return;
    }
    const Engine::Vector2 room = parent->Size();
    if (laidOutFor == room) {
        return;
    }
    laidOutFor = room;
    remember();
    // Side by side wins where it shows the board larger than upright does, which is at its reference size.
    const Engine::Vector2 fits = room / sidewaysRoom;
    // A room of 2400 by 1200 gives 1.30 and 1.15, so the scale is 1.15 and the parts stand side by
    // side. One of 1080 by 1920 gives 0.58 and stays upright.
    const float scale = std::min(fits.x, fits.y);
    sideways = scale > 1;
    if (sideways) {
        placeSideways(room, scale);
    } else {
        const Engine::Vector2 fitsUpright = room / uprightRoom;
        // Upright is never scaled below 1. A room of 1200 by 2400 gives 1.11 and 1.25, so the
        // width decides.
        placeUpright(room, std::max(1.0F, std::min(fitsUpright.x, fitsUpright.y)));
    }
    showHidden(!sideways);
}

void PuzzleLayout::remember() {
    // Saved only once, before anything is moved. A later pass could take the sideways placements
    // for the content's own.
    if (ownUpright) {
        return;
    }
    ownUpright = GetRect().Placement();
    for (const SidewaysPlace& part : places) {
        upright.push_back(part.rect->Placement());
    }
}

void PuzzleLayout::placeUpright(Engine::Vector2 room, float scale) {
    if (scale > 1) {
        // Size and scale cancel out, so the screen covers the room exactly: 1200 by 2400 at 1.11
        // becomes 1080 by 2160 units.
        GetRect().SetPlacement({.pivot = Engine::Vector2(0.5F), .size = room / scale});
    } else {
        GetRect().SetPlacement(*ownUpright);
    }
    Object().SetLocalScale(Vector3(scale));
    for (std::size_t i = 0; i < places.size(); ++i) {
        // remember stored one entry for each place in the same order, so the two lists share their
        // index.
        places[i].rect->SetPlacement(upright[i]);
    }
}

void PuzzleLayout::placeSideways(Engine::Vector2 room, float scale) {
    GetRect().SetPlacement({.pivot = Engine::Vector2(0.5F), .size = room / scale});
    Object().SetLocalScale(Vector3(scale));
    for (const SidewaysPlace& part : places) {
        part.rect->SetPlacement(part.place);
    }
}

} // namespace Game
