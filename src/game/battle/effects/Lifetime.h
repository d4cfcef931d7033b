#pragma once

#include "game/Forward.h"

namespace Game {

/// Destroys its object after a while. For one-off visuals; what comes often belongs in the effect pool.
class Lifetime final : public Engine::Component {
public:
    static void Describe(Engine::Class<Lifetime>& type) { type.Field("seconds", &Lifetime::seconds); }

private:
    void OnFrame() override {
        seconds -= Engine::Time::Delta();
        if (seconds <= 0) {
            Engine::Destroy(&Object());
        }
    }

    float seconds = 1;
};

} // namespace Game
