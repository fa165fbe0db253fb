/*
 * Moves a HUD button between its states and keeps the stored record in step. InitButton applies
 * the record and ChangeButtonStateByMission picks a table row; both go through the virtual
 * SetShowButtonState, which sets the node, lock, highlight and flight and then stores the state.
 * The click handler reads the lock at each press, so a change of state needs no new handler.
 */
#include "Game/UI/Buttons/HUDButton.h"

#include "Engine/Widgets/Image.h"
#include "Game/Core/SoundManager.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Text/Hud.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void HUDButton::InitButton()
{
    const int state = UserData::Instance().GetButtonShowState(type);
    SetShowButtonState(state, NoEffect);
    // Taken from the state read before. It stays true after a mission has shown the button; from
    // then on the stored state is what ends the changes.
    _followsMissions = state > ShowButtonState::Shown;
}

void HUDButton::SetShowButtonState(int buttonShowState, int effectIndex)
{
    StopFlyIn();
    node().SetActive(buttonShowState != ShowButtonState::Hidden);
    if (buttonShowState <= ShowButtonState::Shown) {
        SetLock(false);
        // Must follow SetLock, which lights the highlight as it unlocks; the effect asked for has
        // the last word.
        highlightFX->SetActive(effectIndex == Highlight);
        if (effectIndex == FlyIn) {
            _flyIn = StartRoutine(FlyInProcess());
        }
    } else if (buttonShowState == ShowButtonState::Locked) {
        SetLock(true);
    }
    UserData::Instance().SetButtonShowState(type, buttonShowState);
}

int HUDButton::ChangeButtonStateByMission(int missionIndex)
{
    if (!_followsMissions || UserData::Instance().GetButtonShowState(type) <= ShowButtonState::Shown) {
        return Unchanged;
    }
    // The last matching row in table order wins, so the rows must ascend by mission: with rows at
    // 5 and 12, mission 8 takes the row of 5.
    ShowButtonTableData reached;
    for (const ShowButtonTableData& row : GetTable<ShowButtonTable>().GetButtonState(int(type))) {
        if (row.MissionIndex <= missionIndex) {
            reached = row;
        }
    }
    SetShowButtonState(reached.ButtonShowState, reached.IsOnEffect);
    return reached.ButtonShowState;
}

void HUDButton::SetLock(bool isLock)
{
    lockImage->SetActive(isLock);
    // The highlight follows a change of the lock alone; locking twice leaves it as it is.
    if (std::exchange(_isLock, isLock) != isLock) {
        highlightFX->SetActive(!isLock);
    }
}

void HUDButton::SetOnClickCallBack(Callback<> onClickCallBack, ReddotType refreshReddotType)
{
    const auto click = [=, this] {
        if (_isLock) {
            return UIManager::Instance()->ShowToastMessage(LockText());
        }
        OnOpenClick();
        // Goes out before the callback, so that a callback may light it again.
        highlightFX->SetActive(false);
        onClickCallBack();
        SettleReddot(refreshReddotType);
    };
    ReplaceClick({this, click});
}

void HUDButton::OnOpenClick()
{
    PlaySound(SFXType::SFX_UI_Button_Click);
}

int HUDButton::LockText() const
{
    const int rowText = GetTable<ShowButtonTable>().GetButtonFisrtState(int(type)).ToastStringIndex;
    // A button that was already shown at InitButton skips the row's text if SetLock locks it
    // later.
    if (_followsMissions && rowText > 0) {
        return rowText;
    }
    return lockToastTextIndex > 0 ? lockToastTextIndex : Text::ButtonLocked;
}

// The icon swells in the middle of the screen, and then flies to its place.
Routine HUDButton::FlyInProcess()
{
    Node& picture = icon->node();
    picture.SetPosition(UIManager::Instance()->node().Position());
    picture.SetLocalScale(0);
    co_await WaitSeconds(0.5f);
    co_await tween::Scale(picture, 3.f, 0.5f).SetEase(Ease::OutBack);
    highlightFX->SetActive(true);
    co_await WaitSeconds(0.5f);
    // Not awaited, so that the icon shrinks while it moves; both take 1 s.
    tween::Scale(picture, 1.f, 1).SetEase(Ease::OutBack);
    co_await tween::LocalMove(picture, {0, 0}, 1).SetEase(Ease::InOutQuad);
}

void HUDButton::StopFlyIn()
{
    // The routine stops before the tweens are killed, or it could still start another. The icon
    // then goes home at full size, wherever the flight was cut off.
    _flyIn.Stop();
    Node& picture = icon->node();
    tween::Kill(picture);
    picture.SetLocalPosition({0, 0});
    picture.SetLocalScale(1);
}

} // namespace fizz
