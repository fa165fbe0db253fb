/*
 * Turns what customers buy into money in stages. CounterPop flies a product into the bag, and Sell
 * books its price in _processingMoney. When a customer leaves the queue, CoinMakingProcess makes a
 * coin for each price and moves the price to _stackedMoney. While the player stands in the money
 * zone, MoneyStep sends it one coin after another, and PayOldestAmounts credits the amounts. A
 * coin carries no value itself: coins and amounts are matched by number alone, so whatever removes
 * a coin must also settle one amount.
 */
#include "Game/InGame/Facilitys/FacilityCounter.h"

#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/CounterBubbles.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// A pile keeps this many coins for each of its layers, and these few more, to fly one by one.
constexpr int CoinsPerLayer = 4;
constexpr int SpareCoins = 10;

// Coins past these lie on the top layer, out of sight, so they are kept as amounts only.
int KeptCoins()
{
    // With a stack maximum of 5 layers this gives 4 * 5 + 10 = 30 coins.
    return CoinsPerLayer * int(GameConfig::Const_Product_Stack_Max_Counter()) + SpareCoins;
}
constexpr Vec2 PlayersPurse{0, 0.3f};

} // namespace

void FacilityCounter::InitStacker()
{
    productStacker->Init({});
    moneyStacker->Init({.layout = ProductStacker::Layout::Counter});
}

void FacilityCounter::InitTrigger()
{
    moneyTrigger->onPlayerUpdate.Connect(this, &FacilityCounter::MoneyStep);
    moneyTrigger->onPlayerExit.Connect(this, &FacilityCounter::StopCollecting);
}

void FacilityCounter::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    if (!_counterBubble) {
        _counterBubble = WorldBubble::Take<CounterBubble>(KEY_UI_Bubble_Counter_Money);
        _counterBubble->Init(*counterMoneyBubbleTransform);
    }
    countLine->SetActive(true);
}

// Whatever is under way ends here, so that nothing is sold or paid into the next stage's record.
void FacilityCounter::KillCB()
{
    FacilityBase::KillCB();
    // Stopped before the queues are cleared, since the routine reads the front of _processingMoney
    // after a wait and relies on it still being there.
    _coinMaking.Stop();
    _processingMoney.clear();
    _stackedMoney.clear();
    _unshownCoins = 0;
    KillProductsAt(paperBagTransform);
    KillProductsAt(machineTransform);
    moneyStacker->Kill();
    StopCollecting();

    WorldBubble::Release(_tipBoxBubble, KEY_TipBoxBubble);
    WorldBubble::Release(_counterBubble, KEY_UI_Bubble_Counter_Money);
    countLine->SetActive(false);
}

void FacilityCounter::AddWaitCustomer(Customer& customer)
{
    _waitCustomerList.emplace_back(customer);
}

void FacilityCounter::SortWaitCustomers()
{
    for (size_t i = 0; i < _waitCustomerList.size(); ++i) {
        // Those past the last rally point share it: with 3 points, the customer at index 4 goes to
        // point min(4, 2) = 2.
        _waitCustomerList[i]->SetDestination(*customerRallyPoints[std::min(i, customerRallyPoints.size() - 1)]);
    }
}

int FacilityCounter::GetWaitCustomerIndex(const Customer& customer) const
{
    const auto found = std::ranges::find(_waitCustomerList, &customer, &Ref<Customer>::Get);
    return found == _waitCustomerList.end() ? -1 : int(found - _waitCustomerList.begin());
}

void FacilityCounter::RemoveWaitCustomer(Customer& customer)
{
    std::erase(_waitCustomerList, Ref<Customer>(customer));
    // One run is enough, as its loop looks at the queue again after each coin and so takes in
    // prices added meanwhile. A second run beside it would take from the same queue.
    if (!_coinMaking.IsRunning()) {
        _coinMaking = StartRoutine(CoinMakingProcess());
    }
    if (TutorialManager& tutorial = TutorialManager::Get();
        tutorial.IsInGameStepFinished(TutorialStep_InGame::Display)) {
        tutorial.ShowTutorial_InGame(TutorialStep_InGame::Counter_GetMoney, moneyStacker->node());
    }
}

void FacilityCounter::SetHasStaff(bool hasStaff)
{
    _hasStaff = hasStaff;
    countLine->SetActive(!hasStaff);
}

void FacilityCounter::AddTip(const BigInt& add)
{
    tipMoney += add;
    if (_tipBoxBubble) {
        _tipBoxBubble->UpdateTip(GameUtil::ConvertNumberToShort(tipMoney));
    }
}

bool FacilityCounter::CanCalculate() const
{
    // Only one product is in flight at a time: CounterPop sets _isCalculating, and Sell clears it
    // on arrival.
    return (_hasStaff || productTrigger->HasPlayer()) && !_isCalculating;
}

float FacilityCounter::PackingTime()
{
    const int speedBuff = UserData::Instance().GetBuff(BuffType::CashierSpeed);
    // A buff of 25 leaves 75% of the base time. The configured minimum keeps large buffs, even
    // those of 100 and more, from bringing the time to zero or below.
    return std::max(GameConfig::Time_Product_Stack_Speed_Counter() * float(100 - speedBuff) / 100,
                    GameConfig::Time_Product_Stack_Buff_Min_Counter());
}

void FacilityCounter::CounterPop(Product* product)
{
    if (!product) {
        return;
    }
    SetAnimatorTrigger("Process");
    _isCalculating = true;
    product->HandTo(*paperBagTransform);
    tween::LocalMove(product->node(), {}, PackingTime()).OnComplete({this, [this, product] { Sell(*product); }});
}

void FacilityCounter::Sell(Product& product)
{
    // Read first, because the product goes back to its pool below and must not be used after that.
    const int productIndex = product.productData.Index;
    _isCalculating = false;
    _processingMoney.push_back(GetSalePrice(productIndex));
    UserData::Instance().userStageData.SaveBuyProduct(productIndex, 1);
    CountMissionAndAny(MissionCategoryType::PRODUCT_SELL, productIndex);
    product.Kill();
    SetAnimatorTrigger("Idle");
}

Routine FacilityCounter::CoinMakingProcess()
{
    while (!_processingMoney.empty()) {
        Product& coin = Product::MakeCoin(*machineTransform);
        coin.node().SetLocalScale(0);
        co_await tween::Scale(coin.node(), 1, GameConfig::Time_Product_Stack_Speed_Counter_Push());

        // A full pile gets no further coin, but its amount is still queued below, and
        // _unshownCoins keeps the count right.
        if (moneyStacker->TempProductCount() < KeptCoins()) {
            moneyStacker->Push(&coin);
        } else {
            coin.Kill();
            ++_unshownCoins;
        }
        // The bubble reads the amount before the next line moves it away.
        _counterBubble->AddMoney(_processingMoney.front());
        _stackedMoney.push_back(std::move(_processingMoney.front()));
        _processingMoney.pop_front();
    }
}

void FacilityCounter::MoneyStep()
{
    // Dwell comes first in the condition, so the time goes on counting while a coin flies.
    // _isPoping then holds back the next coin until this one has landed.
    if (!moneyTrigger->Dwell(moneyThreshold) || _isPoping) {
        return;
    }
    PayExcess();
    if (Product* coin = moneyStacker->Pop()) {
        MoneyPop(*coin);
    } else {
        StopCollecting();
    }
    TutorialManager& tutorial = TutorialManager::Get();
    if (tutorial.IsInGameStepFinished(TutorialStep_InGame::Display) &&
        !tutorial.IsInGameStepFinished(TutorialStep_InGame::Counter_GetMoney)) {
        tutorial.ClearTutorial_InGame(TutorialStep_InGame::Counter_GetMoney);
        UIManager::Instance()->UpdateLockStatus();
    }
}

int FacilityCounter::PileCoins() const
{
    return moneyStacker->TempProductCount() + _unshownCoins;
}

void FacilityCounter::PayExcess()
{
    // Coins above the limit and amounts without a coin are paid at once, without a flight. With a
    // limit of 30, a pile of 33 and 7 unshown, 3 coins are killed and 3 + 7 = 10 amounts paid.
    const int excess = std::max(moneyStacker->CurrentProductCount() - KeptCoins(), 0);
    for (int i = 0; i < excess; ++i) {
        moneyStacker->Pop()->Kill();
    }
    PayOldestAmounts(excess + std::exchange(_unshownCoins, 0));
}

void FacilityCounter::MoneyPop(Product& coin)
{
    _isPoping = true;
    // The sound loops over the whole run of coins, so only the first one starts it; StopCollecting
    // ends it and clears the flag.
    if (!std::exchange(_isPopingStarted, true)) {
        SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Get_Money);
    }
    if (!HapticManager::IsRepeating()) {
        HapticManager::Vibrate_Count();
    }

    // The coin hangs on the bird, which outlives the stage, so it returns to its pool by itself.
    coin.HandTo(_player->node());
    coin.node().SetZ(_player->node().Position().y - 1);
    tween::LocalMove(coin.node(), PlayersPurse, GameConfig::Time_Product_Stack_Speed_Counter_Pop())
        .OnComplete({this,
                     [this] {
                         _isPoping = false;
                         // The money is credited when the coin lands, not when it leaves the pile.
                         PayOldestAmounts(1);
                     }})
        .OnKill({&coin, &Product::Kill});
}

void FacilityCounter::PayOldestAmounts(int count)
{
    BigInt sum;
    // For amounts 5, 8 and 3, a count of 2 pays 13 and leaves 3. The loop ends early when the
    // amounts run out.
    for (; count > 0 && !_stackedMoney.empty(); --count) {
        sum += _stackedMoney.front();
        _stackedMoney.pop_front();
    }
    // If KillCB has emptied the amounts, the sum stays 0 and neither the record nor the released
    // bubble is touched.
    if (sum > 0) {
        UserData& user = UserData::Instance();
        user.AddGoods(GoodsType::Money, sum);
        user.userStageData.SaveInCome(sum);
        _counterBubble->AddMoney(-sum);
    }
}

void FacilityCounter::StopCollecting()
{
    // Acts only after MoneyPop has started a run, so it may be called repeatedly, and also from
    // KillCB before _player is set.
    if (std::exchange(_isPopingStarted, false)) {
        SoundManager::Instance()->StopSFX(SFXType::SFX_Get_Money);
        HapticManager::CancelVibrate();
        _player->PlayerBubble(false);
    }
}

} // namespace fizz
