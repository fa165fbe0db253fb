/*
 * Registers openers for the shop, its packages, the roulette and ticket information. Rows come
 * from the game's tables when a popup is opened, not when it is registered, so the tables must be
 * loaded by then.
 */
#include "Drive/Commands.h"
#include "Game/Core/GameConfig.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {

void AddShopPopups(Commands& commands)
{
    commands.popups["PopupMemberShip"] = [](PopupManager& popups) {
        popups.ShowMembershipPopup(GetTable<ShopTable>().GetData(GameConfig::MemberShipPackageIndex), {}, true);
    };
    commands.popups["PopupPackage"] = [](PopupManager& popups) {
        popups.ShowPackagePopup(GetTable<ShopTable>().GetData(int(ButtonType::Starter)), {}, true);
    };
    commands.popups["PopupInfoStep"] = [](PopupManager& popups) {
        // Finds the package through the Guard item it contains, so no package number is fixed
        // here.
        const auto& guard =
            FindRow(GetTable<PackageTable>().DataList(), &PackageTableData::ItemId, int(StepPackageRewardType::Guard));
        popups.ShowInfoStepPackagePopup(guard.PackageID);
    };
    commands.popups["PopupRoulette"] = &PopupManager::ShowRoulettePopup;
    commands.popups["PopupStepPackage"] = [](PopupManager& popups) {
        // Takes the group of the first row, so the table must not be empty.
        popups.ShowStepPackagePopup(GetTable<StepPackageTable>().DataList().front().Group, false);
    };
    // The manager goes unused: the request goes through the player's shop data, with the last row
    // of the timing table, which must not be empty.
    commands.popups["PopupTimingPackage"] = [](PopupManager&) {
        UserData::Instance().userShopData.RunGroupTiming(GetTable<GroupTimingTable>().DataList().back(), false);
    };
    commands.popups["PopupShop"] = [](PopupManager& popups) { popups.ShowShopPopup(0, false); };
    commands.popups["PopupShopItemInfo"] = [](PopupManager& popups) {
        popups.ShowTicketInfoPopup(int(GoodsType::RareTicket));
    };
}

} // namespace fizz::drive
