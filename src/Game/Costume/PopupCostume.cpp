/*
 * Keeps the wardrobe screen in step with the costume record. The callbacks are connected once, at
 * initialization, and stay connected, so the redraws they trigger first check that the popup is
 * running. Equipping, adding or removing redraws everything, while a level change redraws only the
 * list. The worn costumes are noted on opening and compared on closing, to decide whether the
 * player character shows a change effect.
 */
#include "Game/Costume/PopupCostume.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/Player.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// Those of a slot that the player has not looked at yet.
std::vector<int>& NewCostumes(CostumeType slot)
{
    std::vector<int>& ids = Wardrobe::Record().newCostumes[slot];
    // Costumes that are gone, for instance used up in a combination, are dropped here, or their
    // dots could never be put out. The result is a reference into the record, so erasing from it
    // marks a costume as seen.
    std::erase_if(ids, [](int id) { return !Wardrobe::FindOwned(id); });
    return ids;
}

} // namespace

void PopupCostume::InitializePopup()
{
    PopupBase::InitializePopup();
    birdBody->InitBirdBody(true);

    for (const BuffType buff : Wardrobe::MainBuffs) {
        UserData::Instance().AddBuffChangeCallback(buff, this, &PopupCostume::SetBuffTexts);
    }
    buffSaleRevenueInfo->onClick.Connect(this, [] { PopupManager::Instance()->ShowCostumeBuffInfoPopup(); });

    costumeButton->button->onClick.Connect(this, [this] {
        SelectScreen(false);
        PopupManager::Instance()->CloseManagerUpgradePopup();
        PopupManager::Instance()->CloseCombineCostumePopup();
    });
    combineButton->button->onClick.Connect(this, &PopupCostume::OnClickCombine);
    UIManager::Instance()->SetReddotObject(ReddotType::CostumeCombineGroup, 0, combineReddot);

    categoryButtons.AddListener({this, &PopupCostume::SetCategory});
    for (const auto& [slot, button] : emptyEquipSlotButtons) {
        button->onClick.Connect(this, [this, slot] { SetCategory(slot); });
    }
    // Dropdown entries count from 0 and are shifted by one, so entry 0 stands for
    // CostumeSortType(1).
    dropdownElement->Init({this, [this](int order) { SetSort(CostumeSortType(order + 1)); }});

    UserCostumeData& record = Wardrobe::Record();
    record.costumeEquipCallback.Connect(this, &PopupCostume::InitCostumeData);
    record.costumeAddCallback.Connect(this, &PopupCostume::InitCostumeData);
    record.costumeRemoveCallback.Connect(this, &PopupCostume::InitCostumeData);
    record.costumeLevelChangeCallback.Connect(this, &PopupCostume::OnCostumeLevelChanged);
}

void PopupCostume::ShowCostumePopup()
{
    ShowPopup();
    // Taken on opening, before the player can change anything; ShowChangedEffect compares against
    // it on closing.
    _prevCostumeData = Wardrobe::Record().equipedCostumeData;
    SelectScreen(false);
    // Makes Head count as a newly chosen slot, so its list and sort order are set again on each
    // opening.
    categoryButtons.current = CostumeType::None;
    SetCategory(CostumeType::Head);
    InitCostumeData();
}

void PopupCostume::ClosePopup()
{
    PopupBase::ClosePopup();
    ShowChangedEffect();
}

void PopupCostume::InitCostumeData()
{
    if (!IsRunning()) {
        return;
    }
    SetBuffTexts();
    for (const CostumeType slot : Wardrobe::Slots) {
        SetEquipData(slot);
    }
    SetAllCategoryButtonReddot();
    SetInventoryData();
}

void PopupCostume::SelectScreen(bool isCombine)
{
    costumeButton->SetSelected(!isCombine);
    combineButton->SetSelected(isCombine);
}

void PopupCostume::OnClickCombine()
{
    SelectScreen(true);
    // The callback runs when the combine popup closes: it moves the highlight back to the costume
    // tab and rebuilds the list, which may have lost its materials.
    PopupManager::Instance()->ShowCombineCostumePopup({this, [this] {
                                                           SelectScreen(false);
                                                           SetInventoryData();
                                                       }});
    PopupManager::Instance()->CloseManagerUpgradePopup();
}

void PopupCostume::SetCategory(CostumeType type)
{
    if (categoryButtons.Select(type)) {
        // Each newly chosen slot starts from the default order. It is set before the list is
        // built, since SetInventoryData sorts by it.
        _currentSortOrder = CostumeSortType::GradeDes;
        dropdownElement->SetDropdownOrder(0);
        SetInventoryData();
    }
}

void PopupCostume::SetSort(CostumeSortType type)
{
    // exchange stores the new order and returns the old one, so choosing the same entry again does
    // not rebuild the list or scroll it back.
    if (std::exchange(_currentSortOrder, type) != type) {
        SetInventoryData();
    }
}

// A buff that no worn costume has ever given reads as 1.
void PopupCostume::SetBuffTexts()
{
    for (const auto& [buff, text] : buffTexts) {
        text->SetText(
            Wardrobe::BuffValueText(int(buff), ValueOr(UserData::Instance().EquipCostumeBuffs(), int(buff), 1)));
    }
}

void PopupCostume::SetInventoryData()
{
    if (!IsRunning()) {
        return;
    }
    const CostumeType slot = categoryButtons.current;
    const std::vector<CostumeUserData> costumes = Wardrobe::Sorted(slot, _currentSortOrder);
    // A copy, so the tiles are all judged by the same state even if an entry is erased from the
    // record meanwhile.
    const std::vector<int> unseen = NewCostumes(slot);
    costumeElementScrollRect->ScrollToStart();
    costumeInventoryElements.Resize(costumes.size());
    emptyHint->SetActive(costumes.empty());

    for (size_t i = 0; i < costumes.size(); ++i) {
        const int id = costumes[i].idNumber;
        // Runs later than this loop, so it holds slot and id by value and looks the list up again
        // instead of keeping a reference to it.
        const auto markSeen = [this, slot, id] {
            std::erase(NewCostumes(slot), id);
            SetAllCategoryButtonReddot();
        };
        CostumeSlotElement& tile = costumeInventoryElements[i];
        tile.SetCostumeIDNumber(id);
        tile.SetEquipData(Wardrobe::Record().IsWorn(id));
        tile.SetReddot(std::ranges::count(unseen, id) > 0, {this, markSeen});
    }
}

void PopupCostume::SetEquipData(CostumeType type)
{
    const std::optional<CostumeUserData> worn = Wardrobe::WornIn(type);
    // at() throws for a slot without an element, so each slot in Wardrobe::Slots needs one in the
    // map.
    CostumeSlotElement& tile = *equipedCostumeElements.at(type);
    tile.node().SetActive(worn.has_value());
    if (worn) {
        tile.SetCostumeIDNumber(worn->idNumber);
        tile.SetEquipData(true);
    }

    // An empty slot passes 0 on to the bird, so taking a costume off goes the same way as putting
    // one on.
    const int costumeIndex = worn ? worn->costumeIndex : 0;
    if (type == CostumeType::Head) {
        birdBody->SetHeadCostume(costumeIndex);
    } else if (type == CostumeType::Body) {
        birdBody->SetBodyCostume(costumeIndex);
    } else if (type == CostumeType::Vehicle) {
        birdBody->SetVehicle(costumeIndex);
        // The shadow shows only without a vehicle, and the animation changes between Ride and Idle
        // along with it.
        birdBody->shadowSprite->SetEnabled(costumeIndex <= 0);
        birdBody->node().GetInParents<Animator>()->Play(worn ? bird::State::Ride : bird::State::Idle);
    }
}

void PopupCostume::OnCostumeLevelChanged(const CostumeUserData& costume)
{
    SetInventoryData();
    // A costume at its top level may now serve as combine material, so the dot of its own slot is
    // worked out again, which need not be the open one.
    if (Wardrobe::Record().IsCostumeMaxLevel(costume.idNumber)) {
        UIManager::Instance()->RefreshReddot(ReddotType::CostumeCombine,
                                             int(Wardrobe::RowOf(costume.costumeIndex).Type));
    }
}

void PopupCostume::SetAllCategoryButtonReddot()
{
    for (const auto& [slot, tab] : categoryButtons.buttons) {
        tab->SetReddot(!NewCostumes(slot).empty());
    }
    // Reads the tabs' dots, so it has to come after the loop that sets them. One slot with
    // something new is enough to light the shared dot.
    const bool hasNew =
        std::ranges::any_of(categoryButtons.buttons, [](const auto& tab) { return tab.second->IsReddotOn(); });
    UIManager::Instance()->ForceOnOffReddot(hasNew, ReddotType::CostumeNewGet);
}

void PopupCostume::ShowChangedEffect()
{
    // Emptying the snapshot means one opening gives at most one effect.
    const auto before = std::exchange(_prevCostumeData, {});
    const auto hasChanged = [](const auto& was) {
        // Only the end state counts: a slot that held 12 and now holds 15 has changed, but one
        // that went from 12 to 15 and back has not.
        return Wardrobe::Record().equipedCostumeData[was.first] != was.second;
    };
    if (std::ranges::any_of(before, hasChanged)) {
        EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Change_CH, GameScene::Instance()->player->node().Position());
    }
}

} // namespace fizz
