/*
 * Runs a popup that lists the stage's missions under the star bar, with one button to claim
 * everything and one to move on. InitPopupStageState takes the missions from the manager and ties
 * their signals, and those of the star bar, to SetButtonSettings, so that the two buttons follow
 * each change. A row draws itself in Redraw and claims through its reward points. The way to the
 * next stage opens when all the missions and the star bar are complete.
 */
#include "Game/Mission/Older/PopupStageState.h"

#include "Engine/Base/Format.h"
#include "Game/Mission/MissionLook.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Progress/LeaveStage.h"
#include "Game/UI/Progress/StageProgressUI.h"
#include "Game/UI/Progress/StarProgressBar.h"

namespace fizz {
namespace {

constexpr size_t UnlistedMissions = 2; // The last of the group get no row.
constexpr int LastStageWithAWayOn = 3; // Below every stage's id at present.

} // namespace

// There is one reward point for each row of the mission's data, and the point's place in the list
// is the index it claims.
void MissionElement::InitMissionElement(MissionPtr mission)
{
    node().SetActive(true);
    rewardButtonList.Resize(mission->MissionDataList().size());
    for (int index = 0; const Ref<MissionRewardButton>& point : rewardButtonList) {
        point->InitMissionRewardButton(mission, index++);
        point->button->onClick.ConnectOnce(this, &MissionElement::Refresh);
    }
    rewardButton->onButtonClickEvent.ConnectOnce(this, &MissionElement::GetReward);
    // Comes last because it moves the mission away, and the loop above still hands it to each
    // point.
    Follow(std::move(mission));
}

void MissionElement::DisableMissionElement()
{
    Follow(nullptr);
    rewardButton->SetDisableColor();
    node().SetActive(false);
}

void MissionElement::GetReward()
{
    // The points are gathered before the first claim, so one that comes within reach through these
    // claims waits for the next call.
    for (const Ref<MissionRewardButton>& point : Claimable()) {
        point->GetReward();
    }
    Refresh();
}

void MissionElement::Redraw()
{
    const Mission& mission = *CurrentMission();
    titleText->SetText(MissionTitle(mission));
    sliderFill->fillAmount = mission.Progress();
    // The fraction is cut off, not rounded: 0.999 shows as 99%, so 100% appears only at the full
    // target.
    sliderText->SetText(Format("{0}%", int(mission.Progress() * 100)));
    // In a chain the point of the current step alone is shown; any other mission keeps all its
    // points in view.
    if (dynamic_cast<const SteppedMission*>(&mission)) {
        for (int index = 0; const Ref<MissionRewardButton>& point : rewardButtonList) {
            point->node().SetActive(index++ == mission.MissionDataIndex());
        }
    }
    rewardButton->SetEnabledColor(!Claimable().empty());
}

std::vector<Ref<MissionRewardButton>> MissionElement::Claimable() const
{
    std::vector<Ref<MissionRewardButton>> points;
    std::ranges::copy_if(rewardButtonList, std::back_inserter(points),
                         [](const auto& point) { return point->IsReward(); });
    return points;
}

void PopupStageState::InitPopupStageState()
{
    const MissionManager& manager = *MissionManager::Instance();
    _missionList = manager.StageMissionGroup().MissionList();
    // The maximum is taken first because the sizes are unsigned. Five missions give 5 - 2 = 3
    // rows, and a single one gives 2 - 2 = 0, where 1 - 2 would wrap to a huge number.
    missionElementList.Resize(std::max(_missionList.size(), UnlistedMissions) - UnlistedMissions);
    ShowEach(missionElementList, _missionList, &MissionElement::InitMissionElement);
    // Covers the missions without a row too, since the states of all of them decide how the
    // buttons look.
    for (const MissionPtr& mission : _missionList) {
        mission->onGetReward.ConnectOnce(this, &PopupStageState::SetButtonSettings);
        mission->onCompleteMission.ConnectOnce(this, &PopupStageState::SetButtonSettings);
    }

    if (const auto starBar = manager.StageProgressMission()) {
        progeress->InitStageProgressUI(true);
        starBar->onChangeCount.ConnectOnce(this, &PopupStageState::SetButtonSettings);
        for (const Ref<StarProgressBar>& star : progeress->stageProgressRewardList) {
            star->button->onClick.ConnectOnce(this, &PopupStageState::SetButtonSettings);
        }
    }
    allRewardButton->onButtonClickEvent.ConnectOnce(this, &PopupStageState::ClaimAll);
    nextStageButton->onButtonClickEvent.ConnectOnce(this, &PopupStageState::OnMoveNextStage);
    SetButtonSettings();
}

void PopupStageState::SetButtonSettings()
{
    if (MissionManager::Instance()->StageProgressMission()) {
        for (const Ref<StarProgressBar>& star : progeress->stageProgressRewardList) {
            star->SetCondition();
        }
    }
    const bool isAnyReward = std::ranges::count(_missionList, MissionState::Reward, &Mission::State) > 0;
    allRewardButton->SetEnabledColor(isAnyReward || progeress->IsAnyReward());
    nextStageButton->SetEnabledColor(IsAllComplete());
}

bool PopupStageState::IsAllComplete() const
{
    // An empty list passes with 0 == 0, and then progeress alone decides.
    return std::ranges::count(_missionList, MissionState::Complete, &Mission::State) == std::ssize(_missionList) &&
           progeress->IsAllComplete();
}

// The rows go first: the stars they pay may bring a point of the star bar within reach, in time
// for GetAllReward to take it.
void PopupStageState::ClaimAll()
{
    for (const Ref<MissionElement>& row : missionElementList) {
        row->GetReward();
    }
    progeress->GetAllReward();
    SetButtonSettings();
}

void PopupStageState::OnMoveNextStage()
{
    // Tested again at the press, so that leaving the stage does not rest on how the button was
    // last drawn.
    if (IsAllComplete()) {
        LeaveStage(*this, LastStageWithAWayOn);
    }
}

} // namespace fizz
