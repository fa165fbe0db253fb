/*
 * Shows one costume in two modes: an owned one with buttons to equip, enhance, combine or reset
 * it, or a bare table row with those buttons hidden. Both modes pass through Show for the common
 * part. _costumeUserData ties the popup to the player's record: the callbacks compare its id to
 * refresh the texts on a new level, or to close when that costume is removed. Row mode and closing
 * both blank it, so later events for the former costume find no match.
 */
#include "Game/Costume/PopupCostumeInfo.h"

#include "Game/Core/GameUtil.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Service/LogManager.h"
#include "Game/Text/Costumes.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

int TopLevel(const CostumeTableData& row)
{
    return GetTable<CostumeUpgradeTable>().TopLevel(row.Grade);
}

} // namespace

void PopupCostumeInfo::InitializePopup()
{
    PopupBase::InitializePopup();
    infoButton->onClick.Connect(this, [this] { toolTip->SetActive(!toolTip->IsActive()); });
    equipButton->AddListener(this, &PopupCostumeInfo::OnClickEquip);
    levelUpButton->AddListener(this, &PopupCostumeInfo::OnClickLevelUp);
    resetButton->AddListener(this, &PopupCostumeInfo::OnClickReset);

    // The popup works on its own copy of the costume, so a new level has to be brought in here.
    // Otherwise the texts, and the next enhancement or reset started from here, would use the old
    // level.
    Wardrobe::Record().costumeLevelChangeCallback.Connect(this, [this](const CostumeUserData& changed) {
        if (changed.idNumber == _costumeUserData.idNumber) {
            SetCostumeLevelData(changed);
        }
    });
    // The combination that was opened from here may consume the very costume.
    Wardrobe::Record().costumeRemoveCallback.Connect(this, [this](int idNumber) {
        if (idNumber == _costumeUserData.idNumber) {
            ClosePopup();
        }
    });
}

void PopupCostumeInfo::ShowCostumeInfoPopup(const CostumeUserData& costumeUserData, bool isEquiped)
{
    ShowPopup();
    SetButtons(false);
    _isEquiped = isEquiped;
    // The caption names the action on offer, not the state.
    equipButton->buttonText->SetText(GameUtil::GetDes(isEquiped ? Text::Unequip : Text::Equip));
    SetCostumeLevelData(costumeUserData);
}

void PopupCostumeInfo::ShowCostumeInfoPopup(const CostumeTableData& costumeTableData)
{
    ShowPopup();
    SetButtons(true);
    _costumeUserData = {};
    // The same level on both sides means no rise, so Show hides the arrow and the value before it.
    Show(costumeTableData, 1, 1);
    costumeLevelText->SetText("<SIZE=18>Lv.</SIZE>1");
}

void PopupCostumeInfo::ClosePopup()
{
    _costumeUserData = {};
    // Neither way of showing the popup hides the tooltip, so it would still be open the next time.
    toolTip->SetActive(false);
    PopupBase::ClosePopup();
}

void PopupCostumeInfo::SetButtons(bool isOnlyShow)
{
    buttonArea->SetActive(!isOnlyShow);
    infoButton->node().SetActive(!isOnlyShow);
}

void PopupCostumeInfo::Show(const CostumeTableData& row, int level, int nextLevel)
{
    heading.Show(row);
    costumeSlotElement->SetCostumeTableData(row.Index, level);
    mainBuffName->SetText(Wardrobe::BuffName(row.MainBuff));
    mainBeforeBuffValue->SetText(fmt::format("+{}%", row.GetBuffValuesByLevel(level).main));
    mainAftherBuffValue->SetText(fmt::format("+{}%", row.GetBuffValuesByLevel(nextLevel).main));
    mainBeforeBuffValue->node().SetActive(nextLevel != level);
    mainBuffArrowImage->SetActive(nextLevel != level);
    subBuffs.Show(row, level, nextLevel);
}

void PopupCostumeInfo::SetCostumeLevelData(const CostumeUserData& costume)
{
    // Stored first, because HasNextLevel below reads the member and not the parameter.
    _costumeUserData = costume;
    const CostumeTableData& row = Wardrobe::RowOf(costume.costumeIndex);
    const int level = costume.costumeLevel;
    const bool isVehicle = row.Type == CostumeType::Vehicle;

    Show(row, level, HasNextLevel() ? level + 1 : level);
    // A vehicle counts as its own top, so level 1 reads 1 / 1. Another costume at level 3 whose
    // grade ends at 10 reads 3 / 10.
    costumeLevelText->SetText(fmt::format("<SIZE=18>Lv.</SIZE>{} / {}", level, isVehicle ? level : TopLevel(row)));
    levelUpButton->buttonText->SetText(GameUtil::GetDes(HasNextLevel() ? Text::Enhance : Text::Combine));
    levelUpButton->SetEnabledColor(!isVehicle);
    resetButton->SetEnabledColor(level >= 2);
}

bool PopupCostumeInfo::HasNextLevel() const
{
    const CostumeTableData& row = Wardrobe::RowOf(_costumeUserData.costumeIndex);
    // With a top level of 10, level 9 has a next one and level 10 has none. An UpgradeType of 0 or
    // less rules it out at any level.
    return row.UpgradeType > 0 && _costumeUserData.costumeLevel < TopLevel(row);
}

void PopupCostumeInfo::OnClickEquip()
{
    if (IsAnim()) {
        return;
    }
    // A copy, because ClosePopup and the record's callbacks overwrite the member, while the log
    // entry still needs the index and level after the call to EquipCostume.
    const CostumeUserData costume = _costumeUserData;
    if (_isEquiped) {
        Wardrobe::Record().UnequipCostume(costume.idNumber);
    } else {
        Wardrobe::Record().EquipCostume(costume.idNumber);
        LogManager::Log("m_costume_equip", {{"idx", std::to_string(costume.costumeIndex)},
                                            {"a_level", std::to_string(costume.costumeLevel)}});
    }
    OnClickClose();
}

void PopupCostumeInfo::OnClickLevelUp()
{
    PopupManager& popups = *PopupManager::Instance();
    if (HasNextLevel()) {
        popups.ShowCostumeEnhancementPopup(_costumeUserData);
    } else if (Wardrobe::RowOf(_costumeUserData.costumeIndex).Type != CostumeType::Vehicle) {
        popups.ShowCombineCostumePopup({&popups, &PopupManager::UpdateCostumePopup});
    }
}

void PopupCostumeInfo::OnClickReset()
{
    // The same bound as for the button's colour: a reset leads to level 1, so it starts to matter
    // at level 2.
    if (_costumeUserData.costumeLevel >= 2) {
        PopupManager::Instance()->ShowCostumeResetPopup(_costumeUserData);
    }
}

} // namespace fizz
