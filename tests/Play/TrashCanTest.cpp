#include "Game/Character/Player.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using TrashCanTest = test::PlayTest;

TEST_F(TrashCanTest, ItRefundsWhatThePlayerThrowsAwayAfterAWaitButNotWhatStaffDo)
{
    constexpr int Fish = 10111;
    Start();
    Player& player = *game().player;
    FacilityTrashCan& can = *StageObject::Current()->GetNearestTrashCan({});
    const BigInt before = user().GetGoods(GoodsType::Money);
    for (int i = 0; i < 3; ++i) {
        player.productStacker->Push(&Product::Make(Fish, player.node()));
    }
    can.PushToTrashCan(&Product::Make(Fish, player.node()), false);

    player.SetPosition(can.trashCanTrigger->node().Position());
    Run("wait 0.3");
    EXPECT_EQ(player.productStacker->CurrentProductCount(), 3);
    Run("wait 3");
    EXPECT_TRUE(player.productStacker->IsZero());
    EXPECT_EQ(user().GetGoods(GoodsType::Money) - before, 3 * GetRefund(Fish));
}

} // namespace
} // namespace fizz
