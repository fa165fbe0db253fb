#pragma once

#include "Game/UI/Buttons/ButtonBase.h"

namespace fizz {

class Image;

// A feature's button on the HUD: hidden, locked or shown, as the player's record says. The missions move that on, by
// the rows of the ShowButtonTable. It takes clicks only through SetOnClickCallBack; a locked one answers with a toast.
class HUDButton : public ButtonBase {
public:
    // What a row may ask for as it shows the button.
    enum Effect { NoEffect, Highlight, FlyIn, OpenOffer };

    static constexpr int Unchanged = -1;

    // Set by the template.
    ButtonType type = ButtonType::None;
    Ref<Image> icon; // At home in the middle of its parent.
    Ref<Node> highlightFX;
    Ref<Node> lockImage;
    int lockToastTextIndex = 0; // 0 for the usual text.

    void SetOnClickCallBack(Callback<> onClickCallBack, ReddotType refreshReddotType = ReddotType::None) override;

    // Applies the stored state.
    virtual void InitButton();
    // Applies a ShowButtonState, and stores it.
    virtual void SetShowButtonState(int buttonShowState, int effectIndex);
    // Returns the state that it has set, or Unchanged: once shown, a button stays so.
    int ChangeButtonStateByMission(int missionIndex);

    bool IsLock() const { return _isLock; }
    void SetLock(bool isLock);

protected:
    void Awake() override {}
    void OnDisable() override { StopFlyIn(); }

    // What an unlocked button does by itself, before the callback.
    virtual void OnOpenClick();

private:
    int LockText() const;
    Routine FlyInProcess();
    void StopFlyIn();

    bool _followsMissions = false;
    RoutineHandle _flyIn;
    bool _isLock = false;
};

} // namespace fizz
