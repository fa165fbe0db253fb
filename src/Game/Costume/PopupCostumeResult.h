#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Celebrates a costume that has been enhanced or made. It cannot be closed until all its buffs have slid in.
class PopupCostumeResult : public PopupBase {
public:
    Ref<Animator> costumeAnimator;
    CostumeHeading heading;
    Ref<CostumeSlotElement> costumeSlotElement;
    Ref<Label> salesrevenueText;
    Ref<Label> beforeSalesRevenueText;
    Ref<Node> salesRevenueArrow;
    Ref<Label> afterSalesRevenueText;
    CostumeSubBuffs subBuffs; // Each in a holder of its own, so that it can slide.
    Ref<Node> completeText;

protected:
    // The lines come once the animator has reached `awaitedState`.
    void ShowResult(int costumeIndex, int levelBefore, int levelAfter, std::string awaitedState);

private:
    Routine WaitPopupAnimation(std::vector<Ref<Node>> lines, std::string awaitedState);
    void DoneLevelUpPopup();

    RoutineHandle _animation;
};

class PopupCostumeLevelUp : public PopupCostumeResult {
public:
    Ref<Label> costumeCurrentLevelText;
    Ref<Label> costumeNextLevelText;

    // The costume as it was before, and the levels that it has gained.
    void ShowCostumeLevelUpPopup(const CostumeUserData& costumeUserData, int addlv);
};

class PopupCombineResult : public PopupCostumeResult {
public:
    std::array<Ref<CostumeSlotElement>, 2> costumeSlotElement_Materials;

    void ShowCostumeLevelUpPopup(const CostumeUserData& costumeUserData, const std::vector<CostumeUserData>& materials);
};

} // namespace fizz
