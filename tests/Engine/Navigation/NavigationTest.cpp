/*
 * Builds a walkable mesh from a floor and a wall, then looks for paths and moves a walker over it.
 * A rebuild is finished by a later step, so the tests go through Built, or call Step themselves,
 * before they use the mesh.
 */
#include "Engine/Navigation/NavSurface.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

// A floor of 12 by 10 with a wall across the middle that leaves a passage at the top.
struct NavigationTest : test::EngineTest {
    NavigationTest() { Root().AddChild("Floor").Add<NavArea>(NavArea::Kind::Ground, Shape::Rectangle({12, 10})); }

    // Rebuilds from the geometry of this moment, so a wall switched on or off earlier is taken
    // into account.
    const NavMesh& Built()
    {
        surface.Rebuild();
        Step();
        return surface.mesh();
    }

    NavSurface& surface = Spawn<NavSurface>();
    NavArea& wall =
        Root().AddChild("Wall", {0, -0.6f}).Add<NavArea>(NavArea::Kind::Obstacle, Shape::Rectangle({2, 8.8f}));
};

TEST_F(NavigationTest, IsBuiltLaterFromTheGeometryAsItWasAtTheStart)
{
    bool isDone = false;
    surface.Rebuild([&] { isDone = true; });
    // Switched off after the rebuild began, the wall still counts in that mesh. The next build no
    // longer has it, and the path is a straight line of two points.
    wall.node().SetActive(false);
    EXPECT_TRUE(surface.IsBuilding() && surface.mesh().IsEmpty() && !isDone);
    Step();
    EXPECT_TRUE(isDone && !surface.IsBuilding());
    EXPECT_FALSE(surface.mesh().Nearest({0, 0}, 0.5f));
    EXPECT_EQ(Built().FindPath({-4, -3}, {4, -3}).size(), 2u);
}

TEST_F(NavigationTest, APathGoesThroughANarrowPassage)
{
    const std::vector<Vec2> path = Built().FindPath({-4, -3}, {4, -3});
    ASSERT_GE(path.size(), 4u);
    EXPECT_EQ(path.front(), Vec2(-4, -3));
    EXPECT_EQ(path.back(), Vec2(4, -3));
    // The wall reaches from -5 up to 3.8, so the path must climb above its top.
    EXPECT_GT(std::ranges::max(path, {}, [](Vec2 corner) { return corner.y; }).y, 3.8f);
}

TEST_F(NavigationTest, AWalkerSlidesAlongEdgesAndIsMovedOffGroundThatIsBuiltOn)
{
    const NavMesh& mesh = Built();
    Vec2 position{-2, -3};
    // Forty steps ask for 4 in each direction. The wall stops x a walker's radius before its edge
    // at -1, while y goes on from -3 to 1.
    for (int i = 0; i < 40; ++i) {
        position = mesh.Slide(position, position + Vec2{0.1f, 0.1f});
    }
    EXPECT_NEAR(position.x, -1 - NavMesh::WalkerRadius, 0.11f);
    EXPECT_NEAR(position.y, 1, 0.2f);

    // From 0.4 the right edge is nearer than the left, so the walker comes out there.
    EXPECT_NEAR(mesh.Slide({0.4f, 0}, {0.4f, 0}).x, 1 + NavMesh::WalkerRadius, 0.11f);
}

} // namespace
} // namespace fizz
