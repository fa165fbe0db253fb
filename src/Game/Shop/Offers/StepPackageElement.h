#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Game/Table/ShopTables.h"

#include <functional>
#include <vector>

namespace fizz {

class Animator;
class Button;
class CommonButton;
class ItemSlot;
class Label;

// One step of a step package: locked, open or taken.
class StepPackageElement : public Component {
public:
    // A step is taken once in each theme.
    static bool IsStepPackagePurchased(int index);

    // Grants the step and records it. Coins fly from `origin`, if it is still there.
    static void GiveElementReward(const StepPackageElementTableData& step, const Ref<Node>& origin);

    Ref<Label> numText;
    Ref<Label> rewardText;
    std::function<ItemSlot&()> addRewardSlot;
    Ref<Button> infoButton; // Only for a step that grants the guard or a staff bird.
    Ref<CommonButton> purchaseButton;
    Ref<Node> purchaseButtonLight;
    Ref<Node> lockObject;
    Ref<Animator> soldoutAnimator; // On the mark of a taken step. Its trigger "Sold" stamps it on.
    Ref<Node> soldoutEffect;

    // The action runs for a tap on the step while it is open.
    void SetStepPackageElement(int dataIndex, Callback<StepPackageElement&> purchaseAction);
    void SetElementPosition(float x, float y);

    // Only the step that was just taken celebrates.
    void RefreshElement(int newSoldIndex);

    const StepPackageElementTableData& ElementData() const { return _elementData; }
    bool IsPuchase() const { return IsStepPackagePurchased(_elementData.Index); }

private:
    bool IsLocked() const;
    void SetUI_Rewards();
    void SetUI_PuchaseButton();
    void OnClickPurchase();
    void OpenInfoPopup();

    StepPackageElementTableData _elementData;
    Callback<StepPackageElement&> _purchaseAction;
    std::vector<Ref<ItemSlot>> _rewardSlots;
};

} // namespace fizz
