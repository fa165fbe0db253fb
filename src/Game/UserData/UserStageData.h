#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/UserData/Listeners.h"

namespace fizz {

class Sprite;

struct ProductLevel {
    int level = 0;
    BigInt price;

    static void Members(auto& self, auto&& member)
    {
        member("Item1", self.level);
        member("Item2", self.price);
    }
};

// How many of a product the VIP has ordered, and how many are still to be handed over.
struct VipOrderLine {
    int wanted = 0;
    int remaining = 0;

    static void Members(auto& self, auto&& member)
    {
        member("Item1", self.wanted);
        member("Item2", self.remaining);
    }
};

// What belongs to the stage being played. Read the fields freely; change them through the operations, which save.
// Moving on begins with a fresh record, without listeners: `userStageData = {}`, then ChangeStageIndex.
class UserStageData {
public:
    int themeIndex = 0;
    int stageIndex = 0;            // The theme times 100, plus the stage's number in it; 0 before the first stage.
    bool isGetReward = false;      // The reward for clearing the stage has been taken.
    std::vector<int> stageRewards; // The points of the progress bar whose rewards have been taken.

    int GetStageNumber() const;
    // A stage of the tables, in its own theme.
    static bool IsPlayable(int stage);
    void ChangeThemeIndex(int theme, bool isChangeStage);
    // Ends the stage's upgrades, missions and statistics, and past the first stage sets money to the starting amount.
    void ChangeStageIndex(int stage);
    void GetStageReward();
    void AddStageReward(int rewardIndex);

    // Facilities, by their place in the unlock order. What is left to pay is 0 once bought, and -1 when not stored.
    BigInt GetFacilityRemainCost(int level) const { return ValueOr(_facilityRemainCostData, level, -1); }
    void SetFacilityRemainCost(int level, BigInt cost);
    std::vector<int> GetPurchasedFacilitys() const; // Always begins with 0, the start of the chain.
    float GetPurchasedFacilitysProcess() const;

    // Products. One that is not unlocked has level 0 and the price -1. The full price has the buffs in it.
    void AddCurrentProduct(int productIndex);
    BigInt SetProductPrice(int productIndex, int productLevel, bool isSave = true);
    void InitProductPrice();
    const IdMap<ProductLevel>& GetCurrentProducts() const { return _currentProductData; }
    int GetProductLevel(int productIndex) const { return ValueOr(_currentProductData, productIndex).level; }
    BigInt GetProductPrice(int productIndex) const;
    BigInt GetProductFullPrice(int productIndex) const;
    static BigInt GetProductPriceFactor(int productIndex); // What these buffs come to:
    static constexpr std::array PriceBuffs{BuffType::ProductPrice, BuffType::IncreaseSalesRevenue,
                                           BuffType::SalesRevenue, BuffType::ADBoosterRevenue};
    BigInt GetBigProductPrice() const;
    BigInt GetSmallProductPrice() const;

    // The icons of the unlocked products, and the product that customers like best (0 for none) with its icon.
    std::vector<Sprite> GetProductIcons() const;
    int GetFavorateProduct() const;
    Sprite GetFavorateProductIcons() const;

    // Both kinds of listener are given the index of the product that was unlocked or repriced.
    Signal<int> currentProductChangeCallback;
    template <class Owner, class F>
    void AddProductPriceChangeCallback(int productIndex, Owner* owner, F handler, bool invokesOnce = false)
    {
        const Callback<int> callback = _productPriceChangeCallbacks.Add(productIndex, owner, std::move(handler));
        if (invokesOnce) {
            callback(productIndex);
        }
    }
    template <class F>
    void RemoveProductPriceChangeCallback(int productIndex, const Object* owner, const F& handler)
    {
        _productPriceChangeCallbacks.Remove(productIndex, owner, handler);
    }

    // The highest sum of price levels that the stage allows, and the share of it that has been reached.
    void SetMaxUpgradeLevel();
    int GetMaxUpgradeLevel();
    float GetPriceUpgradeProgress();

    // What stands on the displays. InitProductCount puts it back on those of the current stage.
    void SetProductCount(int productIndex, int count);
    void InitProductCount() const;

    // The stage's statistics. SaveBuyProduct and ResetStageData leave the writing to the next save.
    int visitCustomer = 0;
    int visitVipCustomer = 0;
    BigInt customerIncome;
    BigInt vipCustomerIncome;
    void CountCustomer();
    void CountVipCustomer();
    void SaveBuyProduct(int productIndex, int count);
    void SaveInCome(const BigInt& income);
    void SaveVipInCome(const BigInt& income);
    void ResetStageData();

    // The VIP's order, by product, and the timer of the visit.
    int vipDuration = 0;
    const IdMap<VipOrderLine>& GetVIPCustomerData() const { return _vipCustomerProductData; }
    void SetNewVIPCustomerData(const IdMap<int>& order);
    void AddVIPCustomerProduct(int productIndex);
    void SetVIPDuration(int duration);

    // The costs that the upgrade screens last showed, for the red dots. Not saved; a cost of 0 does not count.
    void CacheUpgradeCost(int itemIndex, BigInt cost) { _upgradeCosts[itemIndex] = std::move(cost); }
    void CacheUpgradeMartCost(int itemIndex, BigInt cost) { _upgradeMartCosts[itemIndex] = std::move(cost); }
    BigInt GetMaximumCost() const;
    BigInt GetMinimumCost() const;
    BigInt GetMinimumMartCost() const;
    void ClearCachedData() { _upgradeCosts.clear(); }

    void SaveStageData();
    void LoadStageData();
    void SaveProductCount() const;
    void LoadProductCount(bool isGoodCopy = false); // Or from the good copy of the store.

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserStageData& copy);
    bool IsFresh(); // As a new player's, before the first stage.
    // Whether the progress could be that stage's: none of its products is one that the tables give another stage,
    // and none of its steps lies past the stage's last. A stage just entered holds none yet.
    bool IsProgressOf(int stage) const;
    // A stage of the tables in its own theme, with progress that is its own.
    bool IsSound() const;

    IdMap<BigInt> _facilityRemainCostData;
    IdMap<ProductLevel> _currentProductData;
    IdMap<int> _currentProductCount;
    IdMap<int> _buyProductList;
    IdMap<VipOrderLine> _vipCustomerProductData;

    int _maxUpgradeLevel = 0;
    Listeners<int> _productPriceChangeCallbacks;
    IdMap<BigInt> _upgradeCosts;
    IdMap<BigInt> _upgradeMartCosts;
};

} // namespace fizz
