#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Mission/Screens/MissionView.h"

// The reward points on a mission's bar.
namespace fizz {

class Button;
class Image;
class Label;

// Stands for one row of a mission: grey until it is reached, then it shines and a tap claims it, then it is ticked.
class MissionRewardButton : public MissionView {
public:
    // Set by the template; the particle is optional.
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Image> checkImage;
    Ref<Label> rewardText;
    Ref<Node> rewardParticle;

    // It takes its place along the width of its parent.
    virtual void InitMissionRewardButton(MissionPtr mission, int index, bool isButtonEnable = true);
    void DisableMissionRewardButton();

    RewardButtonState State() const;
    bool IsReward() const { return State() == RewardButtonState::Reward; }
    bool IsComplete() const { return State() == RewardButtonState::Complete; }

    void GetReward();

protected:
    void Redraw() override;
    virtual void OnClick() { GetReward(); }

    void PlaceAt(int percent);
    const MissionTableData& Row() const { return CurrentMission()->MissionDataList()[size_t(_missionIndex)]; }

private:
    void Awake() override;

    int _missionIndex = 0;
};

// On the daily and weekly bars: it also tells the count at which it is reached.
class PeriodicMissionRewardButton final : public MissionRewardButton {
public:
    Ref<Label> progressText;

private:
    void Redraw() override;
};

// For a bar of stars, which no screen has at present. It sits in the middle of its fifth of the bar as a chest, and a
// tap before it is reached shows what is inside.
class StageProgressBarRewardButton final : public MissionRewardButton {
public:
    Ref<Image> rewardIcon;
    Ref<Node> rewardBubble;
    Sprite onIcon;
    Sprite offIcon;

    void InitMissionRewardButton(MissionPtr mission, int index, bool isButtonEnable = true) override;

private:
    void Redraw() override;
    void OnClick() override;
    void OnDisable() override { rewardBubble->SetActive(false); }

    Routine ShowBubble();
};

} // namespace fizz
