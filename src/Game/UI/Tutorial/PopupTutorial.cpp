/*
 * Runs the popup of the tutorial's steps, the guard's card and the lesson popups. TutorialManager
 * decides when a step appears; ShowTutorialPopup then clears away the last step's parts and turns
 * on those that the new one needs. Steps end through TutorialManager, which records them and calls
 * back OnStepEnd to close the popup.
 */
#include "Game/UI/Tutorial/PopupTutorial.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Button.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameScene.h"
#include "Game/UI/Hud/Joystick.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float ControlPauseSeconds = 0.5f;

Wait Touch()
{
    return WaitUntil([] { return Input::Get().TouchCount() > 0; });
}

} // namespace

void TutorialPopupElement::ShowTutorialElement(TutorialStep step)
{
    ShowPopup();
    // Clearing closes the manager's current popup. The step popup around this card is not yet
    // current at this moment, so it stays open.
    TutorialManager::Get().ClearTutorial(step);
    if (step == TutorialStep::Guard) {
        UserData::Instance().userShopData.InitPackages();
        if (const Ref<Staff_Guard> guard = GameScene::Instance()->currentStaffGuard) {
            guard->GuardTryAD();
        }
    }
}

void TutorialPopupElement::ClosePopup()
{
    PopupBase::ClosePopup();
    // Closing the card also ends the step popup that holds it. Shown by itself with no step open,
    // the card finds nothing more to close.
    TutorialManager::Get().CloseCurrentTutorialPopup();
}

void PopupTutorial::ShowTutorialPopup(TutorialStep step, Ref<Node> target, bool isBlock, TutorialArrow::Dir dir)
{
    using Dir = TutorialArrow::Dir;
    ShowPopup();
    // The reset must come before any part is turned on, as it switches all of them off.
    ResetTutorialPopup();
    if (!target) {
        blockObj->SetActive(isBlock);
    } else {
        targetRect->node().SetActive(isBlock);
        targetRect->node().SetPosition(target->Position());
        // Position refers to the pivot, so the frame needs the target's pivot as well as its size.
        // With a target pivot of {0, 0} and a frame pivot of {0.5, 0.5}, the frame would sit half
        // its size off.
        targetRect->SetPivot(target->Get<Rect>()->Pivot());
        targetRect->SetSize(target->Get<Rect>()->Size());
        if (dir == Dir::LongTouch) {
            ShowHand(target->Position());
            controlTutorial->SetTrigger("Pressed");
        } else if (dir != Dir::None) {
            uiArrow->ShowTutorialArrow(*target, dir);
        }
    }

    if (step == TutorialStep::Guard) {
        ShowGuardTutorial();
    } else if (step == TutorialStep::Control) {
        UIManager::Instance()->joystick->ActiveJoystice(false);
        StartRoutine(IShowControlTutorial());
    }
}

void PopupTutorial::ResetTutorialPopup()
{
    // Stops a Control routine that is still waiting, which could otherwise clear its step during a
    // later one.
    StopAllRoutines();
    for (Node* part : node().Children()) {
        part->SetActive(false);
    }
}

void PopupTutorial::ShowHand(Vec2 position)
{
    controlTutorial->node().SetActive(true);
    controlTutorial->node().SetPosition(position);
}

void PopupTutorial::ShowGuardTutorial()
{
    if (UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard)) {
        return OnStepEnd();
    }
    guardTutorial->ShowTutorialElement(TutorialStep::Guard);
    UIManager::Instance()->InitADProcess();
}

// Steering, then zooming. A finger that stays down counts as both touches.
Routine PopupTutorial::IShowControlTutorial()
{
    // The pauses keep one short tap from passing both waits. With a finger held down throughout,
    // the step still takes three pauses of 0.5, or 1.5 seconds.
    co_await WaitSeconds(ControlPauseSeconds);
    ShowHand(node().Position());
    co_await Touch();
    controlTutorial->SetTrigger("Zoom");
    co_await WaitSeconds(ControlPauseSeconds);
    co_await Touch();
    co_await WaitSeconds(ControlPauseSeconds);
    // Comes last because it closes this popup through the manager.
    TutorialManager::Get().ClearTutorial(TutorialStep::Control);
}

// However the step Control has ended, the stick comes back.
void PopupTutorial::OnDisable()
{
    UIManager::Instance()->joystick->ActiveJoystice(true);
}

void PopupTutorialInfo::InitializePopup()
{
    PopupBase::InitializePopup();
    okButton->onClick.Connect(this, &PopupTutorialInfo::OnClickClose);
}

void PopupTutorialInfo::ShowTutorialInfoPopup(Ref<Node> target)
{
    // Set on each showing, so an empty target also removes the one from the showing before.
    _target = target;
    ShowPopup();
}

// Every press asks for a visit, which waits until no popup is open.
void PopupTutorialInfo::OnClickClose()
{
    PopupBase::OnClickClose();
    if (_target) {
        CameraManager::Instance()->AddCameraEvent(_target);
    }
}

} // namespace fizz
