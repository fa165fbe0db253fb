/*
 * Fills the shop's offer buttons from table rows and opens the matching popup on a press. The
 * timed button keeps an end moment, set by SetRemainTime, and RemainTime measures it against the
 * clock for both the press and the ReduceTime tick. ReduceTime hands back an ended group but
 * leaves it in place, so ending it falls to the caller. `_isNew` drives the dots of the step and
 * timed buttons, through checks that read it whenever they are asked.
 */
#include "Game/UI/Buttons/PackageButtons.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Table/ConfigTables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void PackageButton::SetData(const ShopTableData& shopTableData)
{
    buttonIcon->sprite = Sprite::Named(shopTableData.Icon);
    // SetData may run again for another row; without the Clear, one press would open both popups.
    // The handler keeps a copy of the row, as it outlives the reference.
    button->onClick.Clear();
    button->onClick.Connect(this, [row = shopTableData] {
        UserShopData& shop = UserData::Instance().userShopData;
        PopupManager::Instance()->ShowPackagePopup(row, {&shop, &UserShopData::InitPackages}, true);
        UIManager::Instance()->ForceOnOffReddot(false, ReddotType::Package, row.Index);
    });
    // The check passes whenever it is asked; it is the press that forces the dot off.
    UIManager::Instance()->InitReddot(ReddotType::Package, shopTableData.Index, reddot, [] { return true; });
}

void StepPackageButton::SetStepPackageData(const StepPackageTableData& packageData)
{
    _curPackageData = packageData;
    _isNew = true;
}

void StepPackageButton::OnOpenClick()
{
    if (_curPackageData.Index > 0) {
        PopupManager::Instance()->ShowStepPackagePopup(_curPackageData.Group, false);
    }
}

void StepPackageButton::SetShowButtonState(int buttonShowState, int effectIndex)
{
    // The base treats OpenOffer as no effect and puts the highlight out, so it is lit again below.
    HUDButton::SetShowButtonState(buttonShowState, effectIndex);
    if (buttonShowState <= ShowButtonState::Shown && effectIndex == OpenOffer) {
        PopupManager::Instance()->CloseStageMissionListPopup();
        // Called directly, not through the click handler, which would also run the callback and
        // put out the highlight.
        OnOpenClick();
        highlightFX->SetActive(true);
    }
}

void StepPackageButton::SetOnClick(Callback<> callback)
{
    // Takes the place of HUDButton's handler too, so a press neither checks the lock nor calls
    // OnOpenClick.
    ReplaceClick({this, [this, callback] {
                      _isNew = false;
                      UIManager::Instance()->ForceOnOffReddot(false, ReddotType::StepPackage);
                      callback();
                  }});
}

void StepPackageButton::SetStepPackageReddot()
{
    UIManager::Instance()->InitReddot(ReddotType::StepPackage, 0, reddot, [this] { return _isNew; });
}

void TimePackageButton::SetGroupData(const GroupTableData& groupData)
{
    _currentGroupData = groupData;
    buttonIcon->sprite = Sprite::Named(groupData.Icon);
    // An offer that has ended while the button still showed it ends now, and does not open.
    SetOnClick({this, [this] {
                    if (const int64_t left = RemainTime(); left >= 0) {
                        PopupManager::Instance()->ShowTimingPackagePopup(_currentGroupData, int(left), false);
                    } else {
                        UserData::Instance().userShopData.KillTimingPackageRemainTime(_currentGroupData);
                    }
                }});
}

void TimePackageButton::SetDefaultIcon(Sprite icon)
{
    _currentGroupData = {};
    buttonIcon->sprite = icon;
}

void TimePackageButton::SetOnClick(Callback<> onClickCallBack)
{
    button->onClick.Clear();
    button->onClick.Connect(this, [this, onClickCallBack] {
        // Cleared along with the dot, or the check that SetReddot registers would still answer
        // that the offer is new.
        _isNew = false;
        UIManager::Instance()->ForceOnOffReddot(false, ReddotType::TimePackage, _currentGroupData.Index);
        onClickCallBack();
    });
}

// A time of 0 or less hides the time, and the offer ends at the next tick.
void TimePackageButton::SetRemainTime(int64_t remainTime)
{
    // The clamp bounds the product and turns a negative time into an end at this very moment; 90
    // gives an end 90 s from now.
    _endTime =
        TimeHelper::GetUniversalTime() + std::clamp<int64_t>(remainTime, 0, INT32_MAX) * TimeSpan::TicksPerSecond;
    reaminTimeArea->SetActive(remainTime > 0);
    remainTimeText->SetText(GameUtil::ConvertTimeToSimple(remainTime, 3));
}

// A clock set back lengthens no offer past its own length.
int64_t TimePackageButton::RemainTime() const
{
    const int64_t left = _endTime - TimeHelper::GetUniversalTime();
    // The sign is tested before the division, which rounds towards 0: an offer 0.4 s past its end
    // would read as 0, as if still running. The cap matters when the clock goes back: an hour back
    // with 300 s left of a 600 s offer gives 3900, cut to 600.
    return left < 0 ? -1 : std::min<int64_t>(left / TimeSpan::TicksPerSecond, _currentGroupData.LimitedDuration);
}

void TimePackageButton::EnableTimePackageButton(bool isEnable)
{
    node().SetActive(isEnable);
    if (!isEnable) {
        _currentGroupData = {};
    }
}

void TimePackageButton::SetReddot(int newIndex)
{
    // A later call for another group does not clear the flag; a press does. SetGroupData must come
    // first, since the group's Index is compared here and names the dot below.
    _isNew |= newIndex < 0 || newIndex == _currentGroupData.Index;
    UIManager::Instance()->InitReddot(ReddotType::TimePackage, _currentGroupData.Index, reddot,
                                      [this] { return _isNew; });
}

void TimePackageButton::SetGroupReddot()
{
    UIManager::Instance()->InitGroupReddot(ReddotType::TimePackageGroup, 0, reddot);
}

std::optional<GroupTableData> TimePackageButton::ReduceTime()
{
    if (_currentGroupData.Index <= 0) {
        return std::nullopt;
    }
    // The last second shows as 0:00 until the next tick ends the offer.
    const int64_t left = RemainTime();
    if (left < 0) {
        // Comes back at each call until the caller disables the button or gives it a new time or
        // group.
        return _currentGroupData;
    }
    remainTimeText->SetText(GameUtil::ConvertTimeToSimple(left, 3));
    return std::nullopt;
}

} // namespace fizz
