/*
 * Checks the clock of an AudioSource, which advances with the steps even if nothing is heard, and
 * the sums that a Mixer writes.
 */
#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

using AudioTest = test::EngineTest;

std::shared_ptr<AudioClip> Clip(std::vector<int16_t> samples)
{
    return std::make_shared<AudioClip>(std::move(samples));
}

std::shared_ptr<AudioClip> OneSecond()
{
    // Samples of the channels are interleaved, so a second takes Rate times Channels of them.
    return Clip(std::vector<int16_t>(AudioClip::Rate * AudioClip::Channels));
}

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice)
{
    auto& source = Spawn<AudioSource>();
    source.SetClip(OneSecond());
    source.Play();
    StepFor(0.5f);
    source.Pause();
    StepFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    StepFor(0.25f);
    // The two seconds of pause do not count: 0.5 + 0.25.
    EXPECT_NEAR(source.Time(), 0.75f, 1e-4f);
    source.Seek(0.9f);
    StepFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoops(true);
    EXPECT_FALSE(source.IsPlaying());
    // A one-shot ends after its second even though the source is set to loop.
    source.PlayOneShot(OneSecond());
    EXPECT_TRUE(source.IsPlaying());
    StepFor(1.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    StepFor(2.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
}

TEST(Mixer, AddsVoicesLoopsThemAndNeverWrapsAround)
{
    Mixer mixer;
    std::array<int16_t, 6> heard;
    // The pair repeats under the second voice, which is halved: 100 + 20, -100 + 20, 100 + 40,
    // -100 + 40, then the loop alone.
    mixer.Start(Clip({100, -100}), 0, 1, true);
    mixer.Start(Clip({40, 40, 80, 80}), 0, 0.5f, false);
    mixer.Mix(heard);
    EXPECT_THAT(heard, testing::ElementsAre(120, -80, 140, -60, 100, -100));

    mixer.Start(Clip({30000, -30000}), 0, 1, false);
    mixer.Start(Clip({30000, -30000}), 0, 1, false);
    mixer.Mix(heard);
    // The sum of 60100 does not fit 16 bits and would wrap to -5436.
    EXPECT_GT(heard[0], 30000);
    EXPECT_LT(heard[1], -30000);
}

} // namespace
} // namespace fizz
