/*
 * Draws one reward point on a mission's bar and claims it on a tap. InitMissionRewardButton binds
 * the point to a row of the mission, and State() then decides what a redraw shows and whether a
 * tap does anything. The two derived buttons run the base Redraw first and build on its result.
 */
#include "Game/Mission/Screens/MissionRewardButton.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/ResourcesLoader.h"

namespace fizz {
namespace {

constexpr Color NotReached = Color::Hex(0xd6d0c8);

} // namespace

void MissionRewardButton::Awake()
{
    button->onClick.Connect(this, &MissionRewardButton::OnClick);
}

void MissionRewardButton::InitMissionRewardButton(MissionPtr mission, int index, bool isButtonEnable)
{
    // The index must be set before Follow, because a redraw reads the row through it. PlaceAt must
    // come after, because Row() needs the mission.
    _missionIndex = index;
    button->interactable = isButtonEnable;
    Follow(std::move(mission));
    PlaceAt(Row().RewardPosition);
    node().SetActive(true);
}

void MissionRewardButton::DisableMissionRewardButton()
{
    Follow(nullptr);
    node().SetActive(false);
}

void MissionRewardButton::PlaceAt(int percent)
{
    // The cast comes before the division, so 50 gives 0.5 where integers would give 0.
    node().Get<Rect>()->SetAnchor({float(percent) / 100, 0.5f});
}

RewardButtonState MissionRewardButton::State() const
{
    // Without a mission nothing counts as claimable, so GetReward does nothing.
    return CurrentMission() ? CurrentMission()->GetRewardState(_missionIndex) : RewardButtonState::Progress;
}

void MissionRewardButton::GetReward()
{
    if (IsReward()) {
        Claim(node(), _missionIndex);
    }
}

void MissionRewardButton::Redraw()
{
    buttonImage->sprite = ResourcesLoader::LoadItemSprite(Row().RewardType);
    buttonImage->color = State() == RewardButtonState::Progress ? NotReached : Color::White();
    rewardText->SetText(Row().RewardValue > 1 ? Row().RewardValue.ToString() : "");
    checkImage->node().SetActive(IsComplete());
    if (rewardParticle) {
        rewardParticle->SetActive(IsReward());
    }
}

void PeriodicMissionRewardButton::Redraw()
{
    MissionRewardButton::Redraw();
    progressText->SetText(std::to_string(Row().ConditionCount));
}

void StageProgressBarRewardButton::InitMissionRewardButton(MissionPtr mission, int index, bool isButtonEnable)
{
    constexpr int HalfAStar = 10;
    MissionRewardButton::InitMissionRewardButton(std::move(mission), index, isButtonEnable);
    // Replaces the place the base has just given: a RewardPosition of 20 ends at 10 percent.
    PlaceAt(Row().RewardPosition - HalfAStar);
}

void StageProgressBarRewardButton::Redraw()
{
    MissionRewardButton::Redraw();
    // The base has put the item's sprite on the button; this moves it into the bubble and leaves
    // one of the two icons instead.
    rewardIcon->sprite = std::exchange(buttonImage->sprite, State() == RewardButtonState::Progress ? offIcon : onIcon);
}

void StageProgressBarRewardButton::OnClick()
{
    if (State() != RewardButtonState::Progress) {
        GetReward();
    } else if (!rewardBubble->IsActive()) {
        StartRoutine(ShowBubble());
    }
}

Routine StageProgressBarRewardButton::ShowBubble()
{
    rewardBubble->SetActive(true);
    co_await WaitSeconds(1);
    rewardBubble->SetActive(false);
}

} // namespace fizz
