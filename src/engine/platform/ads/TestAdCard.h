#pragma once

#include "engine/ui/Slider.h"

namespace Engine {

/// The window that stands in for an ad. It runs in real time, and stays until it is closed.
class TestAdCard final : public Component {
public:
    static void Describe(Class<TestAdCard>& type);

    void Close();

    Event<> Watched;
    Event<> Closed;

private:
    void OnFirstFrame() override;

    float seconds = 3;
    Ref<Slider> progress;
    CallbackList<> onWatched;
};

} // namespace Engine
