/*
 * Drives the screen on which a costume is fed cards and other costumes to gain levels. Showing it
 * wraps the chosen costume in a new Enhancement, lays out the tiles and paints the empty
 * selection. Taps on tiles and the auto-select button change the selection inside Enhancement, and
 * ShowSelection then reads it back to redraw the tiles, gauge, levels and buffs. The level-up
 * button commits the selection, closes this popup and hands over to the one that shows the result.
 */
#include "Game/Costume/PopupCostumeEnhancement.h"

#include "Game/Core/ColorManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/UI/Kit/Basics.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void PopupCostumeEnhancement::InitializePopup()
{
    PopupBase::InitializePopup();
    autoSelectButton->AddListener(this, &PopupCostumeEnhancement::OnClickAutoSelectButton);
    levelUpButton->AddListener(this, &PopupCostumeEnhancement::OnClickLevelUpButton);
}

void PopupCostumeEnhancement::ShowCostumeEnhancementPopup(const CostumeUserData& costumeUserData)
{
    ShowPopup();
    // Replaces the Enhancement of an earlier showing, so nothing selected then carries over. It
    // has to come before FillTiles and ShowSelection, which read it.
    _enhancement.emplace(costumeUserData);
    currentCostumeSlot->SetCostumeTableData(costumeUserData.costumeIndex, costumeUserData.costumeLevel);
    autoSelectButton->SetEnableColor();
    costumeSlotScroll->ScrollToStart();
    FillTiles();
    ShowSelection(false);
}

// The worn costume, then the cards, then the spare costumes.
void PopupCostumeEnhancement::FillTiles()
{
    // Cards have no id of their own: each is known by its number from 0. ShowSelection relies on
    // tile n standing for card n.
    costumeCardSlotElements.Resize(size_t(_enhancement->CardsOwned()));
    for (int card = 0; const Ref<CostumeCardSlotElement>& tile : costumeCardSlotElements) {
        tile->SetCardData(_enhancement->CardItemIndex());
        // The number is captured by value, because card moves on with the next line.
        tile->slotButton->onClick.ConnectOnce(this, [this, card] { OnClickCostumeCardSlot(card); });
        tile->node().SetSiblingIndex(card++);
    }

    const std::vector<CostumeUserData>& materials = _enhancement->Materials();
    costumeSlotElements.Resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) {
        CostumeSlotElement& tile = costumeSlotElements[i];
        const bool isWorn = Wardrobe::Record().IsWorn(materials[i].idNumber);
        tile.SetCostumeIDNumber(materials[i].idNumber, {this, &PopupCostumeEnhancement::OnClickCostumeSlot});
        tile.SetEquipData(isWorn);
        // The cards already hold the first places, so a worn costume put first lands before them
        // and the others, put last, follow. Two cards and the materials A, B (worn) and C give B,
        // card 0, card 1, A, C.
        isWorn ? tile.node().SetAsFirstSibling() : tile.node().SetAsLastSibling();
    }
    emptyHint->SetActive(materials.empty() && _enhancement->CardsOwned() == 0);
}

// A card or costume that is refused changes nothing on the screen either.
void PopupCostumeEnhancement::OnClickCostumeCardSlot(int cardNumber)
{
    PlaySound(SFXType::SFX_UI_Button_Click);
    const bool wasSelected = _enhancement->IsCardSelected(cardNumber);
    _enhancement->ToggleCard(cardNumber);
    // A refused toggle is recognised by the selection being the same before and after the call.
    // When it did change, !wasSelected says whether the card went in or came out.
    if (_enhancement->IsCardSelected(cardNumber) != wasSelected) {
        ShowSelection(!wasSelected);
    }
}

void PopupCostumeEnhancement::OnClickCostumeSlot(int idNumber)
{
    const bool wasSelected = _enhancement->IsMaterialSelected(idNumber);
    _enhancement->ToggleMaterial(idNumber);
    if (_enhancement->IsMaterialSelected(idNumber) != wasSelected) {
        ShowSelection(!wasSelected);
    }
}

void PopupCostumeEnhancement::OnClickAutoSelectButton()
{
    // The colour set here stays until the next tap on this button or the next opening. Toggling
    // tiles by hand does not touch it.
    autoSelectButton->SetEnabledColor(_enhancement->AutoSelect());
    costumeSlotScroll->ScrollToStart();
    ShowSelection(true);
}

void PopupCostumeEnhancement::OnClickLevelUpButton()
{
    // Taken before Commit, so the number of levels gained does not depend on what Commit leaves of
    // the selection.
    const int count = _enhancement->LevelUpCount();
    if (_enhancement->Commit()) {
        OnClickClose();
        // Target is read after the close, so closing must leave _enhancement in place.
        PopupManager::Instance()->ShowCostumeLevelUpPopup(_enhancement->Target(), count);
    }
}

// An addition that reaches the top level shuts the other costumes off, until something is taken back.
void PopupCostumeEnhancement::ShowSelection(bool hasAdded)
{
    for (size_t card = 0; card < costumeCardSlotElements.size(); ++card) {
        costumeCardSlotElements[card].SetSelect(_enhancement->IsCardSelected(int(card)));
    }
    const bool isFull = hasAdded && _enhancement->ReachesTopLevel();
    for (const Ref<CostumeSlotElement>& tile : costumeSlotElements) {
        const bool isSelected = _enhancement->IsMaterialSelected(tile->IDNumber());
        tile->SetSelect(isSelected);
        tile->SetDimActive(isFull && !isSelected);
    }
    levelUpButton->SetEnabledColor(_enhancement->LevelUpCount() > 0);
    SetGuage();
    BuffInfoText();
}

void PopupCostumeEnhancement::SetGuage()
{
    const int leftover = _enhancement->Leftover();
    const int need = _enhancement->Need();
    // A need of 0 or less counts as a full bar and also avoids the division. Otherwise 30 of 40
    // fills 0.75, while 50 of 40 is held at 1.
    expGuageBar->fillAmount = need > 0 ? std::min(float(leftover) / float(need), 1.f) : 1;
    expGuageText->SetText(fmt::format("{} / {}", leftover, need));

    const int level = _enhancement->Target().costumeLevel;
    prevLevelText->SetText(std::to_string(level));
    // With the costume at level 3 and two levels within reach, the labels read 3 and 5. With none
    // in reach both read 3.
    currentLevelText->SetText(std::to_string(level + _enhancement->LevelUpCount()));
}

// The values at the level within reach: the main one stands out once a level is reached, the others when they rise.
void PopupCostumeEnhancement::BuffInfoText()
{
    const auto show = [](const BuffLine& buffLine, int buff, int reached, bool standsOut) {
        // A buff number of 0 or less means that the costume has no such line. The line is hidden
        // and its old texts are left as they are.
        buffLine.line->SetActive(buff > 0);
        if (buff > 0) {
            buffLine.name->SetText(Wardrobe::BuffName(buff));
            buffLine.value->SetText(Wardrobe::BuffValueText(buff, reached));
            buffLine.value->color = standsOut ? ColorManager::GetColor(ColorManager::TEXT_BUFF) : kit::color::Ink;
        }
    };
    const CostumeUserData& costume = _enhancement->Target();
    const CostumeTableData& row = Wardrobe::RowOf(costume.costumeIndex);
    const int count = _enhancement->LevelUpCount();
    const auto now = row.GetBuffValuesByLevel(costume.costumeLevel);
    const auto reached = row.GetBuffValuesByLevel(costume.costumeLevel + count);
    show(buffLines[0], row.MainBuff, reached.main, count > 0);
    show(buffLines[1], row.RareBuff, reached.rare, reached.rare > now.rare);
    // The third buff needs the second: a row without a RareBuff passes 0 here, which hides the
    // line whatever its UniqueBuff is.
    show(buffLines[2], row.RareBuff > 0 ? row.UniqueBuff : 0, reached.unique, reached.unique > now.unique);
}

} // namespace fizz
