/*
 * Maps the fraction of a tween's time to its progress, one formula per curve. The out curves
 * mostly run on the time left, and the back and elastic ones go beyond the range from 0 to 1 on
 * their way.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Base/Math.h"

#include <cmath>

namespace fizz {
namespace {

float InBack(float t)
{
    constexpr float overshoot = 1.70158f;
    // Negative until t = 0.63, with its lowest point near -0.1 at t = 0.42.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas, each a quarter as high as the last.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    // The arcs meet at height 1: at x = 2 both 0.25 + 1 - 1/4 and 0.0625 + 1 - 1/16 give 1.
    const auto arc = [x](float centre, float depth) { return (x - centre) * (x - centre) + 1 - depth; };
    if (x < 1) {
        return arc(0, 1);
    }
    if (x < 2) {
        return arc(1.5f, 1.f / 4);
    }
    return x < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Makes the ends exact: the elastic formula alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutQuart:
        return 1 - left * left * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(left);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::Hold:
        return 0;
    }
    return t;
}

} // namespace fizz
