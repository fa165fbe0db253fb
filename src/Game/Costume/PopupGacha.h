#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Draws costumes, reveals them one by one, lists them, and offers the same draw again. They are the player's from the
// moment it opens, whatever becomes of the reveal.
class PopupGacha : public PopupBase {
public:
    Ref<Animator> gachaAnimator;
    Ref<Image> packHead;
    Ref<Image> packBody;
    Ref<Image> pack;
    Ref<Image> ticket;
    CostumeHeading heading;
    Ref<CostumeSlotElement> currentCostumeSlot;
    Ref<Node> revealObjects;
    Ref<Node> resultObjects;
    std::vector<Ref<CostumeSlotElement>> costumeSlotElements;
    Ref<CommonButton> repeatButton;
    Ref<CommonButton> endButton;
    Ref<CommonButton> skipButton;

    // The price has been paid by now, in `goodsType`; None is a draw that cost nothing and cannot be repeated. A
    // draw paid in tickets took `ticketsPerDraw` for each pull, and so does its repeat.
    using PopupBase::ShowPopup;
    void ShowPopup(int gachaIndex, int gachaCount, GoodsType goodsType, bool isAD, int ticketsPerDraw = 1);

    void ClosePopup() override;

private:
    void InitializePopup() override;

    void ShowBox();
    void LogOpenBox(GoodsType goodsType, int gachaCount) const;
    void SetRepeatButton(GoodsType goodsType, int gachaCount);
    Routine GachaProcess();
    void ShowResults();
    void OnClickSkip();
    void SetPopup(bool isDone);

    int _gachaIndex = 0;
    int _ticketsPerDraw = 1;
    std::vector<int> _results; // In the order in which they are shown.
    RoutineHandle _currentProcess;
    bool _canRepeat = false;
};

// Whether every pull of such a draw has a costume to give; a draw that has not is a fault of the tables, logged, and
// is not to be paid for.
bool CanDraw(int gachaIndex, int gachaCount);

} // namespace fizz
