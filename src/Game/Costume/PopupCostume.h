#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Game/Costume/Elements/CostumeCategoryButton.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/DropdownElement.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class BirdBody;

// The wardrobe: the bird in what it wears, the worn costumes' main buffs, and the owned costumes slot by slot.
class PopupCostume : public PopupBase {
public:
    Ref<BirdBody> birdBody;
    std::map<BuffType, Ref<Label>> buffTexts;
    Ref<Button> buffSaleRevenueInfo;
    std::map<CostumeType, Ref<Button>> emptyEquipSlotButtons;
    std::map<CostumeType, Ref<CostumeSlotElement>> equipedCostumeElements;
    CostumeCategoryTabs categoryButtons;
    Ref<DropdownElement> dropdownElement;
    Ref<ScrollView> costumeElementScrollRect;
    PooledList<CostumeSlotElement> costumeInventoryElements;
    Ref<Node> emptyHint;
    Ref<SelectedButton> costumeButton;
    Ref<SelectedButton> combineButton;
    Ref<Node> combineReddot;

    void ShowCostumePopup();
    void ClosePopup() override;

    // Shows everything anew, as after the record has been replaced. Neither does anything while it is closed.
    void InitCostumeData();
    void SetInventoryData();

private:
    void InitializePopup() override;

    void SelectScreen(bool isCombine);
    void OnClickCombine();
    void SetCategory(CostumeType type);
    void SetSort(CostumeSortType type);
    void SetBuffTexts();
    void SetEquipData(CostumeType type);
    void OnCostumeLevelChanged(const CostumeUserData& costume);
    void SetAllCategoryButtonReddot();
    void ShowChangedEffect();

    CostumeSortType _currentSortOrder = CostumeSortType::GradeDes;
    tsl::ordered_map<CostumeType, int> _prevCostumeData;
};

} // namespace fizz
