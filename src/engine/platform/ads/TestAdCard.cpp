/*
 * Fills a slider over `seconds` and then tells that the ad was watched; closing does not wait for
 * that.
 */
#include "engine/platform/ads/TestAdCard.h"

#include "engine/Engine.h"
#include "engine/ui/UiTweens.h"

namespace Engine {

void TestAdCard::Describe(Class<TestAdCard>& type) {
    type.Field("seconds", &TestAdCard::seconds);
    type.Field("progress", &TestAdCard::progress).Required();
    type.Field("onWatched", &TestAdCard::onWatched);
    type.Action("Close", &TestAdCard::Close);
}

void TestAdCard::OnFirstFrame() {
    Tweens::SliderValue(*progress, 1, seconds).SetEase(Ease::linear).UseRealTime().OnComplete(this, [this] {
        onWatched.Invoke();
        Watched.Raise();
    });
}

void TestAdCard::Close() {
    // Raised first, because the event is part of the object that is destroyed next.
    Closed.Raise();
    DestroyNow(&Object());
}

} // namespace Engine
