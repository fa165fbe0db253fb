#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;
class Image;
class StageProgressBar;
struct StageRewardTableData;

// How far the stage has come, with the rewards for that; and once all are claimed, its results. Nothing opens it at
// present.
class PopupStageSituation final : public PopupBase {
public:
    // A reward for having bought all of something.
    struct Goal {
        Ref<Image> gauge;
        Ref<Label> percentText;
        Ref<CommonButton> rewardButton; // Shows the reward.
        Ref<Node> claimedMark;
    };

    Ref<Image> nextStageImage;
    Ref<Label> nextStageText;
    Ref<CommonButton> nextStageButton;
    Ref<Button> cloudSaveButton;

    Ref<Node> situationPopup;
    Ref<StageProgressBar> stageProgressBar;
    Goal facilityGoal;
    Goal productGoal;
    Ref<CommonButton> productRewardAllButton;
    Ref<CommonButton> stageResultButton; // In its place once both goals are claimed.

    Ref<Node> stageClearObject;
    Ref<Label> resultTitleText;
    Ref<Image> catCustumeColor;
    Ref<Image> productFavorateImage;
    Ref<Label> customerVipVisitText; // The customers, ...
    Ref<Label> customerVisitText;    // ... and the VIPs.
    Ref<Label> totalIncomText;
    std::vector<Ref<Image>> productImageList;

    void ShowStageSituationPopup();
    void OnClickNextStage();
    void TutorialUnLock(bool isBlocked) { blockClose = isBlocked; }

private:
    void InitializePopup() override;
    void ShowNextStage();
    void ShowStageProgress();
    void SetNextStageButton();
    bool IsAllClaimed() const;

    void ClaimFacilityReward();
    void ClaimProductReward();
    void ClaimAll();

    void OnClickClearStage();
    void SetResultInfo();
    void SetCatCustomeColor();

    int _stageIndex = 0; // That it was last built for.
};

} // namespace fizz
