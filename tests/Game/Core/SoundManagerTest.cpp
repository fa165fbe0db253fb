/*
 * Drives the sound manager through its play, stop and volume calls and judges it by what the audio
 * sources in the scene are doing, which PlayingVolumes reads back. Sounds are found by an effect
 * type or by a name, together with an optional place, and the tests hold these keys apart. The
 * last test goes the long way round, from an animator trigger through a clip event to the sound.
 */
#include "Game/Core/SoundManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Game/Core/MakerAnimator.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

using enum SFXType;

struct SoundManagerTest : test::EngineTest {
    SoundManagerTest()
    {
        test::SetSettings({{"Const_SFX_Volume_Down", 0.5f}});
        RegisterSounds(sound);
        SoundManager::InitLocal();
    }

    std::vector<float> PlayingVolumes()
    {
        std::vector<float> volumes;
        for (const AudioSource* source : Root().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) {
                // A muted source that still plays counts as 0 and is not left out, so a test can
                // tell a muted loop from a stopped one.
                volumes.push_back(source->IsMuted() ? 0 : source->Volume());
            }
        }
        return volumes;
    }

    SoundManager& sound = SoundManager::Register();
    // It lies 15 from a bird at the origin, half of the maxSFXDistance of 30 used below, so its
    // sounds lose half their volume.
    Node& machine = Root().AddChild("Machine", {15, 0});
};

TEST_F(SoundManagerTest, EveryEffectHasAClip)
{
    for (const SFXType type : EnumValues<SFXType>()) {
        EXPECT_TRUE(type == None || engine.audio().Clip(ToString(type))->Seconds() > 0.1f) << ToString(type);
    }
}

TEST_F(SoundManagerTest, APlacedSoundFadesWithDistanceAndTheSwitchMutesLoops)
{
    sound.listener = Root().AddChild("Bird");
    sound.PlayLoopSFX(SFX_Mixer, machine);
    // The repeat at the same place adds no source: three calls leave two volumes, 0.5 at the
    // listener and half of that at the machine.
    sound.PlayLoopSFX(SFX_Mixer, machine);
    sound.PlayLoopSFX(SFX_Mixer, sound.listener);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0.25f, 0.5f));

    sound.SetSFXEnable(false);
    sound.PlaySFX(SFX_Success);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0, 0));
}

TEST_F(SoundManagerTest, AnEffectPlaysAtItsEntrysVolumeFromTheDefaultOfItsCase)
{
    sound.defaultBGMVolume = 0.8f;
    sound.defaultSFXVolume = 0.4f;
    sound.sfxSoundData.insert(sound.sfxSoundData.begin(), {SFX_Success, "SFX_Success", 0.5f});
    sound.listener = Root().AddChild("Bird");
    const Ref<Node> nowhere;
    // A distance of 30 starts from the default of 0.8, and 0 starts from that of 0.4 without a
    // fade. At the machine, 0.8 * 0.5 for the entry * 0.5 for the setting * 0.5 for the distance
    // gives 0.1.
    const std::tuple<float, Ref<Node>, float> cases[] = {
        {30, sound.listener, 0.8f * 0.5f * 0.5f},
        {30, machine, 0.8f * 0.5f * 0.5f * 0.5f},
        {30, nowhere, 0.8f * 0.5f * 0.5f},
        {0, machine, 0.4f * 0.5f * 0.5f},
    };
    for (const auto& [distance, place, volume] : cases) {
        sound.maxSFXDistance = distance;
        sound.StopAllSFX();
        sound.PlaySFX(SFX_Success, place);
        EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(testing::FloatEq(volume))) << distance;
    }
    sound.PlaySFX(std::string("No_Such_Sound"));
    EXPECT_EQ(PlayingVolumes().size(), 1);
}

TEST_F(SoundManagerTest, TheMusicPlaysAtItsEntrysVolumeUntilAVolumeIsSet)
{
    sound.bgmSoundData = {{"Forest", "BGM_Forest", 0.7f}};
    sound.PlayBGM("Forest", true);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0.7f));
    // A set volume replaces the entry's 0.7 and is halved by the setting: 0.6 * 0.5 = 0.3.
    sound.SetBGMVolume(0.6f);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0.3f));
    // No entry has this name, and asking for it still ends the music that plays.
    sound.PlayBGM("Desert", true);
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

TEST_F(SoundManagerTest, AnEffectByTypeAndOneByNameAreTwoKeys)
{
    sound.PlayLoopSFX(SFX_Mixer);
    sound.StopSFX(std::string("SFX_Mixer"));
    EXPECT_TRUE(sound.IsPlaying(SFX_Mixer));
    sound.PlayLoopSFX(std::string("SFX_Mixer"));
    EXPECT_EQ(PlayingVolumes().size(), 2);
    sound.StopSFX(SFX_Mixer);
    sound.StopSFX(std::string("SFX_Mixer"));
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

// A source remembers the name it once played, but now plays a sound by type and answers for that alone.
TEST_F(SoundManagerTest, ASourceAnswersOnlyForTheKindOfKeyThatItPlayedLast)
{
    const std::string frying = "SFX_Frying";
    sound.PlaySFX(frying, machine);
    sound.StopSFX(frying, machine);
    sound.PlayLoopSFX(SFX_Mixer);

    sound.StopSFX(frying, machine);
    EXPECT_TRUE(sound.IsPlaying(SFX_Mixer));
    sound.PlayLoopSFX(frying, machine);
    EXPECT_TRUE(sound.IsPlaying(frying, machine));
    sound.StopSFX(frying, machine);
    EXPECT_FALSE(sound.IsPlaying(frying, machine));
    EXPECT_TRUE(sound.IsPlaying(SFX_Mixer));
}

TEST_F(SoundManagerTest, AnIdleSourceDoesNotHideTheLoopThatPlays)
{
    sound.PlaySFX(SFX_Walk);
    sound.PlayLoopSFX(SFX_Mixer);
    sound.StopSFX(SFX_Mixer);
    sound.PlayLoopSFX(SFX_Walk, machine);
    sound.StopSFX(SFX_Walk);
    // This must find the loop already running at the machine. Were it missed, a second one would
    // start and the single stop below would leave a loop playing.
    sound.PlayLoopSFX(SFX_Walk, machine);
    StepFor(2);
    sound.StopSFX(SFX_Walk, machine);
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

TEST_F(SoundManagerTest, AMachinesClipsStartItsSoundsAndItsLoopEndsWithIt)
{
    const auto clipWith = [](std::string event) { return Clip{.seconds = 1, .events = {{0, std::move(event)}}}; };
    // Both events sit at second 0 of their clips, so the one Step in fire is enough to enter the
    // state and start the sound.
    machine.Add<Animator>(AnimatorGraph{
        .states = {{.name = "Idle"},
                   {.name = "Work", .clip = clipWith(MakerAnimator::LoopSoundEvent(SFX_Mixer)), .trigger = "Work"},
                   {.name = "Done", .clip = clipWith(MakerAnimator::SingleSoundEvent(SFX_Fixed)), .trigger = "Done"}}});
    auto& animator = machine.Add<MakerAnimator>();
    const auto fire = [&](const char* trigger, std::string customKey = "") {
        animator.SetTrigger(trigger, false, std::move(customKey));
        Step();
    };

    fire("Work");
    EXPECT_TRUE(sound.IsPlaying(SFX_Mixer, machine));
    fire("Done");
    EXPECT_TRUE(sound.IsPlaying(SFX_Fixed, machine) && !sound.IsPlaying(SFX_Mixer, machine));
    fire("Work", "SFX_Frying");
    EXPECT_TRUE(sound.IsPlaying(std::string("SFX_Frying"), machine));

    machine.Destroy();
    StepFor(2);
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

} // namespace
} // namespace fizz
