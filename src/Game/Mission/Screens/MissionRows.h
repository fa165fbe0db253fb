#pragma once

#include "Game/Mission/MissionDestination.h"
#include "Game/Mission/Screens/MissionView.h"
#include "Game/Table/Enums/Screen.h"
#include "Game/UI/Common/PooledList.h"

// The rows of the two mission lists.
namespace fizz {

class CommonButton;
class Image;
class Label;

// A mission with its progress and its reward. It goes to the top of its list when the reward is ready, and to the end
// once that is claimed.
class MissionRow : public MissionView {
public:
    // Set by the template.
    Ref<Image> missionIcon;
    Ref<Image> sideIcon;
    Ref<Label> titleText;
    Ref<Image> sliderFill;
    Ref<Label> progressText;
    Ref<Label> rewardValueText;
    Ref<CommonButton> rewardButton;
    Ref<Node> reddot;

    // `gotoAction` closes the list.
    void InitMissionElement(MissionPtr mission, Callback<> gotoAction);
    void ResetMissionElement();

    void GetReward();
    void FindTargetLocation() const;
    bool IsEnableGoToButton() const;

protected:
    MissionRow(MissionScreen screen, ReddotType reddotType) : _screen(screen), _reddotType(reddotType) {}

    virtual void SetRewardButtonSetting() = 0;

private:
    void Redraw() override;
    void OnGetReward() override { node().SetAsFirstSibling(); }

    const MissionScreen _screen;
    const ReddotType _reddotType;
    int _reddotId = 0; // As it was registered: a mission of several steps changes its Index.
    Callback<> _gotoAction;
};

// Its one button leads to the mission's place, and then claims.
class StageMissionElement final : public MissionRow {
public:
    StageMissionElement() : MissionRow(MissionScreen::StageList, ReddotType::StageMission) {}

private:
    void Awake() override;
    void SetRewardButtonSetting() override;
};

// It has a go-to button only while there is somewhere to go.
class DailyMissionElement final : public MissionRow {
public:
    DailyMissionElement() : MissionRow(MissionScreen::DailyList, ReddotType::DailyMission) {}

    Ref<CommonButton> gotoButton;

private:
    void Awake() override;
    void SetRewardButtonSetting() override;
};

// A row for each mission of a list.
class MissionRowList {
public:
    MissionRowList() = default;
    MissionRowList(const char* poolKey, Node& parent) : _rows(poolKey, parent) {}

    void Show(std::span<const MissionPtr> missions, const Callback<>& gotoAction);
    void Reset();

    // Those that can be claimed first, and the finished ones last.
    void Sort() const;

    // The row at the top; null without rows.
    MissionRow* GetFrontMissionElement() const;

private:
    PooledList<MissionRow> _rows;
};

// Gives a claim button its caption and colours. In progress it says what it will do, greyed.
void SetClaimButton(CommonButton& button, RewardButtonState state);

} // namespace fizz
