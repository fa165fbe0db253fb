#pragma once

#include "Game/Mission/Screens/MissionView.h"

namespace fizz {

class Button;
class CommonButton;
class Image;
class Label;

// The HUD's mission panel. It shows the first mission of the set that is not finished, with one button that leads to
// it and then claims it. Once all are finished there is no current mission, and a button claims the top mission.
class StageMissionProgress final : public MissionView {
public:
    // Set by the template.
    Ref<Button> missionProgressButton; // The whole panel, which opens the list.
    Ref<Node> reddot;

    Ref<Node> missionProgress;
    Ref<Image> missionIcon;
    Ref<Label> progressMissionTitle;
    Ref<Image> progressBarFill;
    Ref<Label> progressMissionText;
    Ref<CommonButton> gotoButton;
    Ref<Node> rewardArrow;
    Ref<Node> glowEffect; // Draws a new player's eye to the button.

    Ref<Node> groupComplete;
    Ref<Label> groupCompleteText;
    Ref<CommonButton> groupCompleteButton;

    // As a stage is built, and before the next one is.
    void InitStageMissionProgress();
    void ResetStageMissionProgress();

private:
    void Awake() override;
    void Redraw() override;

    void InitProgress();
    void SetGroupCompleteText();

    void OnClickGotoButton();
    void FindTargetLocation();
    void OnClickMissionProgressButton();
    void OnClickGroupCompleteButton();

    bool _isOnGotoButton = true; // False while the camera is on its way.
};

} // namespace fizz
