#pragma once

#include "Engine/Widgets/Button.h"
#include "Game/UI/Hud/Reddot.h"

namespace fizz {

// A button with a click sound, a short cool-down, a "Click" for the animator on its node, and a red dot.
class ButtonBase : public Component {
public:
    Ref<Button> button; // When the template leaves it empty, the one on this node.
    Ref<Node> reddot;   // May be empty.
    float clickCooldownSencond = 0.2f;
    bool isclickCooldown = true;
    bool isUseReddot = true;

    Signal<> onClick;

    // Replaces all of the click, sound and `onClick` included. After the callback that dot is looked at again; with
    // None the button's own goes out.
    virtual void SetOnClickCallBack(Callback<> onClickCallBack, ReddotType refreshReddotType = ReddotType::None);

    void SetMainReddot(ReddotType reddotType, ReddotCheckDelegate checkAction, int subID = 0);
    void SetMainGroupReddot(ReddotType reddotType, int subID = 0);

    void SetButtonInteractable(bool interactable) { button->interactable = interactable; }
    void SetButtonEnabled(bool isEnabled) { button->SetEnabled(isEnabled); }

protected:
    void Awake() override;
    virtual void OnButtonClick();

    void ReplaceClick(Callback<> handler);
    void SettleReddot(ReddotType refreshReddotType);
    void SetAnimatorTrigger(std::string_view trigger);

private:
    Routine ClickCooldown();

    RoutineHandle _cooldown;
    bool _isClickReplaced = false;
};

} // namespace fizz
