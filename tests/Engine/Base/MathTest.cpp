/*
 * Takes a point through a mirrored transform and its inverse, and expects it back.
 */
#include "Engine/Base/Math.h"

#include <gtest/gtest.h>

namespace fizz {

TEST(Affine, InverseUndoesAMirroredTurn)
{
    const Affine transform = Affine::Of({3, -2}, 30, {-2, 0.5f});
    EXPECT_LT(glm::distance(transform.Inverse() * (transform * Vec2{1, 7}), Vec2{1, 7}), 1e-4f);
}

} // namespace fizz
