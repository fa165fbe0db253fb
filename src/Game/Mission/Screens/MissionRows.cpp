/*
 * Fills the rows of the stage and daily mission lists and keeps their buttons, red dots and order
 * in step with the missions' states. MissionRowList takes rows from a pool and hands each one a
 * mission; the row then redraws itself as the mission changes. A tap goes to FindTargetLocation
 * while the mission is in progress and has a destination, or to GetReward. A row must be reset
 * before it goes back to the pool, or its red dot and mission stay attached.
 */
#include "Game/Mission/Screens/MissionRows.h"

#include "Game/Core/GameUtil.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionLook.h"
#include "Game/Text/Missions.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

void SetButton(CommonButton& button, int captionId, CommonButtonColor color)
{
    // The DISABLE colour also switches the button off, so the one argument settles both its look
    // and its behaviour.
    const bool isEnabled = color != CommonButtonColor::DISABLE;
    button.buttonText->SetText(GameUtil::GetDes(captionId));
    button.ChangeColor(color);
    button.SetInteractable(isEnabled);
    if (isEnabled) {
        button.SetEnableText();
    } else {
        button.SetDisableText();
    }
}

RewardButtonState RewardStateOf(const Mission& mission)
{
    return mission.GetRewardState(mission.MissionDataIndex());
}

} // namespace

void SetClaimButton(CommonButton& button, RewardButtonState state)
{
    SetButton(button, state == RewardButtonState::Complete ? Text::MissionDone : Text::MissionClaim,
              state == RewardButtonState::Reward ? CommonButtonColor::GREEN : CommonButtonColor::DISABLE);
}

void MissionRow::InitMissionElement(MissionPtr mission, Callback<> gotoAction)
{
    // Resetting comes first, since RemoveReddot needs the old `_reddotId`, which is overwritten
    // below.
    ResetMissionElement();
    _gotoAction = std::move(gotoAction);
    _reddotId = mission->MissionData().Index;
    // The check captures its own copy of the pointer, because `mission` itself is moved from
    // further down.
    UIManager::Instance()->InitReddot(_reddotType, _reddotId, reddot,
                                      [mission] { return mission->State() == MissionState::Reward; });

    const MissionIcons icons = MissionIconsOf(*mission);
    missionIcon->sprite = icons.main;
    sideIcon->sprite = icons.side;
    Follow(std::move(mission));

    // A purchase may give the go-to button somewhere to lead.
    if (const Ref<StageObject> stage = StageObject::Current()) {
        // ResetMissionElement leaves these connected; Refresh does nothing while the row has no
        // mission.
        stage->facilityPurchasableCallback.ConnectOnce(this, &MissionRow::Refresh);
        stage->facilityAddCallback.ConnectOnce(this, &MissionRow::Refresh);
    }
}

void MissionRow::ResetMissionElement()
{
    if (CurrentMission()) {
        UIManager::Instance()->RemoveReddot(_reddotType, _reddotId);
        Follow(nullptr);
    }
}

void MissionRow::Redraw()
{
    const Mission& mission = *CurrentMission();
    titleText->SetText(MissionTitle(mission));
    sliderFill->fillAmount = mission.Progress();
    // A daily row writes its count close up, "3/10".
    progressText->SetText(_screen == MissionScreen::DailyList
                              ? fmt::format("{}/{}", mission.Count(), mission.GetTargetCount())
                              : CountText(mission.Count(), mission.GetTargetCount()));
    rewardValueText->SetText(mission.MissionData().RewardValue.ToString());
    SetRewardButtonSetting();
    UIManager::Instance()->RefreshReddot(_reddotType, _reddotId);
}

void MissionRow::GetReward()
{
    Claim(rewardValueText->node());
    // A mission with steps left is not Complete after a claim, so its row is not sent to the end.
    if (CurrentMission() && CurrentMission()->State() == MissionState::Complete) {
        node().SetAsLastSibling();
    }
}

bool MissionRow::IsEnableGoToButton() const
{
    return CurrentMission() && CurrentMission()->State() == MissionState::Progress &&
           FindDestination(*CurrentMission(), _screen);
}

void MissionRow::FindTargetLocation() const
{
    if (!IsEnableGoToButton()) {
        return;
    }
    const MissionDestination destination = FindDestination(*CurrentMission(), _screen);
    destination.Go();
    if (destination.LeavesList()) {
        _gotoAction();
    }
}

void StageMissionElement::Awake()
{
    // The choice is made at the tap, so one listener serves both the go-to and the claim.
    rewardButton->AddListener(this, [this] { IsEnableGoToButton() ? FindTargetLocation() : GetReward(); });
}

void StageMissionElement::SetRewardButtonSetting()
{
    if (CurrentMission()->State() == MissionState::Progress) {
        SetButton(*rewardButton, Text::MissionGo,
                  IsEnableGoToButton() ? CommonButtonColor::YELLOW : CommonButtonColor::DISABLE);
    } else {
        SetClaimButton(*rewardButton, RewardStateOf(*CurrentMission()));
    }
}

void DailyMissionElement::Awake()
{
    rewardButton->AddListener(this, &MissionRow::GetReward);
    gotoButton->AddListener(this, &MissionRow::FindTargetLocation);
}

void DailyMissionElement::SetRewardButtonSetting()
{
    // Exactly one of the two buttons shows: with nowhere to go, the claim button takes the place,
    // greyed until the reward is ready.
    const bool hasGoto = IsEnableGoToButton();
    gotoButton->node().SetActive(hasGoto);
    rewardButton->node().SetActive(!hasGoto);
    SetClaimButton(*rewardButton, RewardStateOf(*CurrentMission()));
}

void MissionRowList::Show(std::span<const MissionPtr> missions, const Callback<>& gotoAction)
{
    Reset();
    _rows.Resize(missions.size());
    for (size_t i = 0; i < missions.size(); ++i) {
        _rows[i].InitMissionElement(missions[i], gotoAction);
    }
    Sort();
}

void MissionRowList::Reset()
{
    for (const Ref<MissionRow>& row : _rows) {
        row->ResetMissionElement();
    }
    _rows.Resize(0);
}

void MissionRowList::Sort() const
{
    // Each pass moves its rows to the end, so the last pass ends up lowest. Complete, Reward,
    // Progress becomes Reward, Progress, Complete, and rows in the same state keep their order in
    // `_rows`.
    for (const MissionState state : {MissionState::Reward, MissionState::Progress, MissionState::Complete}) {
        for (const Ref<MissionRow>& row : _rows) {
            if (row->CurrentMission()->State() == state) {
                row->node().SetAsLastSibling();
            }
        }
    }
}

MissionRow* MissionRowList::GetFrontMissionElement() const
{
    // Display order lives in the nodes, not in `_rows`, so the top row is the one with the lowest
    // sibling index.
    const auto front =
        std::ranges::min_element(_rows, {}, [](const Ref<MissionRow>& row) { return row->node().SiblingIndex(); });
    return front != _rows.end() ? front->Get() : nullptr;
}

} // namespace fizz
