/*
 * Holds the widgets of the enhancement screen and the selection behind them.
 * ShowCostumeEnhancementPopup is the way in; after it the private handlers change the selection
 * and redraw from it.
 */
#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/Costume/Enhancement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Raises a costume's level with cards and spare costumes. Enhancement has the rules; this shows them.
class PopupCostumeEnhancement : public PopupBase {
public:
    struct BuffLine {
        Ref<Node> line;
        Ref<Label> name;
        Ref<Label> value;
    };

    Ref<CostumeSlotElement> currentCostumeSlot;
    Ref<Label> prevLevelText;
    Ref<Label> currentLevelText;
    std::array<BuffLine, 3> buffLines; // The main, the second and the third.
    Ref<Image> expGuageBar;
    Ref<Label> expGuageText;
    Ref<ScrollView> costumeSlotScroll;
    PooledList<CostumeCardSlotElement> costumeCardSlotElements;
    PooledList<CostumeSlotElement> costumeSlotElements;
    Ref<Node> emptyHint;
    Ref<CommonButton> autoSelectButton;
    Ref<CommonButton> levelUpButton;

    void ShowCostumeEnhancementPopup(const CostumeUserData& costumeUserData);

private:
    void InitializePopup() override;

    void FillTiles();
    void OnClickCostumeCardSlot(int cardNumber);
    void OnClickCostumeSlot(int idNumber);
    void OnClickAutoSelectButton();
    void OnClickLevelUpButton();

    // hasAdded is true after something was put in; with false no costume is dimmed, even at the
    // top level.
    void ShowSelection(bool hasAdded);
    void SetGuage();
    void BuffInfoText();

    // Empty until the first showing and rebuilt on each one. The handlers dereference it without a
    // check, so they must not run before that.
    std::optional<Enhancement> _enhancement;
};

} // namespace fizz
