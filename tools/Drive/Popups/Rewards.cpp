/*
 * Registers openers for reward and currency popups, with fixed sample amounts where the opener
 * takes any.
 */
#include "Drive/Commands.h"
#include "Game/Core/GameConfig.h"
#include "Game/Shop/Rewards/PopupMoneyShop.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {

void AddRewardPopups(Commands& commands)
{
    commands.popups["PopupADReward"] = [](PopupManager& popups) { popups.ShowADRewardPopup(1); };
    commands.popups["PopupDiamond"] = &PopupManager::ShowDiamondPopup;
    commands.popups["PopupGetItem"] = [](PopupManager& popups) {
        // Each pair is an index and an amount, so this shows three rewards of different kinds,
        // such as 30 of Dia.
        popups.ShowGetItemPopup(
            {{int(GoodsType::Dia), 30}, {GameConfig::TimeRevenueIndex, 600}, {int(BuffType::PlayerSpeed), 300}}, false);
    };
    commands.popups["PopupLackItem"] = [](PopupManager& popups) {
        // The amount is worked out on opening: a player with 100 gets 120 passed, which is always
        // 20 more than is owned.
        popups.ShowLackItemPopup(GoodsType::Dia, UserData::Instance().GetGoods(GoodsType::Dia) + 20, {}, true);
    };
    // Its own opener leaves the first stage alone.
    commands.popups["PopupMoneyShop"] = [](PopupManager& popups) { popups.ShowHeld(*popups.popupMoneyShop, true); };
    commands.popups["PopupOfflineReward"] = [](PopupManager& popups) { popups.ShowOfflinePopup(1, 4000); };
}

} // namespace fizz::drive
