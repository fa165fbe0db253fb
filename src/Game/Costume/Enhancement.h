#pragma once

#include "Game/Table/CostumeTables.h"
#include "Game/UserData/UserCostumeData.h"

#include <set>

namespace fizz {

// The cards and spare costumes that the player has picked to enhance one costume, and where they would take it. A card
// is one experience; a spare costume is worth the cards that went into it, and one for itself.
class Enhancement {
public:
    explicit Enhancement(const CostumeUserData& target);

    const CostumeUserData& Target() const { return _target; }
    int CardItemIndex() const { return _cardItemIndex; }
    int CardsOwned() const { return _cardsOwned; }

    // The others of its slot and grade, copies of itself first. The worn one may be among them, and cannot be picked.
    const std::vector<CostumeUserData>& Materials() const { return _materials; }

    // Picking and taking back. A card is taken only while all that is collected is less than the next step costs.
    void ToggleCard(int cardNumber);
    void ToggleMaterial(int idNumber);
    bool IsCardSelected(int cardNumber) const { return _selectedCards.contains(cardNumber); }
    bool IsMaterialSelected(int idNumber) const { return _selectedMaterials.contains(idNumber); }

    // Picks cards, then copies, then the cheapest others, up to the cost of the next step; says whether that was
    // reached.
    bool AutoSelect();

    int Collected() const;
    int LevelUpCount() const;
    int Leftover() const;
    int Need() const; // The cost of the step after those that are paid for.
    bool ReachesTopLevel() const { return _target.costumeLevel + LevelUpCount() >= int(_steps.size()); }

    // Spends what is picked. It refuses when that pays for no level, or the costume has changed since.
    bool Commit();

private:
    int StepCost(int fromLevel) const;

    CostumeUserData _target;
    std::span<const CostumeUpgradeTableData> _steps;
    int _cardItemIndex;
    int _cardsOwned;
    std::vector<CostumeUserData> _materials;
    std::set<int> _selectedCards;
    std::set<int> _selectedMaterials;
};

} // namespace fizz
