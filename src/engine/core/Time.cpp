/*
 * Reads the wall clock from the clock in the state, or from SystemClock while none is set.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace Engine {

Time::State Time::state;

DateTime Time::Utc() {
    return state.clock ? state.clock->Utc() : SystemClock().Utc();
}

DateTime Time::Local() {
    return Utc() + (state.clock ? state.clock->LocalOffset() : SystemClock().LocalOffset());
}

} // namespace Engine
