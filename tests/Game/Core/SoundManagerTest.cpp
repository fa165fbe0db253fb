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
        SoundManager::InitLocal();
    }

    std::vector<float> PlayingVolumes()
    {
        std::vector<float> volumes;
        for (const AudioSource* source : Root().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) {
                volumes.push_back(source->IsMuted() ? 0 : source->Volume());
            }
        }
        return volumes;
    }

    SoundManager& sound = SoundManager::Register();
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
    sound.PlayLoopSFX(SFX_Mixer, machine);
    sound.PlayLoopSFX(SFX_Mixer, sound.listener);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0.25f, 0.5f));

    sound.SetSFXEnable(false);
    sound.PlaySFX(SFX_Success);
    EXPECT_THAT(PlayingVolumes(), testing::ElementsAre(0, 0));
}

TEST_F(SoundManagerTest, AnIdleSourceDoesNotHideTheLoopThatPlays)
{
    sound.PlaySFX(SFX_Walk);
    sound.PlayLoopSFX(SFX_Mixer);
    sound.StopSFX(SFX_Mixer);
    sound.PlayLoopSFX(SFX_Walk, machine);
    sound.StopSFX(SFX_Walk);
    sound.PlayLoopSFX(SFX_Walk, machine);
    StepFor(2);
    sound.StopSFX(SFX_Walk, machine);
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

TEST_F(SoundManagerTest, AMachinesClipsStartItsSoundsAndItsLoopEndsWithIt)
{
    const auto clipWith = [](std::string event) { return Clip{.seconds = 1, .events = {{0, std::move(event)}}}; };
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
    EXPECT_TRUE(sound.IsPlaying(SFX_Frying, machine));

    machine.Destroy();
    StepFor(2);
    EXPECT_THAT(PlayingVolumes(), testing::IsEmpty());
}

} // namespace
} // namespace fizz
