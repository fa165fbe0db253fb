#pragma once

namespace fizz {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Hold, // Stays at the start, then jumps to the end.
};

// How far along a change is after the fraction `t` of its time: 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace fizz
