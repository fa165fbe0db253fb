/*
 * Builds, bounds and inverts plane transformations that are kept as two axis vectors and an
 * origin.
 */
#include "Engine/Base/Math.h"

#include <cmath>

namespace fizz {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Box Affine::Bounds(const Box& box) const
{
    const Vec2 size = box.Size();
    // Taking the axes without sign keeps the extents positive: a 2 by 4 box turned by 90 degrees
    // becomes 4 by 2.
    return Box::Around(*this * box.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const
{
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) {
        return {Vec2{0}, Vec2{0}, Vec2{0}};
    }
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Chosen so that the inverse sends `origin` back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace fizz
