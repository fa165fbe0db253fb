#pragma once

#include "Game/UI/Buttons/ButtonBase.h"

namespace fizz {

// A button of the older HUD. The tutorial draws attention to it, until it is clicked.
class MainButton : public ButtonBase {
public:
    Ref<Node> unlockEffect;

    void Alarm()
    {
        unlockEffect->SetActive(true);
        SetAnimatorTrigger("Alarm");
    }

    void SetOnClickCallBack(Callback<> onClickCallBack, ReddotType refreshReddotType = ReddotType::None) override
    {
        const auto click = [this, onClickCallBack] {
            onClickCallBack();
            unlockEffect->SetActive(false);
            SetAnimatorTrigger("Click");
        };
        ButtonBase::SetOnClickCallBack({this, click}, refreshReddotType);
    }

private:
    void Awake() override {}
};

} // namespace fizz
