/*
 * Turns a press into a sound, the "Click" trigger and the `onClick` signal, and drops presses
 * while the cool-down routine runs. A callback set from outside takes the place of that whole path
 * through ReplaceClick. The red dot is registered with the UIManager by its type, and after a
 * replaced click SettleReddot refreshes or hides it.
 */
#include "Game/UI/Buttons/ButtonBase.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/SoundManager.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {

void ButtonBase::Awake()
{
    if (!button) {
        button = node().Get<Button>();
    }
    if (!button) {
        return SetEnabled(false);
    }
    if (reddot) {
        reddot->SetActive(isUseReddot);
    }
    // ReplaceClick may come before Awake; connecting the default here would then give one press
    // two handlers.
    if (!_isClickReplaced) {
        button->onClick.Connect(this, &ButtonBase::OnButtonClick);
    }
}

void ButtonBase::OnButtonClick()
{
    // With the default 0.2 s, a second press after 0.1 s is dropped, sound included.
    if (_cooldown.IsRunning()) {
        return;
    }
    PlaySound(SFXType::SFX_UI_Button_Click);
    if (isclickCooldown) {
        _cooldown = StartRoutine(ClickCooldown());
    }
    SetAnimatorTrigger("Click");
    onClick();
}

Routine ButtonBase::ClickCooldown()
{
    co_await WaitSeconds(clickCooldownSencond);
}

void ButtonBase::SetOnClickCallBack(Callback<> onClickCallBack, ReddotType refreshReddotType)
{
    // `isUseReddot` is read at the press, not now; when it is false, SettleReddot gets None and
    // hides the button's own dot.
    ReplaceClick({this, [=, this] {
                      onClickCallBack();
                      SettleReddot(isUseReddot ? refreshReddotType : ReddotType::None);
                  }});
}

void ButtonBase::ReplaceClick(Callback<> handler)
{
    _isClickReplaced = true;
    // Before Awake the fallback to the node's own button has not run, so `button` must be set by
    // then.
    button->onClick.Clear();
    button->onClick.Connect(std::move(handler));
}

void ButtonBase::SettleReddot(ReddotType refreshReddotType)
{
    if (refreshReddotType != ReddotType::None) {
        UIManager::Instance()->RefreshReddot(refreshReddotType);
    } else if (reddot) {
        reddot->SetActive(false);
    }
}

void ButtonBase::SetAnimatorTrigger(std::string_view trigger)
{
    if (Animator* animator = node().Get<Animator>()) {
        animator->SetTrigger(trigger);
    }
}

void ButtonBase::SetMainReddot(ReddotType reddotType, ReddotCheckDelegate checkAction, int subID)
{
    UIManager::Instance()->InitReddot(reddotType, subID, reddot, std::move(checkAction));
}

void ButtonBase::SetMainGroupReddot(ReddotType reddotType, int subID)
{
    UIManager::Instance()->InitGroupReddot(reddotType, subID, reddot);
}

} // namespace fizz
