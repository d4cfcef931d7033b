#pragma once

#include "game/Forward.h"

namespace Game {

class Popup;

/// A button of a tab bar that shows its screen. The chosen one lights its child "Active", widens and lifts
/// its icon.
class Tab final : public Engine::Component {
public:
    static void Describe(Engine::Class<Tab>& type);

    void tabClick() const;
    /// Chooses this one and none of its siblings.
    void updateTabs();

private:
    void OnFirstFrame() override;
    void setChosen(bool chosen);

    Ref<Popup> screen;
    Ref<SceneObject> icon;
};

} // namespace Game
