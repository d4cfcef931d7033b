#include "game/app/widgets/Widgets.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/UIController.h"
#include "game/battle/tutorial/Tutorial.h"
#include "game/battle/windows/GameUI.h"

namespace Game {

void ButtonClickSound::OnFirstFrame() {
    startScale = Object().LocalScale();
    if (auto* button = GetComponent<Engine::Button>()) {
        button->Clicked.Subscribe(this, &ButtonClickSound::bounce);
    }
}

void ButtonClickSound::bounce() {
    constexpr float Bigger = 1.2F;
    Tweens::Kill(Object(), true);
    Tweens::Scale(Object(), startScale * Bigger, 0.1F).UseRealTime().OnComplete(this, [this] {
        Tweens::Scale(Object(), startScale, 0.05F).UseRealTime();
    });
}

void SizeAnim::Describe(Engine::Class<SizeAnim>& type) {
    type.Field("scale", &SizeAnim::scale);
    type.Field("time", &SizeAnim::time);
    type.Action("pulse", &SizeAnim::pulse);
    type.Action("stop", &SizeAnim::stop);
}

void SizeAnim::pulse() {
    Tweens::Kill(Object(), true);
    Object().SetLocalScale(Vector3(1));
    Tweens::Scale(Object(), Vector3(scale), time)
        .SetEase(Engine::Ease::linear)
        .SetLoops(-1, Engine::Loop::yoyo)
        .UseRealTime();
}

void SizeAnim::stop() {
    Tweens::Kill(Object(), true);
    Object().SetLocalScale(Vector3(1));
}

void DestroyByTime::OnFrame() {
    lifetime -= Engine::Time::Delta();
    if (lifetime <= 0) {
        Engine::Destroy(&Object());
    }
}

void UIOnObject::Describe(Engine::Class<UIOnObject>& type) {
    type.Field("targetPos", &UIOnObject::targetPos);
}

void UIOnObject::follow() {
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        Object().SetPosition(Tools::worldToUISpace(targetPos, *camera));
    }
}

void Link::Describe(Engine::Class<Link>& type) {
    type.Field("url", &Link::url);
    type.Action("click", &Link::click);
}

void Link::click() const {
    Log::Info("Link click: " + url);
    Engine::Device::OpenLink(url);
}

} // namespace Game

namespace Game {

void FindButton::find() {
    // Its object stays active while it is hidden, so whether it shows is the window's to say.
    const Popup* battleScreen = *GameUI::instance ? GameUI::instance->GetComponent<Popup>() : nullptr;
    if (battleScreen && battleScreen->isActive()) {
        if (!Tutorial::basicFinished()) {
            return; // The map stays shut while the first lessons run, and so does what shows over the battle.
        }
        UIController::showScreen("MapUI");
    }
    // Outside a battle, or with no popup showing, there may be nothing to close.
    if (Popup* shown = UIController::activePopup()) {
        shown->hidePopup();
    }
}

} // namespace Game
