/*
 * Lets a walker find its way over a real navigation surface and checks its path, its pauses and
 * its arrivals. The fixture lays the floor, builds the surface and steps before it sets up the
 * walker, so that the first destination already finds ground. After that a test sets a destination
 * and steps, while the reached event counts arrivals. Tests that need another reaction replace
 * that event.
 */
#include "Game/Character/Chaser.h"

#include "Engine/Navigation/NavSurface.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Core/GameScene.h"
#include "Game/Table/Tables.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

class Walker : public Chaser {
public:
    using Chaser::_destinationReachedEvent;
};

// A floor of 20 by 20, in a game that never boots.
class ChaserTest : public test::EngineTest {
protected:
    static constexpr float Speed = 3;

    ChaserTest()
    {
        Tables::Create_Editor();
        game.navMeshSurface = game.node().Add<NavSurface>();
        // The scene is here for its navigation surface only; disabled, it does not run its own
        // updates.
        game.SetEnabled(false);
        Root().AddChild("Floor").Add<NavArea>(NavArea::Kind::Ground, Shape::Rectangle({20, 20}));
        game.UpdateNavMesh();
        Step(5);

        BuildWalker(walker, "Walker");
        walker.Init(nullptr);
        walker.currentMoveSpeed = Speed;
        walker._destinationReachedEvent = [this] { ++arrivals; };
    }

    Node& Place(Vec2 position) { return Root().AddChild("Place", position); }
    Vec2 Position() const { return walker.node().Position(); }

    GameScene& game = Spawn<GameScene>();
    Walker& walker = Spawn<Walker>();
    int arrivals = 0;
};

// Each way point that it reaches costs it a step in which it stands, and it stops within reach of the end.
TEST_F(ChaserTest, GoesAroundAShelfThatIsBuiltInItsWayPausingAtEachWayPoint)
{
    const Box shelf = Box::Around({4, 0}, {2, 3});
    walker.SetDestination(Place({8, 0}));
    // Built after the walker has its destination, so the way it is on has to change.
    Root().AddChild("Shelf", shelf.Centre()).Add<NavArea>(NavArea::Kind::Obstacle, Shape::Rectangle(shelf.Size()));
    game.UpdateNavMesh();

    int pauses = 0;
    // 900 steps are a limit for a walker that gets stuck; the straight way takes under three
    // seconds without pauses.
    for (int step = 0; step < 900 && walker.IsMoving(); ++step) {
        const Vec2 before = Position();
        Step();
        ASSERT_FALSE(shelf.Contains(Position()));
        // The body's depth follows its height on the floor in every step.
        ASSERT_EQ(walker.bodyTransform->Z(), Position().y);
        const float moved = glm::distance(before, Position());
        // No step may cover more than the speed allows, not even one that passes a way point.
        ASSERT_LE(moved, Speed * StepSeconds + 1e-4f) << step;
        // The last step is left out, as by then the walker no longer moves.
        pauses += moved == 0 && walker.IsMoving();
    }
    EXPECT_EQ(arrivals, 1);
    // Points lie at most one reach apart, so even the straight way of 8 would have about this
    // many.
    EXPECT_GT(pauses, int(8 / walker.reachRadius));
    EXPECT_LT(glm::distance(Position(), Vec2(8, 0)), walker.reachRadius);
}

TEST_F(ChaserTest, APathIsSplitIntoPointsNoFartherApartThanTheReach)
{
    walker.reachRadius = 0.6f;
    const Vec2 corners[] = {{0, 0}, {1.3f, 0}, {1.3f, 0}};
    const std::vector<Vec2> points = walker.SmoothPath(corners);
    // 1.3 is more than two reaches of 0.6, so it is split in three. The repeated corner adds no
    // parts in between but stays as a point of its own: 0, three steps and the double make five.
    ASSERT_EQ(points.size(), 5);
    const float expected[] = {0, 1.3f / 3, 2.6f / 3, 1.3f, 1.3f};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i], 1e-5f) << i;
    }
}

TEST_F(ChaserTest, SentToWhereItIsItArrivesAtOnceAndGivesUpTheOldWalk)
{
    walker.SetDestination(Place({8, 0}));
    Step(10);
    const Vec2 here = Position();
    walker.SetDestination(Place(here));
    // Counted before any step, so the arrival comes from within SetDestination.
    EXPECT_EQ(arrivals, 1);
    Step(10);
    // Had the old walk gone on, it would have carried the walker towards 8.
    EXPECT_EQ(Position(), here);
}

TEST_F(ChaserTest, AnArrivalCanStartTheNextWalk)
{
    walker._destinationReachedEvent = [this] {
        if (++arrivals == 1) {
            // The new walk is set from inside the event of the old one, so ending the first must
            // not wipe out the second. The count keeps the second arrival from starting a third
            // walk.
            walker.SetDestination(Place({-1, 1}));
        }
    };
    walker.SetDestination(Place({1, 0}));
    ASSERT_TRUE(StepUntil([&] { return arrivals == 2; }));
    EXPECT_LT(glm::distance(Position(), Vec2(-1, 1)), walker.reachRadius);
    EXPECT_EQ(walker.node().LocalScale().x, 1);
}

TEST_F(ChaserTest, KilledOnTheWayItStartsItsNextLifeStanding)
{
    walker.SetDestination(Place({8, 0}));
    Step(10);
    walker.Kill(true);
    // Init brings the same object back to life, so whatever Kill leaves of the walk would show
    // here.
    walker.Init(nullptr);
    EXPECT_FALSE(walker.IsMoving());
    StepFor(4);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
} // namespace fizz
