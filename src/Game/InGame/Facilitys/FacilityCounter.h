#pragma once

#include "Engine/Base/Signal.h"
#include "Game/InGame/Facilitys/FacilityBase.h"

#include <deque>

namespace fizz {

class CounterBubble;
class Customer;
class Product;
class ProductStacker;
class TipBoxBubble;

// The checkout. While a cashier or the player stands at it, the first customer's products are packed one by one. Each
// becomes a coin on the pile when the customer leaves, and the player collects the pile by standing at it.
class FacilityCounter : public FacilityBase {
public:
    // Set by the template.
    Ref<ProductStacker> productStacker; // Holds nothing; its staff rally point is the cashier's place.
    Ref<ColliderTrigger> productTrigger;
    Ref<Node> paperBag; // The customer who is being served shows and hides it.
    Ref<Node> paperBagTransform;
    Ref<Node> machineTransform;
    Ref<ProductStacker> moneyStacker;
    Ref<ColliderTrigger> moneyTrigger;
    float moneyThreshold = 0;
    Ref<Node> counterMoneyBubbleTransform;
    Ref<Node> countLine;                        // Marks the cashier's place until there is one.
    std::vector<Ref<Node>> customerRallyPoints; // Front first.

    // The customer raises it after each product, with how many are left and how many there were.
    Signal<int, int> cashierWork;

    // The queue. Sorting sends everybody in it to their place.
    Node& LastCustomerRallyPoint() const { return *customerRallyPoints.back(); }
    void AddWaitCustomer(Customer& customer);
    void SortWaitCustomers();
    int GetWaitCustomerIndex(const Customer& customer) const; // -1 for one who is not in it.
    void RemoveWaitCustomer(Customer& customer);

    // Packing.
    bool CanCalculate() const;
    void CounterPop(Product* product);
    bool HasStaff() const { return _hasStaff; }
    void SetHasStaff(bool hasStaff);

    // The coins that the pile stands for, also those past what it shows.
    int PileCoins() const;

    BigInt tipMoney;
    void AddTip(const BigInt& add);

    void KillCB() override;

private:
    void InitStacker() override;
    void InitTrigger() override;
    void PurchasedCB(bool isLoad) override;

    static float PackingTime();
    void Sell(Product& product);
    Routine CoinMakingProcess();

    void MoneyStep();
    void PayExcess();
    void MoneyPop(Product& coin);
    void PayOldestAmounts(int count);
    void StopCollecting();

    std::vector<Ref<Customer>> _waitCustomerList;
    std::deque<BigInt> _processingMoney; // Packed, and not yet a coin.
    std::deque<BigInt> _stackedMoney;    // One amount for each coin on the pile or flying to the player, oldest first.
    int _unshownCoins = 0;               // Amounts of the pile that have no coin of their own.
    RoutineHandle _coinMaking;
    Ref<CounterBubble> _counterBubble;
    Ref<TipBoxBubble> _tipBoxBubble;
    bool _hasStaff = false;
    bool _isCalculating = false;
    bool _isPoping = false;
    bool _isPopingStarted = false;
};

} // namespace fizz
