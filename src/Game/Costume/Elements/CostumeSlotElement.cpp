/*
 * Drives the tiles for costumes and enhancement cards. A costume tile is filled from a table row
 * or from an owned costume's id, and both ways end in SetCostumeTableData. Its button is connected
 * once, in Awake, to OnTap, which runs whatever action was set last, so screens change the action
 * and not the connection.
 */
#include "Game/Costume/Elements/CostumeSlotElement.h"

#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

using namespace ResourcesLoader;

void CostumeSlotElement::Awake()
{
    slotButton->onClick.Connect(this, &CostumeSlotElement::OnTap);
}

void CostumeSlotElement::OnTap()
{
    // Without an action the tap is silent and leaves the red dot lit.
    if (!_tapAction) {
        return;
    }
    PlaySound(SFXType::SFX_UI_Button_Click);
    _tapAction();
    // Checked after the action has run, so an action that puts the dot out itself also keeps the
    // dot's callback from running.
    if (reddot->IsActive()) {
        reddot->SetActive(false);
        _reddotCallBack();
    }
}

const CostumeTableData& CostumeSlotElement::Row() const
{
    return Wardrobe::RowOf(_costumeIndex);
}

void CostumeSlotElement::SetCostumeTableData(int costumeIndex, int level)
{
    _costumeIndex = costumeIndex;
    // A grade below Common is raised to it, because the grade is part of the names of the frame
    // sprites.
    const GradeType grade = std::max(Row().Grade, GradeType::Common);
    costumeIcon->sprite = LoadAtlasSprite(Atlas_CostumeParts, Row().Icon);
    slotBackground->sprite = LoadAtlasSprite(Atlas_UI_Common, fmt::format("UI_Slot_{}", grade));
    slotDeco->sprite = LoadAtlasSprite(Atlas_UI_Common, fmt::format("UI_Slot_{}_Deco", grade));
    SetCostumeLevel(level);
    dim->SetActive(level <= 0);
}

void CostumeSlotElement::ShowOwned(int idNumber)
{
    _idNumber = idNumber;
    // value() throws for an id that is not owned, so callers must pass one that is.
    const CostumeUserData costume = Wardrobe::FindOwned(idNumber).value();
    SetEquipData(false);
    // Level 1 keeps the tile from being dimmed, whatever level the record holds; the real level is
    // written next.
    SetCostumeTableData(costume.costumeIndex, 1);
    SetCostumeLevel(costume.costumeLevel);
}

void CostumeSlotElement::SetCostumeIDNumber(int idNumber)
{
    ShowOwned(idNumber);
    SetTapAction([idNumber] {
        // Looked up again at the tap, since the costume may have gained levels or been used up
        // since the tile was filled. If it is gone, nothing opens.
        if (const auto costume = Wardrobe::FindOwned(idNumber)) {
            PopupManager::Instance()->ShowCostumeInfoPopup(*costume, Wardrobe::Record().IsWorn(idNumber));
        }
    });
    Wardrobe::Record().costumeLevelChangeCallback.ConnectOnce(this, &CostumeSlotElement::OnLevelChanged);
}

void CostumeSlotElement::SetCostumeIDNumber(int idNumber, Callback<int> onPick)
{
    ShowOwned(idNumber);
    // An empty `onPick` becomes an empty action, so OnTap ignores the tile.
    SetTapAction(onPick ? Callback<>([=] { onPick(idNumber); }) : nullptr);
}

void CostumeSlotElement::OnLevelChanged(const CostumeUserData& changed)
{
    // The record reports changes of any costume, so each tile picks out its own.
    if (changed.idNumber == _idNumber) {
        SetCostumeLevel(changed.costumeLevel);
    }
}

void CostumeSlotElement::SetCostumeLevel(int level)
{
    levelText->SetText(fmt::format("<SIZE=16>Lv.</SIZE> {}", level));
}

void CostumeSlotElement::SetDimActive(bool active)
{
    dim->SetActive(active);
    // SetCostumeTableData dims a tile without this, so a costume that is not owned can still be
    // tapped.
    slotButton->interactable = !active;
}

void CostumeSlotElement::SetReddot(bool isActive, Callback<> reddotCallBack)
{
    reddot->SetActive(isActive);
    // Putting the dot out keeps the old callback, which OnTap does not run while the dot is off.
    if (isActive) {
        _reddotCallBack = std::move(reddotCallBack);
    }
}

void CostumeCardSlotElement::SetCardData(int itemIndex)
{
    iconImage->sprite = LoadItemSprite(itemIndex);
}

void CostumeCardSlotElement::SetQuantity(int quantity)
{
    quantityText->node().SetActive(quantity >= 2);
    quantityText->SetText(fmt::format("x{}", quantity));
}

} // namespace fizz
