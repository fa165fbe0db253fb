/*
 * Adds the shop's conditions to a HUD button: a bought package is hidden, and a theme's package
 * shows in its own theme. The base InitButton comes back through the SetShowButtonState here, so
 * the conditions hold from the first state on. The popup opens from an unlocked press or from a
 * state change that asks for OpenOffer.
 */
#include "Game/UI/Buttons/HUDPackageButton.h"

#include "Engine/Widgets/Image.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

const ShopTableData& HUDPackageButton::ShopRow() const
{
    return GetTable<ShopTable>().GetData(int(type));
}

bool HUDPackageButton::IsPurchased() const
{
    return UserData::Instance().userShopData.IsPurchased(int(type));
}

bool HUDPackageButton::IsOnSaleHere() const
{
    // RemoveAD_Thema_1 itself gives 1 and the value after it 2; a type before it gives 0 or less
    // and is bound to no theme.
    const int theme = int(type) - int(ButtonType::RemoveAD_Thema_1) + 1;
    return ShopRow().Index > 0 && (theme < 1 || theme == UserData::Instance().userStageData.themeIndex);
}

void HUDPackageButton::InitButton()
{
    HUDButton::InitButton();
    if (!ShopRow().Icon.empty()) {
        icon->sprite = Sprite::Named(ShopRow().Icon);
    }
    // The shop's listeners also hear of each new day.
    UserData::Instance().userShopData.AddPurchaseCallBack(int(type), this, [this] {
        if (IsPurchased()) {
            node().SetActive(false);
        }
    });
}

void HUDPackageButton::SetShowButtonState(int buttonShowState, int effectIndex)
{
    const int state = IsPurchased() ? int(ShowButtonState::Hidden) : buttonShowState;
    HUDButton::SetShowButtonState(state, effectIndex);
    // Hides the node alone, and after the base has set it active. The state stays stored as it was
    // applied, whatever the theme.
    if (!IsOnSaleHere()) {
        node().SetActive(false);
    } else if (state <= ShowButtonState::Shown && effectIndex == OpenOffer) {
        PopupManager::Instance()->CloseStageMissionListPopup();
        ShowOffer();
        // The base has put the highlight out, since OpenOffer is not Highlight.
        highlightFX->SetActive(true);
    }
}

void HUDPackageButton::ShowOffer()
{
    UserShopData& shop = UserData::Instance().userShopData;
    PopupManager::Instance()->ShowPackagePopup(ShopRow(), {&shop, &UserShopData::InitPackages}, true);
}

} // namespace fizz
