/*
 * Checks when routines resume, stop and are freed, by counting engine steps or rounds. Small
 * coroutines wait once, end at once or repeat an action every frame, and a spawned component owns
 * them. A routine runs up to its first wait inside StartRoutine, so the counts include work done
 * before any step.
 */
#include "Engine/Tween/Tween.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

template <class T>
Routine Await(T awaited)
{
    // The awaited object was taken by value, so it lives in the coroutine's frame for as long as
    // the wait lasts.
    co_await std::move(awaited);
}

Routine Nothing()
{
    co_return;
}

Routine Repeat(std::function<void()> action)
{
    while (true) {
        action();
        co_await NextFrame();
    }
}

struct RoutineTest : test::EngineTest {
    int StepsTaken(Routine routine)
    {
        const RoutineHandle handle = owner->StartRoutine(std::move(routine));
        int steps = 0;
        // The cap ends the loop for a wait that never finishes, so a result of 100 means that it
        // was still running.
        for (; handle.IsRunning() && steps < 100; ++steps) {
            Step();
        }
        return steps;
    }

    Ref<Component> owner = Spawn();
};

TEST_F(RoutineTest, EveryWaitCostsAtLeastAFrame)
{
    EXPECT_EQ(StepsTaken(Nothing()), 0);
    EXPECT_EQ(StepsTaken(Await(NextFrame())), 1);
    EXPECT_EQ(StepsTaken(Await(WaitUntil([] { return true; }))), 1);
    EXPECT_EQ(StepsTaken(Await(WaitSeconds(0))), 1);
    EXPECT_EQ(StepsTaken(Await(WaitSeconds(0.1f))), 6);
    EXPECT_EQ(StepsTaken(Await(Nothing())), 1);
    EXPECT_EQ(StepsTaken(Await(Await(Await(WaitSeconds(0.1f))))), 6);
    // One step more than the plain wait: a step runs routines before tweens, so the end of the
    // tween is seen in the next one.
    EXPECT_EQ(StepsTaken(Await(tween::Delay(*owner, 0.1f, {}))), 7);
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileGameTimeStandsStill)
{
    engine.clock().timeScale = 0;
    EXPECT_EQ(StepsTaken(Await(WaitRealSeconds(0.5f))), 30);
    EXPECT_EQ(StepsTaken(Await(WaitSeconds(0.1f))), 100);
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWaitAndIsThenFreed)
{
    RoutineHandle handle;
    auto rounds = std::make_shared<int>(0);
    // Captured by reference because the first round runs before StartRoutine has returned the
    // handle.
    handle = owner->StartRoutine(Await(Repeat([&handle, rounds] {
        if (*rounds == 2) {
            handle.Stop();
        }
        ++*rounds;
    })));
    Step(10);
    // The third round calls Stop and still reaches the increment.
    EXPECT_EQ(*rounds, 3);
    // The action's copy of the pointer went with the coroutine frame.
    EXPECT_EQ(rounds.use_count(), 1);
}

TEST_F(RoutineTest, OneMayDestroyItsOwner)
{
    int rounds = 0;
    const RoutineHandle handle = owner->StartRoutine(Repeat([&] {
        if (++rounds == 2) {
            owner->node().Destroy();
        }
    }));
    Step(10);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(handle.IsRunning() || owner);
}

TEST_F(RoutineTest, DeactivationEndsThemForGoodAndNoneStartsWhileInactive)
{
    int rounds = 0;
    owner->StartRoutine(Repeat([&] { ++rounds; }));
    owner->node().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(Repeat([&] { ++rounds; })).IsRunning());
    owner->node().SetActive(true);
    Step(3);
    // The one round is the one run by StartRoutine.
    EXPECT_EQ(rounds, 1);
}

TEST_F(RoutineTest, TheOldestRunsFirstAndOneThatThrowsEndsAlone)
{
    std::string order;
    owner->StartRoutine(Repeat([&] { order += 'a'; }));
    const RoutineHandle failing = owner->StartRoutine(Await(Await(WaitUntil([]() -> bool { throw EmptyRefError(); }))));
    owner->StartRoutine(Repeat([&] { order += 'b'; }));
    test::ExpectError("empty Ref in Thing");
    Step(2);
    // One pair comes from the starts and one from each step.
    EXPECT_EQ(order, "ababab");
    EXPECT_FALSE(failing.IsRunning());
}

} // namespace
} // namespace fizz
