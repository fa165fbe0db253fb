/*
 * Queues visits of the camera to nodes and checks the order of their callbacks and the follow that
 * comes after. Moving and waiting are set to one second each, so a visit takes about two. Each
 * callback notes its letter with the camera's x, which shows where the camera was when it ran. The
 * bird stands outside the bounds at x 9, so following it always ends at the edge, 5.
 */
#include "Game/Core/CameraManager.h"

#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

struct CameraManagerTest : test::EngineTest {
    CameraManagerTest()
    {
        test::SetSettings({{"Time_Main_Camera_Zoom_Move", 1}, {"Time_Main_Camera_Zoom_Wait", 1}});
        camera.player = Root().AddChild("Bird", {9, 1});
        camera.SetBounds({{-5, -5}, {5, 5}});
    }

    Callback<> Note(char letter)
    {
        return [this, letter] { heard += fmt::format("{}@{} ", letter, camera.node().Position().x); };
    }

    CameraManager& camera = Spawn<CameraManager>();
    Node& boat = Root().AddChild("Boat", {-3, 0});
    std::string heard;
};

TEST_F(CameraManagerTest, VisitsPlayInOrderAndThenItFollowsWithinTheBounds)
{
    const Ref<Node> gone = Root().AddChild("Gone", {4, 0});
    camera.AddCameraEvent(boat, Note('a'));
    camera.AddCameraEvent(gone, Note('b'));
    // The boat is already queued, so this visit is dropped and x is never heard.
    camera.AddUniqueCameraEvent(boat, Note('x'));
    gone->Destroy();
    StepFor(3.5f);
    // The second target is gone, but its callback still runs, with the camera where the first
    // visit left it.
    EXPECT_EQ(heard, "a@-3 b@-3 ");

    StepFor(2);
    EXPECT_EQ(camera.node().Position().x, 5);
    EXPECT_NEAR(camera.node().Position().y, 1, 1e-3);
}

TEST_F(CameraManagerTest, AFollowSmoothsTowardTheBirdAndThenKeepsToTheBounds)
{
    camera.smoothSpeed = 0.5f;
    camera.node().SetPosition({8, 3});
    Step();
    // Halfway from 8, 3 to the bird at 9, 1 is 8.5, 2, and then x is cut to 5. Limiting only the
    // target would give 6.5.
    EXPECT_EQ(camera.node().Position(), Vec2(5, 2));
}

TEST_F(CameraManagerTest, ARestartedVisitRunsItsCallbackOnce)
{
    camera.AddCameraEvent(boat, Note('a'));
    StepFor(1.5f);
    // Starts the visit over before it is finished.
    camera.RunCameraEvent();
    StepFor(5);
    EXPECT_EQ(heard, "a@-3 ");
}

TEST_F(CameraManagerTest, ACallbackMayEmptyAndRefillTheQueue)
{
    camera.AddCameraEvent(boat, [this] {
        // The queue is emptied while the visit that calls this is still part of it.
        camera.KillCameraEvent();
        camera.AddCameraEvent(camera.player, Note('b'));
    });
    StepFor(5);
    // A visit may leave the bounds: it goes to the bird itself at 9, not to the edge at 5.
    EXPECT_EQ(heard, "b@9 ");
    EXPECT_TRUE(camera.FollowingPlayer());
}

} // namespace
} // namespace fizz
