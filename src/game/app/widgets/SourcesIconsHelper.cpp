/*
 * Maps a material to one of six child icons by child index and plays that child's pop-up: it grows
 * from half size, waits two seconds and shrinks away.
 */
#include "game/app/widgets/SourcesIconsHelper.h"

#include "engine/tween/Tween.h"
#include "game/app/util/Tools.h"

namespace Game {

void SourcesIconsHelper::OnFirstFrame() {
    instance = this;
    Tools::enableGO(Object(), -1);
}

void SourcesIconsHelper::show(ItemType kind) const {
    using enum ItemType;
    // Kinds may share a child: Bread and Sugar both pop up child 2.
    static const Engine::OrderedMap<ItemType, int> targets{
        {Wood, 0}, {Sewing, 1},    {Flower, 1}, {Bread, 2}, {Sugar, 2},
        {Milk, 3}, {AnimalFat, 3}, {Stone, 4},  {Clay, 4},  {Paper, 5}};
    if (!targets.Contains(kind)) {
        return;
    }
    SceneObject& icon = Object().Child(targets.At(kind));
    if (!icon.IsActiveSelf()) {
        icon.SetLocalScale(Vector3(0.5F));
        icon.SetActive(true);
        Tweens::Scale(icon, Vector3(1), 0.2F);
    }
    Tweens::Scale(icon, Vector3(0.5F), 0.3F).SetDelay(2).OnComplete(&icon, [&icon] {
        icon.SetActive(false);
    });
}

} // namespace Game
