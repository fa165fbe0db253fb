/*
 * Wires the HUD's feature buttons to their popups and keeps their visibility, locks and red dots
 * up to date. InitFeatureButtons does the wiring once the first show states are in UserData. After
 * that, TryShowButtons lets the current missions change the states, and UpdateButtonLock derives
 * the locks from the stage. The mailbox dot follows the coupon manager's signal.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/HUDPackageButton.h"
#include "Game/UI/Buttons/PackageButtons.h"
#include "Game/UI/Menu/PopupMenu.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

PopupManager& Popups()
{
    return *PopupManager::Instance();
}

} // namespace

// In the order in which they hear of the missions.
std::vector<Ref<HUDButton>> UIManager::MissionButtons() const
{
    std::vector<Ref<HUDButton>> buttons{shopManagementButton, stageManagementButton, costumesButton,
                                        dailyMissionButton,   roulettesButton,       stepButton,
                                        mailBoxButton,        adBuffGroupButton,     stageListButton};
    // The packages come last, so they hear of a mission after the fixed buttons.
    buttons.insert(buttons.end(), packageButtonList.begin(), packageButtonList.end());
    return buttons;
}

void UIManager::InitFeatureButtons()
{
    // States that UserData already holds are left alone; the table's first ones would undo what
    // missions have changed since.
    if (!UserData::Instance().IsEnableButtonShowData()) {
        for (const Ref<HUDButton>& button : MissionButtons()) {
            SetButtonShowState(button->type);
        }
    }

    productManagementButton->SetOnClickCallBack([] { Popups().ShowProductManagementPopup(); },
                                                ReddotType::ProductManagementGroup);
    stageManagementButton->SetOnClickCallBack([] { Popups().ShowStageManagementUpgradePopup(); });
    shopManagementButton->SetOnClickCallBack([] { Popups().ShowShopPopup(0, false); });
    costumesButton->SetOnClickCallBack([] { Popups().ShowCostumePopup(); });
    vipButton->SetOnClickCallBack([] { Popups().ShowVIPCustomerPopup(); });
    stageListButton->SetOnClickCallBack([] { Popups().ShowStageListPopup(); });
    dailyMissionButton->SetOnClickCallBack([] { Popups().ShowPeriodicMissionListPopup(); },
                                           ReddotType::DailyMissionGroup);
    roulettesButton->SetOnClickCallBack([] { Popups().ShowRoulettePopup(); });
    // An empty callback: nothing here opens a popup for this button, nor for the buff group and
    // the packages below.
    stepButton->SetOnClickCallBack({});
    mailBoxButton->SetOnClickCallBack([] { Popups().ShowMailBoxPopup(); });
    menuButton->SetOnClickCallBack([] { Popups().ShowMenuPopup(); });
    uploadButton->SetOnClickCallBack({this, &UIManager::OnClickUpload});
    adBuffGroupButton->SetOnClickCallBack({});
    for (const Ref<HUDPackageButton>& button : packageButtonList) {
        button->SetOnClickCallBack({});
    }

    productManagementButton->SetMainGroupReddot(ReddotType::ProductManagementGroup);
    shopManagementButton->SetMainGroupReddot(ReddotType::ShopManagementGroup);
    dailyMissionButton->SetMainGroupReddot(ReddotType::DailyMissionGroup);
    CouponManager::Instance()->onCouponsReceived.Connect(this, &UIManager::UpdateMailBoxRedDot);
    // The signal tells only of coupons still to come, so the dot is set once by hand for those
    // already there.
    UpdateMailBoxRedDot();
}

void UIManager::SetButtonShowState(ButtonType type)
{
    const ShowButtonTableData& first = GetTable<ShowButtonTable>().GetButtonFisrtState(int(type));
    UserData::Instance().SetButtonShowState(type, first.ButtonShowState);
}

void UIManager::TryShowButtons()
{
    const std::vector<Ref<HUDButton>> buttons = MissionButtons();
    // Goes through a copy, so the loop stays valid even if a button's change of state alters the
    // mission list.
    for (const MissionPtr& mission : std::vector(MissionManager::Instance()->CurrentStageMissionList())) {
        for (const Ref<HUDButton>& button : buttons) {
            // Each button is asked about each mission, and answers with the state that results.
            // When the shop's answer is Shown, its group's dot is forced on.
            const int state = button->ChangeButtonStateByMission(mission->MissionData().Index);
            if (button == shopManagementButton && state == ShowButtonState::Shown) {
                ForceOnOffReddot(true, ReddotType::ShopManagementGroup);
            }
        }
    }
}

void UIManager::UpdateButtonLock()
{
    const Ref<StageObject> stage = StageObject::Current();
    // Between stages there is nothing to judge by, so the locks keep their last state.
    if (!stage) {
        return;
    }
    const FacilityBase* vipSpot = stage->FindFacility(VipSpotKey);
    // A stage without the VIP spot locks the button just as an unpurchased spot does.
    vipButton->SetLock(!vipSpot || !vipSpot->IsPurchased());

    // One product that is set is enough to open both management buttons; an empty list locks them.
    const bool hasProduct = std::ranges::any_of(stage->cachedProductData, [](const auto& each) { return each.second; });
    stageManagementButton->SetLock(!hasProduct);
    productManagementButton->SetLock(!hasProduct);
}

void UIManager::OnClickUpload()
{
    // The save popup opens only if the check passes; LinkToSave is the text handed to it.
    if (PopupMenu::CheckCloudAccess(Text::LinkToSave)) {
        Popups().ShowDataSavePopup();
    }
}

void UIManager::UpdateMailBoxRedDot()
{
    mailBoxRedDot->SetActive(!CouponManager::GetMailBoxCouponsCanClaim().empty());
}

} // namespace fizz
