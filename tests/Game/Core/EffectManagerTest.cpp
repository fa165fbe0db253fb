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
    auto facility = std::make_unique<Object>();
    EffectItem* item = effects.ShowVFX(VFX_Spawn_NPC, {1, 2}, [&] { heard += "end"; });
    item->InsertCallback(0.2f, {facility.get(), [&] { heard += "gone "; }});
    item->InsertCallback(0.2f, [&] { item->InsertCallback(0, [&] { heard += "hire "; }); });
    facility.reset();

    StepFor(0.15f);
    EXPECT_EQ(heard, "");
    StepFor(2);
    EXPECT_EQ(heard, "hire end");
    EXPECT_EQ(effects.ShowVFX(VFX_Spawn_NPC, {}), item);
}

TEST_F(EffectManagerTest, ALoopEndsOnlyWhenPushedAndIsPooledOnce)
{
    Node& bird = Root().AddChild("Bird");
    const Ref<EffectItem> aura = effects.ShowLoopVFX(VFX_Buff_CH, bird);
    StepFor(5);
    EXPECT_TRUE(aura->IsRunning());

    aura->PushItem();
    aura->PushItem();
    bird.Destroy();
    Step();
    EXPECT_EQ(effects.ShowLoopVFX(VFX_Buff_CH, Root()), aura.Get());
    EXPECT_NE(effects.ShowLoopVFX(VFX_Buff_CH, Root()), aura.Get());
}

} // namespace
} // namespace fizz
