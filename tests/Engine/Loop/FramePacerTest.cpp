/*
 * Feeds frame times to a FramePacer and counts the steps it gives, which must come to 60 a second
 * whatever the display.
 */
#include "Engine/Loop/FramePacer.h"

#include "Engine/Base/Random.h"

#include <gtest/gtest.h>

namespace fizz {
namespace {

TEST(FramePacerTest, EveryFrameOfAJittery60HzDisplayGetsOneStep)
{
    FramePacer pacer;
    Random random(1);
    double lastLateness = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const double lateness = random.Range(0.f, 0.006f);
        // Lateness shifts a frame but does not add up, so one frame's delay is taken off the next.
        ASSERT_EQ(pacer.StepsFor(1.0 / 60 + lateness - lastLateness), 1) << frame;
        lastLateness = lateness;
    }
}

TEST(FramePacerTest, KeepsTimeOnAnyDisplayAndForgetsAStall)
{
    for (const int hertz : {24, 30, 50, 59, 75, 120, 144, 240}) {
        FramePacer pacer;
        // The rest of the ten seconds is forgotten; carried over, it would push the count below
        // past 600.
        EXPECT_EQ(pacer.StepsFor(10), FramePacer::MostSteps);
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame) {
            steps += pacer.StepsFor(1.0 / hertz);
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

} // namespace
} // namespace fizz
