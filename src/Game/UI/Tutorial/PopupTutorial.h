#pragma once

#include "Game/UI/Popup/PopupBase.h"
#include "Game/UI/Tutorial/TutorialArrow.h"

namespace fizz {

class Rect;

// The card that introduces the guard: within the tutorial's popup, or by itself as information.
class TutorialPopupElement : public PopupBase {
public:
    // The step is cleared as the card shows.
    void ShowTutorialElement(TutorialStep step);
    void ShowGuardInfo() { ShowPopup(); }
    void ClosePopup() override;
};

// The one popup of the tutorial's steps on the screen. The PopupManager keeps it, and never lists it as open.
class PopupTutorial : public PopupBase {
public:
    Ref<Animator> controlTutorial; // The hand: it steers, pinches ("Zoom") or presses ("Pressed").
    Ref<TutorialPopupElement> guardTutorial;
    Ref<Node> blockObj;
    Ref<Rect> targetRect;
    Ref<TutorialArrow> uiArrow;

    void ShowTutorialPopup(TutorialStep step, Ref<Node> target, bool isBlock, TutorialArrow::Dir dir);
    void OnStepEnd() { ClosePopup(); }

private:
    void ResetTutorialPopup();
    void ShowHand(Vec2 position);
    void ShowGuardTutorial();
    Routine IShowControlTutorial();
    void OnDisable() override;
};

// An illustrated lesson. Closing it sends the camera to its target, if it has one.
class PopupTutorialInfo : public PopupBase {
public:
    Ref<Button> okButton;

    void ShowTutorialInfoPopup(Ref<Node> target);
    void OnClickClose() override;

private:
    void InitializePopup() override;

    Ref<Node> _target;
};

} // namespace fizz
