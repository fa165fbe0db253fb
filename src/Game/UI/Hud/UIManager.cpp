/*
 * Takes the HUD through the life of a stage, from Init when loading starts to StartStageUI when
 * play begins. The first Init also does the wiring that lasts for the whole run, while the rest of
 * it is repeated for each stage. ResetStageUI cuts the link to the mission list, and StartStageUI
 * makes it again, so mission changes in between do not reach the buttons by that way.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Rect.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/Screens/StageMissionProgress.h"
#include "Game/Text/Hud.h"
#include "Game/UI/Buttons/BankButton.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Hud/Joystick.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Progress/StageProgressUI.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

constexpr int FirstStageWithShop = 102;

bool IsInUse(const Node& layer)
{
    // Only direct children count, and a layer without children is not in use.
    return std::ranges::any_of(layer.Children(), &Node::IsActive);
}

} // namespace

Rect& UIManager::CanvasRect() const
{
    return *node().Get<Rect>();
}

bool UIManager::IsCovered() const
{
    return IsInUse(*cutsceneTransform) || IsShowingAd();
}

bool UIManager::IsShowingAd() const
{
    return IsInUse(*adTransform);
}

void UIManager::Init()
{
    // The flag is set before InitOnce runs, so a call to Init from within it would not wire
    // everything twice.
    if (!std::exchange(_isInit, true)) {
        InitOnce();
    }
    buffAdObject->SetActive(UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard));
    // With the last seen balances back at 0, the next positive balance reported counts as a gain,
    // even after spending, and the upgrade dots are looked at again.
    _cacheMoneyAmount = 0;
    _cacheGemAmount = 0;
    InitGoods();
    UpdateLockStatus();
    joystick->Init();
    InitNotice();
    meowBankButton->Init(true);
    InitADProcess();
    PopupManager::Instance()->ResetStagePopups();
}

void UIManager::InitOnce()
{
    InitShopButtons();
    InitFeatureButtons();
    InitOlderButtons();
    InitOffers();
    InitMainReddot();
}

void UIManager::ResetStageUI()
{
    // The mission manager may be absent here, so it is tested first; StartStageUI relies on it
    // being there.
    if (const Ref<MissionManager> missions = MissionManager::Instance()) {
        missions->onUpdateStageMissionList.Disconnect(this, &UIManager::TryShowButtons);
    }
    stageMissionProgress->ResetStageMissionProgress();
    // Stage 101 hides both shop buttons, and 102 and those after it show them.
    const bool hasShop = UserData::Instance().userStageData.stageIndex >= FirstStageWithShop;
    moneyShopButton->node().SetActive(hasShop);
    gemShopButton->node().SetActive(hasShop);
}

void UIManager::SetStageProgressTitle(int stageIndex)
{
    const auto show = [this, stageIndex] {
        stageProgressTitle->SetText(fmt::format("stage.{} {}", stageIndex, GameUtil::GetDes(Text::StageProgressTitle)));
    };
    UserSettingData& settings = UserData::Instance().userSettingData;
    // The handler holds its stage index by value, so one left from the stage before would write
    // the old number at the next change of language. That is why removal comes before adding.
    settings.RemoveChangeLanguageEvent(this, show);
    settings.AddChangeLanguageEvent(this, show, true);
}

void UIManager::InitStageProgress()
{
    stageProgressUI->InitStageProgressUI(false);
}

void UIManager::InitStageUI()
{
    stageMissionProgress->InitStageMissionProgress();
    SetStepButton();
    for (const Ref<HUDButton>& button : MissionButtons()) {
        button->InitButton();
    }
    // This belongs to the current stage's object, so it has to be connected for each new stage.
    StageObject::Current()->facilityAddCallback.ConnectOnce(this, &UIManager::UpdateButtonLock);
    UpdateButtonLock(); // The HUD already shows while the loading screen fades.
}

void UIManager::StartStageUI()
{
    MissionManager::Instance()->onUpdateStageMissionList.ConnectOnce(this, &UIManager::TryShowButtons);
    // Called by hand as well, to take in the mission list as it stands when play starts, without
    // waiting for its next update.
    TryShowButtons();
    UpdateButtonLock();
}

void UIManager::HideHUD()
{
    hudTransform->SetActive(false);
}

} // namespace fizz
