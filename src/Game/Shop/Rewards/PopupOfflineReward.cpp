/*
 * Works out the money for an absence and pays it once, singly or doubled. Opening blocks the close
 * and shows the time and the reward; Pay lifts the block, ends the time owed, adds the money and
 * closes. The block thus also serves as the mark that the reward is unpaid, which IsUnpaid
 * reports.
 */
#include "Game/Shop/Rewards/PopupOfflineReward.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/StageObject.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int FlyingCoins = 5;

} // namespace

int64_t GetOfflineTimeCap()
{
    return UserTimeData::OfflineTimeCap(UserData::Instance().GetBuff(BuffType::OfflineMaxTime));
}

BigInt GetOfflineEarnings(int64_t gap)
{
    const int percent = 100 + UserData::Instance().GetBuff(BuffType::OfflineReward);
    // Needs a current stage. With a cap of 7200 seconds, a gap of 10000 earns for 7200, and a buff
    // of 20 pays 120 percent. Multiplying comes first, since 120 / 100 in whole numbers would be
    // 1.
    return StageObject::Current()->GetTimeRevenue(std::min(gap, GetOfflineTimeCap())) * percent / 100;
}

void PopupOfflineReward::InitializePopup()
{
    PopupBase::InitializePopup();
    closeCB.Connect(this, [] {
        UserData::Instance().userTimeData.SetRecentAccessTime();
        UIManager::Instance()->SetGoodsToFront(false);
    });
    rewardButton->AddListener(this, [this] { Pay(1); });
    adRewardButton->AddListener(this, [this] {
        TEMP_AD::ShowRewardAD(RecordBuffType::off_rew_up, RecordBuffType_Kenro::off_rew_up, {this, [this] { Pay(2); }});
    });
}

void PopupOfflineReward::ShowOfflinePopup(int64_t gap)
{
    // Set before the popup opens, so it counts as unpaid from its first moment.
    blockClose = true;
    ShowPopup();
    ShowGap(gap);
    CouponManager::Instance()->GetAutoCoupons();
}

bool PopupOfflineReward::IsUnpaid() const
{
    return blockClose && node().IsActive();
}

void PopupOfflineReward::ShowGap(int64_t gap)
{
    const int64_t cap = GetOfflineTimeCap();
    gap = std::min(gap, cap);
    timeValue->SetText(GameUtil::ConvertTimeToUnit(int(gap), true, 3));
    // A gap of 1800 under a cap of 7200 fills a quarter. A cap of zero leaves the gauge empty and
    // avoids the division.
    timeGuage->fillAmount = cap > 0 ? float(gap) / float(cap) : 0;

    _reward = GetOfflineEarnings(gap);
    rewardValue->SetText(GameUtil::ConvertNumberToShort(_reward));
}

// The close is blocked for exactly as long as the reward is unpaid.
void PopupOfflineReward::Pay(int factor)
{
    // The first call clears the block and any later one ends here, so an advertisement that
    // finishes after a plain collection adds nothing.
    if (!std::exchange(blockClose, false)) {
        return;
    }
    UserData::Instance().userTimeData.PayOfflineTime();
    // The reward is the one ShowGap last displayed, so the player gets the amount on the screen,
    // times the factor.
    UserData::Instance().AddGoods(GoodsType::Money, _reward * factor);
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins * factor, rewardButton->node());
    OnOpenComplete();
    OnClickClose();
}

} // namespace fizz
