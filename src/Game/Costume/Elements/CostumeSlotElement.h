#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Table/CostumeTables.h"
#include "Game/UserData/UserCostumeData.h"

namespace fizz {

// One costume's tile: its icon in its grade's frame, its level, and the marks that a screen can put on it.
class CostumeSlotElement : public Component {
public:
    Ref<Button> slotButton;
    Ref<Image> slotBackground;
    Ref<Image> slotDeco;
    Ref<Image> costumeIcon;
    Ref<Label> levelText;
    Ref<Node> selectMark;
    Ref<Node> wearingObjects;
    Ref<Node> reddot;
    Ref<Node> dim;

    // Shows a costume by its row, and leaves the tap as it is. At level 0 it is dimmed, as one that is not owned.
    void SetCostumeTableData(int costumeIndex, int level);

    // Shows an owned costume, not marked as worn. Without `onPick` the tile follows its level, and a tap opens its
    // detail.
    void SetCostumeIDNumber(int idNumber);
    void SetCostumeIDNumber(int idNumber, Callback<int> onPick);

    // Replaces what a tap does.
    void SetTapAction(Callback<> action) { _tapAction = std::move(action); }

    int IDNumber() const { return _idNumber; }
    const CostumeTableData& Row() const;

    void SetCostumeLevel(int level);
    void SetDimActive(bool active); // A dimmed tile cannot be tapped.
    void SetEquipData(bool isEquiped) { wearingObjects->SetActive(isEquiped); }
    void SetSelect(bool isSelected) { selectMark->SetActive(isSelected); }

    // A tap puts the dot out and runs the callback of the last call that lit it.
    void SetReddot(bool isActive, Callback<> reddotCallBack = {});

private:
    void Awake() override;
    void OnTap();
    void ShowOwned(int idNumber);
    void OnLevelChanged(const CostumeUserData& changed);

    int _idNumber = 0;
    int _costumeIndex = 0;
    Callback<> _tapAction;
    Callback<> _reddotCallBack;
};

// The tile of an enhancement card.
class CostumeCardSlotElement : public Component {
public:
    Ref<Button> slotButton;
    Ref<Image> iconImage;
    Ref<Label> quantityText;
    Ref<Node> selectMark;

    void SetCardData(int itemIndex);
    void SetQuantity(int quantity); // Shown from 2 on.
    void SetSelect(bool isSelected) { selectMark->SetActive(isSelected); }
};

} // namespace fizz
