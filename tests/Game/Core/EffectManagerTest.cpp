/*
 * Plays effects from a pool and checks when they end, what they call and when they are handed out
 * again. Showing an effect takes a pooled item if there is one. A play ends by itself, a loop by
 * PushItem, and either way the item goes back for the next request of its type. Comparing item
 * pointers shows whether one was reused.
 */
#include "Game/Core/EffectManager.h"

#include "Game/Core/PrefabManager.h"
#include "Game/Core/Templates/EffectTemplates.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

using enum VFX_Type;

struct EffectManagerTest : test::EngineTest {
    EffectManagerTest()
    {
        RegisterEffectTemplates(PrefabManager::Register());
        PrefabManager::InitLocal();
    }

    EffectManager& effects = Spawn<EffectManager>();
};

TEST_F(EffectManagerTest, APlayRunsTheCallbacksOfLivingOwnersAndIsThenReused)
{
    std::string heard;
    // Stands for the owner of a callback and is destroyed before that callback is due.
    auto facility = std::make_unique<Object>();
    EffectItem* item = effects.ShowVFX(VFX_Spawn_NPC, {1, 2}, [&] { heard += "end"; });
    item->InsertCallback(0.2f, {facility.get(), [&] { heard += "gone "; }});
    // Adds a callback while callbacks are being run. With no delay, it still has to run before the
    // play ends.
    item->InsertCallback(0.2f, [&] { item->InsertCallback(0, [&] { heard += "hire "; }); });
    facility.reset();

    StepFor(0.15f);
    EXPECT_EQ(heard, "");
    StepFor(2);
    EXPECT_EQ(heard, "hire end");
    EXPECT_EQ(effects.ShowVFX(VFX_Spawn_NPC, {}), item);
}

// A pooled effect stays where it was; one that was left under a bird goes with the bird.
TEST_F(EffectManagerTest, ALoopEndsOnlyWhenPushedIsPooledOnceAndGoesWithItsParent)
{
    Node& bird = Root().AddChild("Bird");
    const Ref<EffectItem> aura = effects.ShowLoopVFX(VFX_Buff_CH, bird);
    StepFor(5);
    EXPECT_TRUE(aura->IsRunning());

    aura->PushItem();
    // Pushed twice, it must not be in the pool twice, or both of the next requests would get the
    // same item.
    aura->PushItem();
    EffectItem* sparkle = effects.ShowVFX(VFX_Buff_CH, {3, 4});
    EXPECT_EQ(sparkle, aura.Get());
    EXPECT_EQ(sparkle->node().Parent(), &bird);
    EXPECT_NE(effects.ShowVFX(VFX_Buff_CH, {}), aura.Get());

    sparkle->PushItem();
    bird.Destroy();
    Step();
    EXPECT_FALSE(aura);
    // The pool's item died with the bird, so a new one has to be made instead of handing out the
    // dead one.
    EXPECT_NE(effects.ShowLoopVFX(VFX_Buff_CH, Root()), nullptr);
}

// The particles of a play that has not been seen playing are not over yet.
TEST_F(EffectManagerTest, APlayEndsOnlyAfterItHasBeenSeenPlaying)
{
    EffectItem* item = effects.ShowVFX(VFX_Spawn_NPC, {});
    item->effectType = EffectItem::EffectType::Custom;
    item->customEndTime = -1;
    int ends = 0;
    item->SetEffect({}, [&] { ++ends; });
    StepFor(1);
    EXPECT_EQ(ends, 0);
    item->customEndTime = 0.1f;
    // The second play replaces the first, whose end is never called, so only one end is counted.
    item->SetEffect({}, [&] { ++ends; });
    StepFor(1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace fizz
