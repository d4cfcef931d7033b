/*
 * Links one button of a tab bar to its screen and moves the highlight between buttons. The two
 * jobs are separate: tabClick only asks the screen to show, which Popup may refuse during the
 * tutorial, while updateTabs alone changes which button looks chosen.
 */
#include "game/app/widgets/Tab.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/app/windows/Popup.h"

namespace Game {

namespace {
constexpr float MoveSeconds = 0.2F;
constexpr float ChosenWidth = 70;
constexpr float ChosenIconScale = 1.1F;
constexpr float ChosenIconLift = 40;
constexpr int LiftAxis = 1; ///< y, along which a chosen icon rises.
} // namespace

void Tab::Describe(Engine::Class<Tab>& type) {
    type.Field("screen", &Tab::screen).Required();
    type.Field("icon", &Tab::icon);
    type.Action("tabClick", &Tab::tabClick);
    type.Action("updateTabs", &Tab::updateTabs);
    type.Check([](const Tab& tab) -> std::string {
        return tab.Object().Find("Active") ? "" : "it needs a child named 'Active'";
    });
}

void Tab::OnFirstFrame() {
    screen->tab = this;
}

void Tab::tabClick() const {
    Log::Info("tabClick");
    screen->showScreen();
}

void Tab::updateTabs() {
    const SceneObject* parent = Object().Parent();
    for (SceneObject* sibling : parent ? parent->Children() : std::vector<SceneObject*>()) {
        Tab* other = sibling->GetComponent<Tab>();
        // A sibling named "TutorialOverlay" keeps its look even if it carries a Tab.
        if (other && other != this && sibling->Name() != "TutorialOverlay") {
            other->setChosen(false);
        }
    }
    setChosen(true);
}

void Tab::setChosen(bool chosen) {
    if (SceneObject* active = Object().Find("Active")) {
        active->SetActive(chosen);
    }
    if (auto* element = GetComponent<Engine::LayoutElement>()) {
        element->SetEnabled(chosen);
        Tweens::PreferredSize(*element, {chosen ? ChosenWidth : 0, 0}, MoveSeconds);
    }
    if (icon) {
        // Stops the moves of an earlier choice, so that quick changes do not leave two tweens
        // pulling the icon towards different sizes and heights.
        Tweens::Kill(*icon);
        Tweens::Scale(*icon, Vector3(chosen ? ChosenIconScale : 1), MoveSeconds);
        Tweens::LocalMoveAxis(*icon, LiftAxis, chosen ? ChosenIconLift : 0, MoveSeconds);
    }
}

} // namespace Game
