/*
 * Runs tweens on one node and checks both the values they write and the callbacks they fire. Noted
 * hangs a C on completion and a K on the kill, and both land in one string, so a test reads order
 * and number of calls at once. Time moves only through Step, sixty to the second.
 */
#include "Engine/Tween/Tween.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

struct TweenTest : test::EngineTest {
    Callback<> Note(char letter)
    {
        return [this, letter] { heard += letter; };
    }
    Tween Noted(Tween tween) { return tween.OnComplete(Note('C')).OnKill(Note('K')); }
    float X() const { return node.LocalPosition().x; }

    Node& node = Root().AddChild("Thing");
    std::string heard;
};

TEST_F(TweenTest, EasesOutByDefaultAndTakesItsFullTimeEvenWithNowhereToGo)
{
    // Tweens go on while their target is inactive.
    node.SetActive(false);
    tween::LocalMoveX(node, 4, 1);
    Noted(tween::Scale(node, 1, 1));
    Step(30);
    // Halfway, easing out has covered 1 - 0.5² = 0.75 of the way, so 3 of 4.
    EXPECT_NEAR(X(), 3, 1e-4f);
    Step(29);
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "CK");
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd)
{
    Noted(tween::LocalMoveX(node, 4, 1));
    Step(30);
    tween::Kill(node);
    Step(60);
    EXPECT_NEAR(X(), 3, 1e-4f);
    EXPECT_EQ(heard, "K");

    const Tween second = Noted(tween::LocalMoveX(node, 9, 1));
    tween::Complete(node);
    // The tween is already over, so this second call must not add another CK.
    second.Complete();
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(heard, "KCK");
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget)
{
    const Tween tween = Noted(tween::LocalMoveX(node, 4, 0.1f));
    node.Destroy();
    // Twenty steps outlast the 0.1 seconds, so a surviving tween would have been heard.
    Step(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(heard, "");
}

TEST_F(TweenTest, FollowsGameTimeUnlessMadeWithRealTime)
{
    engine.clock().timeScale = 0;
    tween::LocalMoveX(node, 4, 0.1f);
    tween::LocalMoveY(node, 4, 0.1f).SetTimeBase(TimeBase::Real);
    Step(10);
    EXPECT_EQ(node.LocalPosition(), Vec2(0, 4));
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnInEveryRound)
{
    Noted(tween::Sequence(node))
        .Append(tween::LocalMoveX(node, 2, 1).SetEase(Ease::Linear))
        .Join(tween::Scale(node, 3, 0.5f))
        .AppendCallback(Note('a'))
        .AppendInterval(1)
        .Append(tween::LocalMoveX(node, 6, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    // A round lasts three seconds, as the joined scale runs beside the first move. The sixth
    // sample falls on the seam and already reads the start of round two, 0 instead of 6.
    for (const float expected : {1, 2, 2, 2, 4, 0, 1, 2, 2, 2, 4, 6}) {
        StepFor(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
    EXPECT_EQ(node.LocalScale(), Vec2(3));
    EXPECT_EQ(heard, "aaCK");
}

TEST_F(TweenTest, AYoyoAndAShakeEndWhereTheyBegan)
{
    node.SetLocalRotation(5);
    tween::LocalMoveX(node, 4, 0.5f).SetLoops(2, LoopType::Yoyo);
    tween::ShakeRotation(node, 1, 10);
    Step(3);
    EXPECT_GT(node.LocalRotation(), 10);
    Step(27);
    EXPECT_NEAR(X(), 4, 1e-3f);
    Step(30);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.LocalRotation(), 5);
}

} // namespace
} // namespace fizz
