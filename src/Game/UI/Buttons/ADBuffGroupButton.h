#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/UI/Buttons/HUDButton.h"

namespace fizz {

class CanvasGroup;

// Folds the boost offers out and in, and shakes while a boost is about to run out.
class ADBuffGroupButton : public HUDButton {
public:
    Ref<CanvasGroup> adGroups; // On the row that holds the offers.
    Ref<Node> timeWarningIcon;

    void InitButton() override;

    bool IsOpen() const { return _isOpen; }
    void OpenBuffGroup() { SetOpen(!_isOpen); }

    // One pair for each boost, and several may overlap.
    void StartTimeWarning();
    void EndTimeWarning();

private:
    void OnOpenClick() override { OpenBuffGroup(); }
    void SetOpen(bool isOpen);

    Tween _timeWarningTween;
    int _adBuffTimeWarningCount = 0;
    bool _isOpen = true;
};

} // namespace fizz
