/*
 * Plays on the game's floor through gestures, raw pointer input and direct placement of the
 * player, then checks the bird, the clicks, the buy spots, the camera, the flying rewards and a
 * goods counter. The fixture starts the game and closes its popups before each test body. Most
 * checks come after the driver has stepped, since input and triggers take effect as the game runs;
 * a few read the result at once on purpose.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Game/Character/Player.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/ClickableObject.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/PurchaseArea.h"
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
        // A popup left open by the start could take the presses meant for the floor, and the
        // second wait lets the closing play out.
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
    // Wide enough that the release still falls on it after the drags have moved the bird.
    thing.AddChild("Shape").Add<Collider>(Shape::Circle(100));

    // Screen y grows downwards and world y upwards, so a drag of (30, -30) must raise both world
    // coordinates.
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

// A player stands on what is drawn: on each buy spot in turn, the bird is on it while its feet stand on the square
// drawn for it, up to its edges and corners, and off it once they are past them, though its body still covers the
// square.
TEST_F(FloorInputTest, TheBirdIsOnABuySpotWhenItsFeetAreOnItsSquare)
{
    constexpr float Near = 0.03f;
    // Where the feet stand, by the square's corners (0 and 1 on each side) and a step in or out from there.
    const struct {
        Vec2 place;
        Vec2 step;
        bool isOn;
    } cases[] = {
        {{0, 0}, {Near, Near}, true},  {{1, 1}, {-Near, -Near}, true},  {{0, 1}, {Near, -Near}, true},
        {{1, 0}, {-Near, Near}, true}, {{0.5f, 0}, {0, Near}, true},    {{0.5f, 0}, {0, -Near}, false},
        {{0.5f, 1}, {0, -Near}, true}, {{0.5f, 1}, {0, Near}, false},   {{0, 0.5f}, {-Near, 0}, false},
        {{1, 0.5f}, {Near, 0}, false}, {{0, 0}, {-Near, -Near}, false}, {{1, 1}, {Near, Near}, false},
    };
    user().AddGoods(GoodsType::Money, 100000);
    Player& player = *game().player;
    for (int spots = 0; spots < 3; ++spots) {
        // Finds the first facility whose buy area is showing; null keeps the StepUntil below
        // stepping until one is offered.
        const auto offered = [] {
            for (FacilityBase* facility : game().node().GetAllInChildren<FacilityBase>()) {
                if (facility->purchaseArea && facility->purchaseArea->node().IsActiveInHierarchy()) {
                    return facility;
                }
            }
            return static_cast<FacilityBase*>(nullptr);
        };
        FacilityBase* spot = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (spot = offered()); })) << spots;
        const PurchaseArea& drawn = *spot->purchaseArea;
        const Box square = Box::Around(drawn.node().Position(), drawn.size);
        for (const auto& [place, step, isOn] : cases) {
            // For example, place (0.5, 0) with step (0, -0.03) puts the feet just outside the
            // middle of the square's min-y edge, so the spot must not have the player.
            player.SetPosition(square.min + place * square.Size() + step);
            driver().Step(2);
            EXPECT_EQ(spot->purchaseTrigger->HasPlayer(), isOn)
                << spot->node().name << " at " << place.x << ", " << place.y << " and " << step.x << ", " << step.y;
            // Steps away between cases, so that no case passes on what the trigger held from the
            // one before.
            player.SetPosition(square.Centre() - Vec2{0, 2});
            driver().Step(2);
        }
        // Standing just inside a corner must also be enough to buy; the next round then waits for
        // another spot to be offered.
        player.SetPosition(square.min + Vec2{Near, Near});
        EXPECT_TRUE(StepUntil([&] { return spot->IsPurchased(); })) << spot->node().name;
        player.SetPosition(square.Centre() - Vec2{0, 2});
    }
}

TEST_F(FloorInputTest, TheWheelAndAPinchZoomWithinTheLimits)
{
    Input& input = Input::Get();
    // A turn far beyond the range, so that the view must stop at its smallest half height.
    input.TurnWheel(OpenFloor, 100);
    driver().Step();
    EXPECT_EQ(Camera::Main()->halfHeight, GameConfig::Const_Main_Camera_Min());

    input.Press({200, 900}, 1);
    input.Press({500, 900}, 2);
    // The fingers go from 300 to 200 pixels apart, and those 100 pixels widen the half height by 1
    // from the minimum.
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
    // Each amount this large takes ten icons. With 50 in the pool the loop runs six times: five
    // sends use them all and the sixth finds none.
    for (int i = 0; i <= icons / 10; ++i) {
        send(BigInt(int64_t{1} << 62) * 1000);
    }
    // No step has run yet, so this one call comes from the send without icons; the others follow
    // as each icon lands, 51 in all for a pool of 50.
    EXPECT_EQ(landed, 1);
    Run("wait 2");
    EXPECT_EQ(landed, icons + 1);
}

TEST_F(FloorInputTest, ACounterFollowsOnlyItsLatestGoods)
{
    GoodsElement& counter = *UIManager::Instance()->moneyElement;
    user().SetGoods(GoodsType::Money, 1234);
    EXPECT_EQ(counter.goodsText->text(), "1.23A");

    // Set before the counter turns to it, so SetGoods must show the present amount by itself. The
    // later change of money would put "5" there if the counter still followed its first goods.
    user().SetGoods(GoodsType::Dia, 999);
    counter.SetGoods(GoodsType::Dia);
    user().SetGoods(GoodsType::Money, 5);
    EXPECT_EQ(counter.goodsText->text(), "999");
}

} // namespace
} // namespace fizz
