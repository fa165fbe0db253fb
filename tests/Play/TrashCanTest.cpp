/*
 * Checks when the trash can takes goods and pays for them, and when it glows. Goods reach it
 * either from a player standing at its trigger or by a direct push, and only the player's bring a
 * refund.
 */
#include "Game/Character/Player.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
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
    // Pushed as staff would. It is a fourth fish that must not show in the refund.
    can.PushToTrashCan(&Product::Make(Fish, player.node()), false);

    player.SetPosition(can.trashCanTrigger->node().Position());
    Run("wait 0.3");
    // Passing by costs nothing: after 0.3 seconds the player still holds all three.
    EXPECT_EQ(player.productStacker->CurrentProductCount(), 3);
    Run("wait 3");
    EXPECT_TRUE(player.productStacker->IsZero());
    EXPECT_EQ(user().GetGoods(GoodsType::Money) - before, 3 * GetRefund(Fish));
}

// It glows while the cleaning mission runs, and still after a restart while its reward waits to be claimed.
TEST_F(TrashCanTest, ItGlowsWhileTheCleaningMissionIsOpen)
{
    // Finds the can anew each time, since Start builds the stage again and a kept reference would
    // point to the old one.
    const auto glows = [] { return StageObject::Current()->GetNearestTrashCan({})->glowEffect->IsActive(); };
    Start();
    const MissionPtr cleaning = MissionManager::FindStageMission(TutorialMission::Litter);
    ASSERT_TRUE(cleaning);
    EXPECT_TRUE(glows());
    MissionManager::Instance()->SetMissionReward(*cleaning);
    EXPECT_FALSE(glows());
    Start();
    EXPECT_TRUE(glows());
}

} // namespace
} // namespace fizz
