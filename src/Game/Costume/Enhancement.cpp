/*
 * Works out what a choice of cards and spare costumes would do to one costume. The constructor
 * takes copies of the target and its candidates; the toggles change only the two sets of picks.
 * Collected adds up their worth, and LevelUpCount, Leftover and Need are computed from it on each
 * call, so they cannot fall out of step with the picks. The player's record is touched only in
 * Commit.
 */
#include "Game/Costume/Enhancement.h"

#include "Game/Core/GameConfig.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

int WorthOf(const CostumeUserData& material)
{
    // Goes by index and level alone, so experience that a material holds towards its next level
    // adds nothing.
    return CostumeUpgradeTable::GetTotalCardQuantity(material.costumeIndex, material.costumeLevel);
}

} // namespace

Enhancement::Enhancement(const CostumeUserData& target) : _target(target)
{
    const CostumeTableData& row = Wardrobe::RowOf(target.costumeIndex);
    _steps = GetTable<CostumeUpgradeTable>().CachedCostumeUpgradeData(row.Grade);
    _cardItemIndex = GameConfig::GetCostumeCardItemIndex(row.Grade, row.Type);
    _cardsOwned = std::max(UserData::Instance().GetItem(_cardItemIndex), 0);

    _materials = Wardrobe::Sorted(row.Type, CostumeSortType::DateAsc);
    std::erase_if(_materials, [&](const CostumeUserData& other) {
        const CostumeTableData& otherRow = Wardrobe::RowOf(other.costumeIndex);
        return other.idNumber == target.idNumber || otherRow.Grade != row.Grade || otherRow.UpgradeConsumeType <= 0;
    });
    std::ranges::stable_sort(_materials, {}, [&](const CostumeUserData& other) {
        // False sorts before true, which puts copies of the target first. Then come lower levels,
        // and the stable sort keeps the order by date among equals.
        return std::tuple(other.costumeIndex != target.costumeIndex, other.costumeLevel, other.costumeIndex);
    });
}

void Enhancement::ToggleCard(int cardNumber)
{
    // Taking back is tried first, so a picked card can be put back even when enough is collected.
    if (_selectedCards.erase(cardNumber) == 0 && Collected() < Need()) {
        _selectedCards.insert(cardNumber);
    }
}

void Enhancement::ToggleMaterial(int idNumber)
{
    // Unlike cards, materials have no upper limit here; only the worn costume is refused.
    if (_selectedMaterials.erase(idNumber) == 0 && !Wardrobe::Record().IsWorn(idNumber)) {
        _selectedMaterials.insert(idNumber);
    }
}

// The materials already stand in the order wanted: copies first, and within one grade the worth rises with the level.
bool Enhancement::AutoSelect()
{
    // Read once, before anything is picked. Need moves on as soon as a step is paid for: with
    // steps of 5 and then 10, it turns from 5 to 10 when 5 are collected, and the loops would run
    // on.
    const int need = Need();
    for (int card = 0; card < _cardsOwned && Collected() < need; ++card) {
        _selectedCards.insert(card);
    }
    for (const CostumeUserData& material : _materials) {
        if (Collected() < need && !IsMaterialSelected(material.idNumber)) {
            // The check above keeps the toggle from taking back an earlier pick, and the toggle
            // itself passes over the worn costume.
            ToggleMaterial(material.idNumber);
        }
    }
    return Collected() >= need;
}

int Enhancement::Collected() const
{
    int collected = _target.costumeExp + int(_selectedCards.size());
    for (const CostumeUserData& material : _materials) {
        collected += IsMaterialSelected(material.idNumber) ? WorthOf(material) : 0;
    }
    return collected;
}

int Enhancement::LevelUpCount() const
{
    int level = _target.costumeLevel;
    // The number of steps is also the top level. With three steps, a target at level 1, costs of 5
    // and 10 from there, and 16 collected, 11 and then 1 are left, so the count is 2.
    for (int left = Collected(); level < int(_steps.size()) && StepCost(level) <= left; ++level) {
        left -= StepCost(level);
    }
    return level - _target.costumeLevel;
}

int Enhancement::Leftover() const
{
    int left = Collected();
    // Takes off the same steps that LevelUpCount paid for: 16 less 10 less 5 leaves 1.
    for (int step = LevelUpCount() - 1; step >= 0; --step) {
        left -= StepCost(_target.costumeLevel + step);
    }
    return left;
}

int Enhancement::Need() const
{
    return StepCost(_target.costumeLevel + LevelUpCount());
}

int Enhancement::StepCost(int fromLevel) const
{
    // The clamp keeps a target at the top level on the last step's cost instead of reading past
    // the end. A grade without steps costs 0.
    return _steps.empty() ? 0 : _steps[size_t(std::clamp(fromLevel, 0, int(_steps.size()) - 1))].CostCard;
}

bool Enhancement::Commit()
{
    const int count = LevelUpCount();
    if (count == 0 || !Wardrobe::IsUnchanged(_target)) {
        return false;
    }
    // Leftover can still be asked for after the materials are removed, because it is computed from
    // this object's own copies and picks.
    Wardrobe::Record().RemoveCostumes({_selectedMaterials.begin(), _selectedMaterials.end()});
    Wardrobe::Record().CostumeLevelUp(_target, count, Leftover());
    // Only the number of picked cards matters, not which ones; the negative amount takes them
    // away.
    UserData::Instance().AddItems(_cardItemIndex, -int(_selectedCards.size()));
    return true;
}

} // namespace fizz
