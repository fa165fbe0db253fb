#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Game/Character/Player.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/ClickableObject.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

constexpr Vec2 OpenFloor{375, 900};

struct FloorInputTest : test::PlayTest {
    FloorInputTest()
    {
        Start();
        Run("wait 0.3");
        PopupManager::Instance()->CloseAllPopup();
        Run("wait 0.3");
    }
};

// However short the move, it steers; and every release is a tap on what lies under it, after a move too.
TEST_F(FloorInputTest, AnyMoveSteersTheBirdAndEveryReleaseTaps)
{
    int clicks = 0;
    Node& thing = game().node().AddChild("Thing", {}, -1000);
    thing.Add<ClickableObject>().SetClickAction([&] { ++clicks; });
    thing.AddChild("Shape").Add<Collider>(Shape::Circle(100));

    for (const Vec2 move : {Vec2{30, -30}, Vec2{3, -3}}) {
        const Vec2 before = game().player->node().Position();
        driver().Drag(OpenFloor, OpenFloor + move, 0.15);
        const Vec2 moved = game().player->node().Position() - before;
        EXPECT_GT(std::min(moved.x, moved.y), 0.2f) << move.x;
        EXPECT_FALSE(game().player->IsMoving());
    }
    EXPECT_EQ(clicks, 2);

    driver().Tap(OpenFloor);
    EXPECT_EQ(clicks, 3);
}

TEST_F(FloorInputTest, TheWheelAndAPinchZoomWithinTheLimits)
{
    Input& input = Input::Get();
    input.TurnWheel(OpenFloor, 100);
    driver().Step();
    EXPECT_EQ(Camera::Main()->halfHeight, GameConfig::Const_Main_Camera_Min());

    input.Press({200, 900}, 1);
    input.Press({500, 900}, 2);
    input.Move({400, 900}, 2);
    driver().Step(3);
    EXPECT_FLOAT_EQ(Camera::Main()->halfHeight, GameConfig::Const_Main_Camera_Min() + 1);
}

TEST_F(FloorInputTest, EveryRewardIsHeardToLandEvenWithNoIconLeft)
{
    EffectManager& effects = *EffectManager::Instance();
    int landed = 0;
    const auto send = [&](const BigInt& amount) {
        effects.EarnGoodsEffect(GoodsType::Dia, amount, game().node(), [&] { ++landed; });
    };
    send(0);
    send(3);
    Run("wait 2");
    EXPECT_EQ(std::exchange(landed, 0), 3);

    const int icons = int(effects.earnGoodsEffects.size());
    for (int i = 0; i <= icons / 10; ++i) {
        send(BigInt(int64_t{1} << 62) * 1000);
    }
    EXPECT_EQ(landed, 1);
    Run("wait 2");
    EXPECT_EQ(landed, icons + 1);
}

TEST_F(FloorInputTest, ACounterFollowsOnlyItsLatestGoods)
{
    GoodsElement& counter = *UIManager::Instance()->moneyElement;
    user().SetGoods(GoodsType::Money, 1234);
    EXPECT_EQ(counter.goodsText->text(), "1.23A");

    user().SetGoods(GoodsType::Dia, 999);
    counter.SetGoods(GoodsType::Dia);
    user().SetGoods(GoodsType::Money, 5);
    EXPECT_EQ(counter.goodsText->text(), "999");
}

} // namespace
} // namespace fizz
