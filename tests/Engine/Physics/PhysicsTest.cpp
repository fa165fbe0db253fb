/*
 * Checks when a zone reports a body entering, staying and leaving, and in what order a point query
 * lists its hits. The fixture holds one zone and one round body, and the zone's signals append E,
 * s and X to a string. The tests move or switch these two and step the engine, then compare the
 * string; the last one queries colliders instead.
 */
#include "Engine/Physics/Physics.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

struct PhysicsTest : test::EngineTest {
    PhysicsTest()
    {
        zone.onEnter.Connect(&zone, [this] { heard += "E"; });
        zone.onStay.Connect(&zone, [this] { heard += "s"; });
        zone.onExit.Connect(&zone, [this] { heard += "X"; });
    }

    // Members are initialised before the constructor body runs, so the signals can be connected
    // there.
    Zone& zone = Root().AddChild("Zone", {5, 0}).Add<Zone>(Shape::Rectangle({2, 2}));
    Node& bird = Root().AddChild("Bird", {}, -1).Add<Body>(Shape::Circle(0.5f), "Player").node();
    std::string heard;
};

TEST_F(PhysicsTest, ABodyEntersStaysAndLeaves)
{
    // The first place is inside the bounds but just off the corner.
    for (const Vec2 place : {Vec2{3.6f, 1.4f}, Vec2{3.6f, 0}, Vec2{5, 0}, Vec2{6.4f, 0}, Vec2{6.6f, 0}, Vec2{9, 0}}) {
        bird.SetPosition(place);
        Step();
    }
    // The zone spans x 4 to 6 and y -1 to 1. From (3.6, 1.4) its corner is about 0.57 away, more
    // than the radius 0.5, so nothing is heard; from (3.6, 0) the edge is 0.4 away, which gives E.
    EXPECT_EQ(heard, "EssX");
}

TEST_F(PhysicsTest, SwitchingAZoneAroundABodyRaisesExitAndEnter)
{
    bird.SetPosition({5, 0});
    Step();
    zone.node().SetActive(false);
    EXPECT_EQ(heard, "EX");
    Step();
    zone.node().SetActive(true);
    Step();
    bird.Destroy();
    // The destroyed body still counts for one more step, hence the s before the last X.
    Step(2);
    EXPECT_EQ(heard, "EXEsX");
}

TEST_F(PhysicsTest, AZoneMaySwitchItselfOffAsItIsEntered)
{
    zone.onEnter.Connect(&zone, [this] { zone.SetEnabled(false); });
    bird.SetPosition({5, 0});
    Step(3);
    EXPECT_EQ(heard, "EX");
}

// The zones after it in the same step see the body where the handler put it, not where it was when the step began.
TEST_F(PhysicsTest, AZoneThatMovesABodyAsItEntersHandsItToTheZoneItWasMovedInto)
{
    Zone& far = Root().AddChild("Far", {20, 0}).Add<Zone>(Shape::Rectangle({2, 2}));
    far.onEnter.Connect(&far, [this] { heard += "F"; });
    zone.onEnter.Connect(&zone, [this] { bird.SetPosition({20, 0}); });
    bird.SetPosition({5, 0});
    Step();
    EXPECT_EQ(heard, "EF");
    Step();
    EXPECT_EQ(heard, "EFX");
}

TEST_F(PhysicsTest, APointQueryGivesTheFrontmostFirst)
{
    zone.node().SetLocalScale({-1, 1});
    bird.SetPosition({5, 0});
    const auto hits = engine.physics().CollidersAt({5.2f, 0});
    ASSERT_EQ(hits.size(), 2u);
    // The body's depth of -1 puts it in front of the zone at 0.
    EXPECT_EQ(&hits[0]->node(), &bird);
    EXPECT_TRUE(engine.physics().CollidersAt({6.1f, 0}).empty());
}

} // namespace
} // namespace fizz
