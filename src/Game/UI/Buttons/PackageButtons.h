#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Buttons/HUDButton.h"

#include <optional>

// The HUD's buttons for the shop's current offers.
namespace fizz {

class Label;

// A package that the start popups promote.
class PackageButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Node> reddot;

    void SetData(const ShopTableData& shopTableData);
};

// The step package of the current stage.
class StepPackageButton : public HUDButton {
public:
    void SetStepPackageData(const StepPackageTableData& packageData);
    void EnableStepPackageButton(bool isEnable) { node().SetActive(isEnable); }
    void SetShowButtonState(int buttonShowState, int effectIndex) override;

    // A plain click and a dot for a new row, neither of which the HUD uses at present.
    void SetOnClick(Callback<> callback);
    void SetStepPackageReddot();

private:
    void OnOpenClick() override;

    StepPackageTableData _curPackageData;
    bool _isNew = false;
};

// A timed group with its countdown; without a group, a plain button. The countdown is the offer's end against the
// clock, in universal time, so that neither an absence nor game time standing still puts it behind.
class TimePackageButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Node> reaminTimeArea;
    Ref<Label> remainTimeText;
    Ref<Node> reddot;

    void SetGroupData(const GroupTableData& groupData);
    void SetDefaultIcon(Sprite icon);
    void SetOnClick(Callback<> onClickCallBack);
    void SetRemainTime(int64_t remainTime);

    // A disabled button forgets its group.
    void EnableTimePackageButton(bool isEnable);

    // The dot shows for the group `newIndex`, or with a negative one for any, until the button is pressed.
    void SetReddot(int newIndex);
    void SetGroupReddot();

    // Shows the time left. Gives the group if its time had run out already, for the caller to end.
    std::optional<GroupTableData> ReduceTime();

private:
    // Whole seconds to the end; below 0 once it has passed.
    int64_t RemainTime() const;

    GroupTableData _currentGroupData;
    int64_t _endTime = 0; // Universal ticks.
    bool _isNew = false;
};

} // namespace fizz
