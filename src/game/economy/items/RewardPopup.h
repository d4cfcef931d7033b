#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "game/app/windows/CustomPopup.h"
#include "game/app/windows/Window.h"

namespace Game {

class Item;

/// Shows what was just received. Set `count` and either `iconGO` or `icon` (clearing `iconGO`) first.
class RewardPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<RewardPopup>& type);

    void onShow() override;
    /// Feeds the window with a copy of `iconObject` and shows it.
    static void show(const SceneObject& iconObject, int amount);

    static inline AppStatic<Engine::Sprite> icon;
    static inline AppStatic<Ref<SceneObject>> iconGO;
    static inline AppStatic<int> count;
    static inline AppStatic<std::string> title; ///< A localization key.

private:
    void fitToPicture(SceneObject& copy) const;

    Ref<Engine::Text> countText;
    Ref<Engine::Image> image;
    Ref<SceneObject> imageTr; ///< Holds the copied icon object.
    Ref<Engine::Text> titleText;
    Ref<SceneObject> removeAdsGO;
};

/// Tells what a source item may contain.
class ContentPopup final : public CustomPopup, public IParametricWindow<Item> {
public:
    static void Describe(Engine::Class<ContentPopup>& type);

    void Setup(Item& item) override;

private:
    Ref<Engine::Text> _itemsText;
    Ref<SceneObject> itemIcons; ///< Icons for what the item may drop, one child for each.
};

} // namespace Game
