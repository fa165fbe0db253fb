#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Table/RewardTables.h"

namespace fizz {

class Button;
class Image;
class Label;

// A button of the HUD that offers the reward of an advertisement row.
class ADMain : public Component {
public:
    // Set by the template. Only a boost's button has the last two.
    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Label> buttonText;  // The owner's, but for a running boost's countdown.
    Ref<Image> timerSlider; // Kept filled, though its parent stays hidden: the label counts down.
    Ref<Node> timeWarningIcon;

    // Each takes the place of the last. The first two only pass the press on, the second with this button's node.
    void SetData(const ADTableData& adTableData, Callback<> touchCB);
    void SetData(const ADTableData& adTableData, Callback<Node&> touchCB);
    // A boost: it shows the advertisement itself, runs `touchCB` once that is watched, and counts down to `endCB`.
    void SetData(const ADTableData& adTableData, Callback<> touchCB, Callback<> endCB);
    // For an owner that goes: hides it, and forgets the press.
    void Clear();

    void SetTableData(const ADTableData& adTableData);
    void SetText(std::string text);
    // A length of time, in the player's language: "5m".
    void SetTime(int seconds);
    void SetEnable(bool isEnable);

    bool IsBuffWork() const { return _isBuffWork; }
    void StartTimeWarning();
    void EndTimeWarning();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RequestBoost(Callback<> touchCB);
    // Counts down from `remain` for as long as the boost's buff runs; `totaltime` is the whole of it.
    Routine co_BuffRemainTimer(int totaltime, int remain);
    int BuffRemainTime() const;
    void EndBoost();

    ADTableData _adTableData;
    Callback<> _endCB;
    RoutineHandle _timer;
    Tween _timeWarningTween;
    bool _isBuffWork = false;
};

} // namespace fizz
