/*
 * Plays a small graph of states on a bird whose Body moves up and down, and reads the result from
 * the height of that node, the current state and the events heard. A second is 60 steps, so the
 * tests can place a clip's end to the step.
 */
#include "Engine/Animation/Animator.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

// Walk and Hop share a track that rises evenly by 1 in one second, so the lift tells the time
// within the clip. Walk loops, while Hop ends and goes on to Idle.
AnimatorGraph Graph()
{
    const Track rise{"Body", Channel::Y, {{0, 0}, {1, 1, Ease::Linear}}};
    return {.states = {{.name = "Idle"},
                       {.name = "Walk", .clip = {1, true, {rise}, {{0, "Left"}, {0.5f, "Right"}}}, .trigger = "Go"},
                       {.name = "Hop", .clip = {1, false, {rise}, {{1, "Landed"}}}, .trigger = "Jump", .next = "Idle"},
                       {.name = "Sit", .clip = {.tracks = {Hold("Body", Channel::Y, -1)}}}},
            .transitions = {{"Idle", "Sit", "isSit", true}, {"Sit", "Idle", "isSit", false}},
            .overlay = {.tracks = {Hold("Body", Channel::Y, 4)}}};
}

struct AnimatorTest : test::EngineTest {
    AnimatorTest()
    {
        animator.onEvent.Connect(&bird, [this](std::string_view name) { events.emplace_back(name); });
    }

    // Looks the node up by name each time, because one test destroys the first Body and adds
    // another. 10 is the height at rest.
    float Lift() const { return bird.Find("Body")->Position().y - 10; }

    Node& bird = Root().AddChild("Bird");
    Node& body = bird.AddChild("Body", {0, 10});
    Animator& animator = bird.Add<Animator>(Graph());
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerSetEveryFrameNeitherRestartsItsClipNorLingers)
{
    // 135 steps are 2.25 seconds: two whole loops and a quarter, hence a lift of 0.25 and a third
    // "Left". A restart on each trigger would hold the clip near its start.
    for (int i = 0; i < 135; ++i) {
        animator.SetTrigger("Go");
        animator.SetTrigger("Unknown");
        Step();
    }
    EXPECT_NEAR(Lift(), 0.25f, 1e-3f);
    EXPECT_THAT(events, testing::ElementsAre("Left", "Right", "Left", "Right", "Left"));

    // Had a "Go" been left over, these two steps would lead back to Walk.
    animator.Play("Idle");
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, AClipsEndAndBoolsLeadOn)
{
    animator.SetTrigger("Jump");
    animator.SetBool("isSit", true);
    Step(59);
    EXPECT_EQ(animator.CurrentState(), "Hop");
    // Step 60 ends the clip, fires "Landed" and passes through Idle to Sit, since isSit is already
    // set.
    Step();
    EXPECT_THAT(events, testing::ElementsAre("Landed"));
    EXPECT_EQ(animator.CurrentState(), "Sit");
    animator.SetBool("isSit", false);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BlendsByCrossFadeAndOverlayWeight)
{
    animator.CrossFade("Sit", 1);
    // Without this the transition from Sit to Idle would hold, as it waits for isSit to be false.
    animator.SetBool("isSit", true);
    StepFor(0.25f);
    EXPECT_NEAR(Lift(), -0.25f, 1e-3f);
    animator.overlayWeight = 0.5f;
    StepFor(1);
    // Sit now counts in full at -1, and the overlay goes halfway from there to 4: -1 + 0.5 * 5 =
    // 1.5.
    EXPECT_NEAR(Lift(), 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, ASwappedBodyIsBoundAgain)
{
    animator.SetBool("isSit", true);
    body.Destroy();
    bird.AddChild("Body", {0, 10});
    Step(2);
    EXPECT_EQ(Lift(), -1);
}

} // namespace
} // namespace fizz
