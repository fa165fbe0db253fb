#include "Game/Costume/PopupCombineCostume.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/GachaTables.h"
#include "Game/Text/Costumes.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

GradeType GetCombineGrade(GradeType grade)
{
    return std::min(GradeType(int(grade) + 1), GradeType::Epic);
}

// A costume of the grade above, from one of the pools for that slot; nothing when the tables have none.
std::optional<int> DrawCombination(const CostumeTableData& material)
{
    std::vector<int> pools;
    for (const CostumeCombineTableData& row : GetTable<CostumeCombineTable>().DataList()) {
        if (row.Grade == GetCombineGrade(material.Grade) && row.Type == material.Type) {
            pools.push_back(row.GachaId);
        }
    }
    const int drawn = pools.empty() ? -1 : GetTable<GachaRatioTable>().RunCostumeGacha(Rng().Pick(pools));
    return GetTable<CostumeTable>().IsCostume(drawn) ? std::optional(drawn) : std::nullopt;
}

void ShowOutlines(const std::vector<Ref<Image>>& images, CostumeType slot, std::string_view layer)
{
    const char* kind = slot == CostumeType::Head ? "Hat" : slot == CostumeType::Body ? "Cloth" : "Accessories";
    for (const Ref<Image>& image : images) {
        image->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Common,
                                                         fmt::format("UI_Icon_Costume_{}_{}", kind, layer));
    }
}

} // namespace

void PopupCombineCostume::InitializePopup()
{
    PopupBase::InitializePopup();
    categoryButtons.AddListener({this, &PopupCombineCostume::SetCategory});
    for (const auto& [slot, tab] : categoryButtons.buttons) {
        tab->SetReddotObj(ReddotType::CostumeCombine, int(slot));
    }
    combineButton->AddListener(this, &PopupCombineCostume::OnClickCombine);
}

void PopupCombineCostume::ShowCombinePopup(Callback<> closecb)
{
    ShowPopup();
    _closeCB = std::move(closecb);
    categoryButtons.current = CostumeType::None;
    SetCategory(CostumeType::Head);
}

void PopupCombineCostume::ClosePopup()
{
    PopupBase::ClosePopup();
    std::exchange(_closeCB, {})();
}

void PopupCombineCostume::SetCategory(CostumeType type)
{
    UIManager::Instance()->ForceOnOffReddot(false, ReddotType::CostumeCombine, int(type));
    if (categoryButtons.Select(type)) {
        ShowOutlines(equipBG, type, "BG");
        ShowOutlines(equipLine, type, "Line");
        SetInventoryData();
    }
}

void PopupCombineCostume::SetInventoryData()
{
    std::vector<CostumeUserData> costumes = Wardrobe::Sorted(categoryButtons.current, CostumeSortType::GradeDes);
    std::erase_if(costumes, std::not_fn(Wardrobe::CanCombine));
    costumeElementScrollRect->ScrollToStart();
    costumeInventoryElements.Resize(costumes.size());
    emptyHint->SetActive(costumes.empty());
    for (size_t i = 0; i < costumes.size(); ++i) {
        costumeInventoryElements[i].SetCostumeIDNumber(costumes[i].idNumber, {this, &PopupCombineCostume::SelectItem});
        costumeInventoryElements[i].SetEquipData(Wardrobe::Record().IsWorn(costumes[i].idNumber));
    }
    _selection.clear();
    ShowSelection();
}

void PopupCombineCostume::SelectItem(int idNumber)
{
    const std::optional<CostumeUserData> costume = Wardrobe::FindOwned(idNumber);
    if (!costume || Wardrobe::Record().IsWorn(idNumber)) {
        return;
    }
    if (std::erase(_selection, *costume) == 0 && _selection.size() < equipCostumeElements.size()) {
        _selection.push_back(*costume);
    }
    ShowSelection();
}

// With one picked only its grade can be added, and with two nothing.
void PopupCombineCostume::ShowSelection()
{
    for (size_t i = 0; i < equipCostumeElements.size(); ++i) {
        equipCostumeElements[i]->node().SetActive(i < _selection.size());
        if (i < _selection.size()) {
            equipCostumeElements[i]->SetCostumeIDNumber(_selection[i].idNumber, nullptr);
        }
    }

    const bool isComplete = _selection.size() == equipCostumeElements.size();
    for (const Ref<CostumeSlotElement>& tile : costumeInventoryElements) {
        const bool isSelected = std::ranges::count(_selection, tile->IDNumber(), &CostumeUserData::idNumber) > 0;
        const bool fits = _selection.empty() || Wardrobe::RowOf(_selection[0].costumeIndex).Grade == tile->Row().Grade;
        tile->SetSelect(isSelected);
        tile->SetDimActive(!isSelected && (isComplete || !fits));
    }

    infoText->SetText(GameUtil::GetDes(isComplete ? Text::CombineReady : Text::CombineHint));
    combineButton->SetEnabledColor(isComplete);
    isComplete ? combineButton->SetEnableText() : combineButton->SetDisableText();
}

// The new costume is saved before the two are taken, and nothing happens unless there is one to give.
void PopupCombineCostume::OnClickCombine()
{
    if (_selection.size() != equipCostumeElements.size() || !std::ranges::all_of(_selection, Wardrobe::IsUnchanged)) {
        return;
    }
    const std::optional<int> drawn = DrawCombination(Wardrobe::RowOf(_selection.back().costumeIndex));
    if (!drawn) {
        return;
    }

    int newId = 0;
    Wardrobe::Record().AddCostumes({*drawn}, [&](int id) { newId = id; });
    MissionManager::CountMission(MissionCategoryType::COSTUME_COMBINE, int(categoryButtons.current), 1);
    MissionManager::CountMission(MissionCategoryType::COSTUME_COMBINE, 0, 1);
    PopupManager::Instance()->ShowCostumeConbinePopup(_selection, Wardrobe::FindOwned(newId).value());
    for (const CostumeUserData& material : _selection) {
        Wardrobe::Record().RemoveCostume(material.idNumber);
    }
    SetInventoryData();
}

} // namespace fizz
