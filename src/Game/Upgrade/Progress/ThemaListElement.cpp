/*
 * Draws one theme's row according to its state. Show picks the state by comparing the row's theme
 * with the player's, SetState stores it, and SetUI switches the parts on or off and sets the
 * animation triggers. A Next row also starts UnlockProcess, which brings up the button to the next
 * theme once the unlock time is over.
 */
#include "Game/Upgrade/Progress/ThemaListElement.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Format.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/SoundManager.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

using enum ThemaListElementState;

void ThemaListElement::Init(const MapThemaTableData& mapThemaData, float waitTime)
{
    _data = mapThemaData;
    _unlockSeconds = waitTime;
    node().name = fmt::format("Theme{}", _data.ThemaIndex);
    themaImage->sprite = Sprite::Named(_data.ThemaBannerImg);
    nextThemaButton->AddListener(this, [] {
        // Here the argument is true, for a step into another theme; the stage rows pass false.
        GameScene::Instance()->NextStage(true);
        PopupManager::Instance()->CloseThemaListPopup();
        PopupManager::Instance()->CloseStageListPopup();
    });
    storyBookButton->onClick.Connect(this,
                                     [this] { PopupManager::Instance()->ShowStoryCutscenePopup(_data.ThemaIndex); });
    // Only the texts and the bar are redrawn on a change of language. Going through SetUI would
    // set the triggers again and restart an unlock.
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &ThemaListElement::ShowProgress);
}

void ThemaListElement::Show(bool isNextThema)
{
    const int current = UserData::Instance().userStageData.themeIndex;
    if (isNextThema) {
        SetState(Next);
    } else if (_data.ThemaIndex == current) {
        SetState(Idle);
    } else {
        SetState(_data.ThemaIndex < current ? Complete : Lock);
    }
}

void ThemaListElement::SetState(ThemaListElementState state)
{
    _state = state;
    if (state != None) {
        SetUI();
    }
}

void ThemaListElement::ShowClearThema()
{
    // Idle sets no trigger of its own in SetUI, so "Clear" is the only one this call sets.
    SetState(Idle);
    themaAnimator->SetTrigger("Clear");
}

void ThemaListElement::SetUI()
{
    ShowProgress();
    stageCountObject->SetActive(_state != Lock);
    nextThemaButton->node().SetActive(false);
    storyBookButton->node().SetActive(_state == Complete);
    lockAnimator->node().SetActive(_state == Lock || _state == Next);

    // An unlock left running would bring up the next-theme button in a row that has since changed
    // state.
    _unlock.Stop();
    if (_state == Complete) {
        themaAnimator->SetTrigger("Complete");
    } else if (_state == Lock) {
        lockAnimator->SetTrigger("Lock");
    } else if (_state == Next) {
        _unlock = StartRoutine(UnlockProcess());
        themaAnimator->SetTrigger("Next");
    }
}

void ThemaListElement::ShowProgress()
{
    const int stageNumber = UserData::Instance().userStageData.GetStageNumber();
    // A complete theme counts as full, the current one by the player's stage number, and locked or
    // next ones as 0. On stage 4 of 10 the current row reads 4 / 10 with the bar at 0.4.
    const int reached = _state == Complete ? _data.MaxStageCount : _state == Idle ? stageNumber : 0;
    themaTitleText->SetText(Format("{0}. {1}", _data.ThemaIndex, GameUtil::GetDes(_data.ThemaTitle)));
    stageCountText->SetText(Format("{0}: {1} / {2}", GameUtil::GetDes(stageIndex), reached, _data.MaxStageCount));
    // The lower bound of 1 keeps a theme without stages from dividing by zero.
    progressBarFill->fillAmount = float(reached) / float(std::max(_data.MaxStageCount, 1));
}

Routine ThemaListElement::UnlockProcess()
{
    lockAnimator->SetTrigger("UnLock");
    PlaySound(SFXType::SFX_Thema_Complete);
    co_await WaitSeconds(_unlockSeconds);
    nextThemaButton->node().SetActive(true);
}

} // namespace fizz
