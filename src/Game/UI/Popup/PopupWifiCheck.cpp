/*
 * Lets the game go on at once where CheckNetworkStatus allows it, and otherwise holds the player
 * on a popup until a retry succeeds. The first call of ShowWifiPopup stores the callback that
 * Retry uses later. OfferNoAds swaps this popup for a package offer, whose own callback leads back
 * into ShowWifiPopup.
 */
#include "Game/UI/Popup/PopupWifiCheck.h"

#include "Game/Core/GameConfig.h"
#include "Game/Table/ShopTables.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Platform/Device.h"

namespace fizz {

void PopupWifiCheck::ShowWifiPopup(Callback<bool> cb)
{
    // OfferNoAds comes back with an empty callback, which must not replace the one already stored.
    if (!_networkCallback) {
        _networkCallback = std::move(cb);
    }
    if (CheckNetworkStatus()) {
        _networkCallback(false);
    } else {
        ShowPopup();
    }
}

bool PopupWifiCheck::CheckNetworkStatus()
{
    const UserData& user = UserData::Instance();
    // Being online is only the last way through: a player who has not cleared the Guard step, or
    // who owns either ad removal, passes offline too.
    return !user.userTutorialData.IsTutorialCleared(TutorialStep::Guard) ||
           user.HasItems(GameConfig::RemoveRewardADIndex) ||
           user.userShopData.IsPurchased(GameConfig::RemoveInterstitialADIndex) || Device::Instance()->Info().isOnline;
}

void PopupWifiCheck::InitializePopup()
{
    PopupBase::InitializePopup();
    retryButton->AddListener(this, &PopupWifiCheck::Retry);
    noadsButton->AddListener(this, &PopupWifiCheck::OfferNoAds);
}

void PopupWifiCheck::Retry()
{
    if (CheckNetworkStatus()) {
        ClosePopup();
        _networkCallback(false);
    } else {
        UIManager::Instance()->ShowToastMessage(Text::StillNoNetwork);
    }
}

void PopupWifiCheck::OfferNoAds()
{
    UserShopData& shop = UserData::Instance().userShopData;
    const int offer = shop.IsPurchased(GameConfig::RemoveInterstitialADIndex) ? GameConfig::RobotCleanerPackageIndex
                                                                              : GameConfig::CEOHangOutPackageIndex;
    PopupManager::Instance()->ShowPackagePopup(GetTable<ShopTable>().GetData(offer),
                                               {&shop, &UserShopData::InitPackages},
                                               {this, [this] { ShowWifiPopup({}); }}, false);
    ClosePopup();
}

} // namespace fizz
