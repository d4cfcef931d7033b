/*
 * Turns a tween's linear time into eased progress. The shapes are written in their in form; Out
 * plays one backwards and upside down, and InOut joins both halves. Eased settles the two ends
 * itself, so a shape has to be right only between them.
 */
#include "engine/tween/Tween.h"

namespace Engine {

namespace {
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - Cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    // At t = 0 this is 2^-10, about 0.001 and not 0; Eased answers 0 there without coming here.
    return Exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float Overshoot = 1.70158F; // Swings a tenth of the way beyond.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t) {
    return Expo(t) * Cos((1 - t) * Pi * 20 / 3);
}

/// Four arcs, each a quarter as high as the next.
float Bounce(float t) {
    float peak = 1;
    float halfWidth = 4.0F / 11;
    while (t < peak - halfWidth && halfWidth > 0.05F) {
        // One and a half half-widths are the old one plus the new, so neighbouring arcs touch: the
        // first spans 7/11 to 1, the next 3/11 to 7/11.
        peak -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return Quad(11.0F / 4) * (Quad(halfWidth) - Quad(t - peak));
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    switch (ease) {
    case Ease::linear: break;
    case Ease::inSine: return Sine(time);
    case Ease::outSine: return Out(Sine, time);
    case Ease::inOutSine: return InOut(Sine, time);
    case Ease::inQuad: return Quad(time);
    case Ease::outQuad: return Out(Quad, time);
    case Ease::inOutQuad: return InOut(Quad, time);
    case Ease::inCubic: return Cubic(time);
    case Ease::outCubic: return Out(Cubic, time);
    case Ease::inOutCubic: return InOut(Cubic, time);
    case Ease::inExpo: return Expo(time);
    case Ease::outExpo: return Out(Expo, time);
    case Ease::inBack: return Back(time);
    case Ease::outBack: return Out(Back, time);
    case Ease::inOutBack: return InOut(Back, time);
    case Ease::outElastic: return Out(Elastic, time);
    case Ease::outBounce: return Out(Bounce, time);
    case Ease::inOutBounce: return InOut(Bounce, time);
    }
    return time;
}

} // namespace Engine
