/*
 * Lets the player pick two costumes from one slot's list and trades them for a drawn one. Opening
 * a slot rebuilds the list and empties the selection; each tap changes the places and then redraws
 * both the result area and the dimming of the list. The selection holds copies of the costumes, so
 * they are checked against the record again before the trade. After it the list is rebuilt,
 * because the materials are gone.
 */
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
    // Epic is the ceiling: a grade just below it becomes Epic, and Epic stays Epic, so such
    // materials draw from the Epic pools.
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
    // First a pool is picked, then a costume is drawn from it. The -1 for no pools goes through
    // the same IsCostume test as a real draw, so both kinds of failure end as nullopt.
    const int drawn = pools.empty() ? -1 : GetTable<GachaRatioTable>().RunCostumeGacha(Rng().Pick(pools));
    return GetTable<CostumeTable>().IsCostume(drawn) ? std::optional(drawn) : std::nullopt;
}

void ShowOutlines(const std::vector<Ref<Image>>& images, CostumeType slot, std::string_view layer)
{
    // Slots other than Head and Body share the Accessories art. Head with the layer "BG" gives
    // UI_Icon_Costume_Hat_BG.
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
    // No slot counts as open now, so choosing Head below is a change even if Head was open last
    // time, and the list is filled again.
    categoryButtons.current = CostumeType::None;
    SetCategory(CostumeType::Head);
}

void PopupCombineCostume::ClosePopup()
{
    PopupBase::ClosePopup();
    // The member is emptied before the call, so one opening runs its callback at most once, even
    // if the callback closes or opens this popup again.
    std::exchange(_closeCB, {})();
}

void PopupCombineCostume::SetCategory(CostumeType type)
{
    // Stands outside the test below, so the slot's dot goes out even when its tab is already the
    // open one.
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
    // The tiles now stand for other costumes, and earlier picks may no longer exist, so the
    // selection starts empty before it is drawn.
    ClearSelection();
    ShowSelection();
}

std::vector<CostumeUserData> PopupCombineCostume::Selection() const
{
    std::vector<CostumeUserData> selection;
    // Closes the gaps: if the first place was given up and the second holds B, the result is just
    // B, and ShowSelection draws it in the first tile.
    for (const std::optional<CostumeUserData>& place : _places) {
        if (place) {
            selection.push_back(*place);
        }
    }
    return selection;
}

void PopupCombineCostume::ClearSelection()
{
    // Both lists go together, since _freedPlaces holds indexes into _places and would otherwise
    // point past its end.
    _places.clear();
    _freedPlaces.clear();
}

void PopupCombineCostume::SelectItem(int idNumber)
{
    const std::optional<CostumeUserData> costume = Wardrobe::FindOwned(idNumber);
    if (!costume || Wardrobe::Record().IsWorn(idNumber)) {
        return;
    }
    const auto picked = std::ranges::find_if(
        _places, [&](const std::optional<CostumeUserData>& place) { return place && place->idNumber == idNumber; });
    if (picked != _places.end()) {
        // The place is emptied but not erased, so the other pick keeps its index. Each empty place
        // has exactly one entry in _freedPlaces.
        picked->reset();
        _freedPlaces.push_back(size_t(picked - _places.begin()));
    } else if (Selection().size() < equipCostumeElements.size()) {
        if (_freedPlaces.empty()) {
            _places.push_back(*costume);
        } else {
            // Pick A and B, drop A, then pick C: C takes place 0 and the selection reads C, B. The
            // order matters, because OnClickCombine draws by the last one.
            _places[_freedPlaces.back()] = *costume;
            _freedPlaces.pop_back();
        }
    }
    ShowSelection();
}

// With one picked only its grade can be added, and with two nothing.
void PopupCombineCostume::ShowSelection()
{
    const std::vector<CostumeUserData> selection = Selection();
    for (size_t i = 0; i < equipCostumeElements.size(); ++i) {
        equipCostumeElements[i]->node().SetActive(i < selection.size());
        if (i < selection.size()) {
            equipCostumeElements[i]->SetCostumeIDNumber(selection[i].idNumber, nullptr);
        }
    }

    const bool isComplete = selection.size() == equipCostumeElements.size();
    for (const Ref<CostumeSlotElement>& tile : costumeInventoryElements) {
        const bool isSelected = std::ranges::count(selection, tile->IDNumber(), &CostumeUserData::idNumber) > 0;
        const bool fits = selection.empty() || Wardrobe::RowOf(selection[0].costumeIndex).Grade == tile->Row().Grade;
        tile->SetSelect(isSelected);
        // A selected tile is never dimmed, so that it still looks open to being taken back.
        tile->SetDimActive(!isSelected && (isComplete || !fits));
    }

    infoText->SetText(GameUtil::GetDes(isComplete ? Text::CombineReady : Text::CombineHint));
    combineButton->SetEnabledColor(isComplete);
    isComplete ? combineButton->SetEnableText() : combineButton->SetDisableText();
}

// The new costume is saved before the two are taken, and nothing happens unless there is one to give.
void PopupCombineCostume::OnClickCombine()
{
    const std::vector<CostumeUserData> selection = Selection();
    if (selection.size() != equipCostumeElements.size() || !std::ranges::all_of(selection, Wardrobe::IsUnchanged)) {
        return;
    }
    const std::optional<int> drawn = DrawCombination(Wardrobe::RowOf(selection.back().costumeIndex));
    if (!drawn) {
        return;
    }

    int newId = 0;
    // The callback has to deliver the id before AddCostumes returns, because
    // FindOwned(newId).value() below throws if nothing is found.
    Wardrobe::Record().AddCostumes({*drawn}, [&](int id) { newId = id; });
    MissionManager::CountMission(MissionCategoryType::COSTUME_COMBINE, int(categoryButtons.current), 1);
    // Counted a second time under 0, beside the count for the slot itself.
    MissionManager::CountMission(MissionCategoryType::COSTUME_COMBINE, 0, 1);
    PopupManager::Instance()->ShowCostumeConbinePopup(selection, Wardrobe::FindOwned(newId).value());
    for (const CostumeUserData& material : selection) {
        // Runs over the local copy, so changes to the record or to _places during the loop do not
        // disturb it.
        Wardrobe::Record().RemoveCostume(material.idNumber);
    }
    SetInventoryData();
}

} // namespace fizz
