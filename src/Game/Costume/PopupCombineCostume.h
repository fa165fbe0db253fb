#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Game/Costume/Elements/CostumeCategoryButton.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Turns two costumes of one slot and grade, both at their top level, into a new one of the next grade.
class PopupCombineCostume : public PopupBase {
public:
    CostumeCategoryTabs categoryButtons;
    Ref<ScrollView> costumeElementScrollRect;
    PooledList<CostumeSlotElement> costumeInventoryElements;
    Ref<Node> emptyHint;
    std::array<Ref<CostumeSlotElement>, 2> equipCostumeElements;
    std::vector<Ref<Image>> equipBG; // The open slot's outline, in the two places and in the result's.
    std::vector<Ref<Image>> equipLine;
    Ref<Label> infoText;
    Ref<CommonButton> combineButton;

    void ShowCombinePopup(Callback<> closecb);
    void ClosePopup() override;

private:
    void InitializePopup() override;

    void SetCategory(CostumeType type);
    void SetInventoryData();
    void SelectItem(int idNumber);
    void ShowSelection();
    void OnClickCombine();

    std::vector<CostumeUserData> Selection() const; // In the order of their places.
    void ClearSelection();

    // Each pick keeps its place in the result area. A new pick takes the place that was given up last, if one was,
    // and else one after all the others.
    std::vector<std::optional<CostumeUserData>> _places;
    std::vector<size_t> _freedPlaces;
    Callback<> _closeCB;
};

} // namespace fizz
