/*
 * Decides when tutorial steps appear and when they count as done. Steps on the screen wait in a
 * routine and then share one current popup, while floor steps each have a Pointer with a waiting
 * routine or an arrow. InitializeTutorial must run first: it fills the list of pending floor steps
 * and releases the waiting screen steps.
 */
#include "Game/UI/Tutorial/TutorialManager.h"

#include "Game/Core/CameraManager.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/PopupTutorial.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

UserTutorialData& Record()
{
    return UserData::Instance().userTutorialData;
}

} // namespace

void TutorialManager::InitializeTutorial()
{
    // Rebuilt from nothing so that it can run again after the record changes. Arrows of steps that
    // are now cleared go, and those of pending steps stay.
    _unClearedInGameSteps.clear();
    for (const TutorialStep_InGame step : EnumValues<TutorialStep_InGame>()) {
        if (step != TutorialStep_InGame::None && !Record().IsInGameTutorialCleared(step)) {
            _unClearedInGameSteps.push_back(step);
        }
        if (IsInGameStepFinished(step)) {
            KillTutorialArrow_InGame(step);
        }
    }
    _isTutorialReady = true;
}

void TutorialManager::ShowTutorial_UI(TutorialStep step, Ref<Node> target, bool isBlock, Dir dir,
                                      Ref<PopupBase> underPopup)
{
    if (!Record().IsTutorialCleared(step)) {
        StartRoutine(ShowPopupProcess(step, target, isBlock, dir, underPopup));
    }
}

Routine TutorialManager::ShowPopupProcess(TutorialStep step, Ref<Node> target, bool isBlock, Dir dir,
                                          Ref<PopupBase> underPopup)
{
    CloseCurrentTutorialPopup();
    co_await WaitUntil([this] { return _isTutorialReady && CameraManager::Instance()->FollowingPlayer(); });
    co_await WaitWhile(
        [underPopup] { return underPopup ? underPopup->IsAnim() : PopupManager::Instance()->IsPopup(); });
    co_await NextFrame(); // For the target's layout.

    // It is not current while it is being shown: the guard's card clears its step at once, and is to stay open.
    _currentPopup = nullptr;
    _currentPopup = PopupManager::Instance()->ShowTutorialPopup(step, target, isBlock, dir);
}

void TutorialManager::ClearTutorial(TutorialStep step)
{
    // Closes whichever step is showing, even if it is not the one being cleared.
    CloseCurrentTutorialPopup();
    Record().AddClearedStep(step);
}

void TutorialManager::CloseCurrentTutorialPopup()
{
    // The member is emptied before the popup closes, so a call that comes back here meanwhile
    // finds nothing and does not close it twice.
    if (const Ref<PopupTutorial> popup = std::exchange(_currentPopup, nullptr)) {
        popup->OnStepEnd();
    }
}

void TutorialManager::ShowTutorial_InGame(TutorialStep_InGame step, Ref<Node> target, Dir dir)
{
    if (step == TutorialStep_InGame::None || dir == Dir::None || Record().IsInGameTutorialCleared(step)) {
        return;
    }
    // A step has at most one arrow. While it still waits, a new call replaces the old one: of two
    // calls with different targets, only the second target gets the arrow.
    if (Pointer& pointer = _pointers[step]; !pointer.arrow) {
        pointer.waiting.Stop();
        pointer.waiting = StartRoutine(ShowArrowProcess(step, target, dir));
    }
}

Routine TutorialManager::ShowArrowProcess(TutorialStep_InGame step, Ref<Node> target, Dir dir)
{
    co_await WaitUntil([] {
        const Ref<StageObject> stage = StageObject::Current();
        return stage && stage->HasStarted() && Record().IsTutorialCleared(TutorialStep::Control);
    });
    // Checked after the wait, which can be long; with no target left, no arrow is taken from the
    // pool.
    if (target) {
        auto* arrow = PrefabManager::Instance()->GetPrefab<TutorialArrow>(KEY_Tutorial_Arrow,
                                                                          *UIManager::Instance()->inGameUITransform);
        arrow->ShowTutorialArrow_InGame(step, *target, dir);
        // Remembering the arrow keeps ShowTutorial_InGame from adding a second and lets
        // KillTutorialArrow_InGame give it back.
        _pointers[step].arrow = arrow;
    }
}

void TutorialManager::ShowTutorial_InGame_Purchase(const FacilityBase& facility)
{
    // A facility type without a purchase step maps to None, which ShowTutorial_InGame ignores.
    ShowTutorial_InGame(GetInGameStepByFacility(facility.facilityType), facility.PurchaseTransform());
}

void TutorialManager::ClearTutorial_InGame(TutorialStep_InGame step)
{
    // Only the first clearing of a pending step finds it in the list and writes the record. Later
    // calls, None, and calls before InitializeTutorial do nothing.
    if (std::erase(_unClearedInGameSteps, step) > 0) {
        KillTutorialArrow_InGame(step);
        Record().AddInGameClearedStep(step);
    }
}

void TutorialManager::ClearTutorial_InGame_Purchase(const FacilityBase& facility)
{
    ClearTutorial_InGame(GetInGameStepByFacility(facility.facilityType));
}

bool TutorialManager::IsInGameStepFinished(TutorialStep_InGame step) const
{
    // Means "not pending", so None is finished too, as is every step until the list has been
    // filled.
    return std::ranges::count(_unClearedInGameSteps, step) == 0;
}

TutorialStep_InGame TutorialManager::GetInGameStepByFacility(FacilityType facilityType)
{
    switch (facilityType) {
    case FacilityType::Farm:
        return TutorialStep_InGame::Purchase_Farm;
    case FacilityType::Display:
        return TutorialStep_InGame::Purchase_Display;
    case FacilityType::Counter:
        return TutorialStep_InGame::Purchase_Counter;
    default:
        return TutorialStep_InGame::None;
    }
}

void TutorialManager::KillTutorialArrow_InGame(TutorialStep_InGame step)
{
    // The entry is emptied first and its routine stopped, so no arrow turns up later. The step
    // stays pending and may be shown again.
    const Pointer pointer = std::exchange(_pointers[step], {});
    pointer.waiting.Stop();
    if (pointer.arrow) {
        pointer.arrow->Kill();
    }
}

void TutorialManager::KillAllTutorialArrow_InGame()
{
    for (const TutorialStep_InGame step : EnumValues<TutorialStep_InGame>()) {
        KillTutorialArrow_InGame(step);
    }
}

} // namespace fizz
