#pragma once

#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Slider.h"
#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The developers' panel: sets any goods, grants every costume, wipes the save, and lists the costumes' buffs.
class PopupOption : public PopupBase {
public:
    Ref<Dropdown> setGoodsDropDown;
    Ref<InputField> setGoodsInputNumber;
    Ref<InputField> setGoodsInputRank; // Empty, or a letter: A is thousands, B millions.
    Ref<CommonButton> setMoneyButton;
    Ref<CommonButton> addAllCostumeButton;
    Ref<CommonButton> removeSaveDataButton;
    Ref<Dropdown> languageDropdown;
    Ref<Slider> bgmVolumeSlider;
    PooledList<CostumeBuffElement> buffElements;

    void ShowPopup() override;

private:
    void InitializePopup() override;
    void SetGoods();
    void AddAllCostumes();
    void ShowBuff();
};

} // namespace fizz
