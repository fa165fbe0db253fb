/*
 * Drives the HUD's mission panel. InitProgress picks the mission to show from the current set and
 * follows it; from then on the mission's own events redraw the panel, and a completed one sends
 * Redraw back to InitProgress for the next. With no mission to follow, the panel offers the top
 * mission's reward instead. InitStageMissionProgress connects the shared events and
 * ResetStageMissionProgress disconnects them.
 */
#include "Game/Mission/Screens/StageMissionProgress.h"

#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/SoundManager.h"
#include "Game/Mission/MissionDestination.h"
#include "Game/Mission/MissionLook.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/StageTables.h"
#include "Game/Text/Loading.h"
#include "Game/Text/Missions.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void StageMissionProgress::Awake()
{
    missionProgressButton->onClick.Connect(this, &StageMissionProgress::OnClickMissionProgressButton);
    gotoButton->AddListener(this, &StageMissionProgress::OnClickGotoButton);
    groupCompleteButton->AddListener(this, &StageMissionProgress::OnClickGroupCompleteButton);
}

void StageMissionProgress::InitStageMissionProgress()
{
    UIManager::Instance()->InitGroupReddot(ReddotType::StageMissionGroup, 0, reddot);
    ResetStageMissionProgress();
    // Set again here in case the last stage ended before a camera move reported back, which would
    // leave the go-to button blocked.
    _isOnGotoButton = true;
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &StageMissionProgress::SetGroupCompleteText);
    MissionManager::Instance()->onUpdateStageMissionList.Connect(this, &StageMissionProgress::InitProgress);
    InitProgress();
}

void StageMissionProgress::ResetStageMissionProgress()
{
    Follow(nullptr);
    UserData::Instance().userSettingData.RemoveChangeLanguageEvent(this, &StageMissionProgress::SetGroupCompleteText);
    MissionManager::Instance()->onUpdateStageMissionList.Disconnect(this);
}

void StageMissionProgress::InitProgress()
{
    // The first that is not done shows, unless it has not begun: then the set shows as done, as when all are.
    const std::vector<MissionPtr>& set = MissionManager::Instance()->CurrentStageMissionList();
    // Complete, Reward, Progress picks the second; if the second has not begun, nothing is picked
    // even though the third has.
    const auto open =
        std::ranges::find_if(set, [](const MissionPtr& mission) { return mission->State() != MissionState::Complete; });
    const bool isShown =
        open != set.end() && ((*open)->State() == MissionState::Progress || (*open)->State() == MissionState::Reward);
    const MissionPtr mission = isShown ? *open : nullptr;

    missionProgress->SetActive(mission != nullptr);
    groupComplete->SetActive(mission == nullptr);
    SetGroupCompleteText();
    Follow(mission);
    if (mission && mission->State() == MissionState::Progress) {
        UIManager::Instance()->StartBonusMoney();
    } else {
        UIManager::Instance()->StopBonusMoney();
    }
}

void StageMissionProgress::SetGroupCompleteText()
{
    const MissionPtr top = MissionManager::Instance()->StageTopMission();
    int textId = Text::MissionSetComplete;
    // Without a top mission, or with steps of it left, the text is MissionSetComplete and the
    // button says MissionClaim.
    const bool isStageClear = top && top->IsLastMission();
    if (isStageClear) {
        textId = GameScene::Instance()->IsLastStage() ? Text::MissionNextTheme : Text::LoadingNext;
    }
    groupCompleteText->SetText(GameUtil::GetDes(textId));
    groupCompleteButton->buttonText->SetText(GameUtil::GetDes(isStageClear ? Text::MissionGo : Text::MissionClaim));
}

void StageMissionProgress::Redraw()
{
    const Mission& mission = *CurrentMission();
    if (mission.State() == MissionState::Complete) {
        // It must return at once: InitProgress may follow another mission or none, while `mission`
        // still refers to the old one.
        return InitProgress();
    }
    missionIcon->sprite = MissionPicture(mission);
    progressMissionTitle->SetText(MissionTitle(mission));
    progressBarFill->fillAmount = mission.Progress();
    progressMissionText->SetText(CountText(mission.Count(), mission.GetTargetCount()));

    const bool isReady = mission.State() == MissionState::Reward;
    gotoButton->buttonText->SetText(GameUtil::GetDes(isReady ? Text::MissionClaim : Text::MissionGo));
    gotoButton->ChangeColor(isReady ? CommonButtonColor::GREEN : CommonButtonColor::YELLOW);
    rewardArrow->SetActive(isReady);
    glowEffect->SetActive(!isReady && UserData::Instance().userStageData.stageIndex == StageId(1, 1));
    if (isReady) {
        // A count change only redraws and does not pass through InitProgress, so the bonus has to
        // be stopped here too.
        UIManager::Instance()->StopBonusMoney();
    }
}

void StageMissionProgress::OnClickGotoButton()
{
    if (CurrentMission() && CurrentMission()->State() == MissionState::Progress) {
        FindTargetLocation();
    } else {
        // Claim does nothing without a mission, so this branch needs no check of its own.
        Claim(gotoButton->node());
    }
}

void StageMissionProgress::FindTargetLocation()
{
    if (_isOnGotoButton) {
        const MissionDestination destination = FindDestination(*CurrentMission(), MissionScreen::Hud);
        // Only a destination with a facility blocks further taps, until the callback lifts the
        // block. The flag is set before Go, so the result of a callback that ran at once would not
        // be overwritten.
        _isOnGotoButton = !destination.facility;
        destination.Go({this, [this] { _isOnGotoButton = true; }});
    }
}

void StageMissionProgress::OnClickMissionProgressButton()
{
    PlaySound(SFXType::SFX_UI_Button_Click);
    PopupManager::Instance()->ShowStageMissionListPopup();
}

void StageMissionProgress::OnClickGroupCompleteButton()
{
    MissionManager& missions = *MissionManager::Instance();
    if (const MissionPtr top = missions.StageTopMission()) {
        missions.GetMissionReward(top, groupCompleteButton->node());
        // The state is read after the claim: a top mission with steps left is not Complete, and no
        // popup shows.
        if (top->State() == MissionState::Complete) {
            PopupManager::Instance()->ShowStageClearPopup();
        }
    }
}

} // namespace fizz
