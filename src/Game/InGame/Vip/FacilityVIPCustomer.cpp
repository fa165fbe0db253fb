/*
 * Runs a VIP's visit as a cycle: a countdown, the flight in, the order, the flight out and the
 * next countdown. Two routines count the seconds, and the ends of the two flights call Land and
 * StartWaiting. The bubble reference doubles as the mark of a parked VIP, which Land sets and
 * EndVisit gives up. Deliveries from the zone and from the order screen meet in Deliver, which
 * lowers the cached remainder and the record together, and CheckDone then looks for the end of the
 * order.
 */
#include "Game/InGame/Vip/FacilityVIPCustomer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Tween/Tween.h"
#include "Game/Character/Player.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Vip/PopupVIPCustomer.h"
#include "Game/InGame/Vip/VipOrder.h"
#include "Game/Table/FacilityIds.h"
#include "Game/UI/Hud/NoticeBubble.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

constexpr Vec2 BubbleOverCar{0, 0.4f};
constexpr int FlyingCoins = 10;

UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

float BuffedDuration()
{
    const int percent = 100 + UserData::Instance().GetBuff(BuffType::VIPCustomerDuration);
    return GameConfig::Time_VIP_Customer_Duration() * float(percent) / 100;
}

// A buff of 20 leaves 80 percent, so 60 seconds would become 48. At 100 or more the result is not
// above zero, and WaitNextVIP goes straight to EnterProcess.
float BuffedCooltime()
{
    const int percent = 100 - UserData::Instance().GetBuff(BuffType::VIPCustomerCooltime);
    return GameConfig::Time_VIP_Customer_Cooltime() * float(percent) / 100;
}

std::vector<int> ShelfProductsDearestFirst()
{
    std::vector<int> products;
    for (const auto* shelf : StageObject::Current()->GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display)) {
        products.push_back(shelf->productStacker->CurrentProductIndex());
    }
    std::ranges::stable_sort(products, std::greater{}, [](int product) { return Record().GetProductPrice(product); });
    return products;
}

} // namespace

Ref<FacilityVIPCustomer> FacilityVIPCustomer::Current()
{
    const Ref<StageObject> stage = StageObject::Current();
    if (!stage) {
        return nullptr;
    }
    const Ref<FacilityBase> spot = ValueOr(stage->unlockFacilityDic, {FacilityId::VipSpot, FacilityType::VIPCustomer});
    return dynamic_cast<FacilityVIPCustomer*>(spot.Get());
}

void FacilityVIPCustomer::InitTrigger()
{
    if (productTrigger) {
        productTrigger->onPlayerEnter.Connect(this, &FacilityVIPCustomer::OfferReward);
        productTrigger->onPlayerUpdate.Connect(this, &FacilityVIPCustomer::DeliveryStep);
        productTrigger->onPlayerExit.Connect(this, [] { PopupManager::Instance()->CloseVIPCustomerPopup(); });
    }
}

void FacilityVIPCustomer::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    InitVIPProcess(isLoad);
}

// The record keeps the order, for a stage that is loaded again.
void FacilityVIPCustomer::KillCB()
{
    FacilityBase::KillCB();
    if (const Ref<PopupVIPCustomer> popup = std::exchange(_vipPopup, {})) {
        StopAllRoutines();
        // The flight is a tween and not a routine, and its end would call Land or StartWaiting for
        // a stage that is going.
        tween::Kill(*carBody);
        EndVisit();
        KillProductsAt(productStacker->node());
        popup->ForgetStage();
    }
}

// There are three ways to start: a saved order brings its VIP back at once, a loaded stage without
// one begins a whole cooldown, and a new purchase has its own first wait.
void FacilityVIPCustomer::InitVIPProcess(bool isLoad)
{
    carBody->SetActive(false);
    presentObject->SetActive(false);
    SetZoneActive(false);
    _vipPopup = PopupManager::Instance()->popupVIPCustomer;

    if (isLoad && !Record().GetVIPCustomerData().empty()) {
        _vipPopup->SetEmptySetting();
        EnterProcess();
    } else {
        StartWaiting(isLoad ? BuffedCooltime() : GameConfig::Time_VIP_Customer_InitAppearTime());
    }
}

void FacilityVIPCustomer::StartWaiting(float cooltime)
{
    _vipPopup->SetEmptySetting();
    _waitNextProcess.Stop();
    _waitNextProcess = StartRoutine(WaitNextVIP(cooltime));
}

Routine FacilityVIPCustomer::WaitNextVIP(float remain)
{
    while (remain > 0) {
        ShowTime(--remain);
        co_await WaitSeconds(1);
    }
    EnterProcess();
}

void FacilityVIPCustomer::ResetVIPCooltime()
{
    if (_waitNextProcess.IsRunning()) {
        ShowTime(0);
        EnterProcess();
    }
}

void FacilityVIPCustomer::EnterProcess()
{
    _waitNextProcess.Stop();
    _vipPopup->SetAdNextVIPButton(false);
    _isMoveComplete = false;

    tween::Kill(*carBody);
    carBody->SetLocalPosition(exitTransform->LocalPosition());
    carBody->SetLocalScale(1);
    carBody->SetActive(true);
    SetAnimatorTrigger("Fly");
    tween::LocalMove(*carBody, {}, moveTime).OnComplete({this, &FacilityVIPCustomer::Land});
}

// The steps depend on each other: the bubble has to exist before ListOrder writes to it, the
// record has to hold an order before it is listed, and CheckDone needs the remainders that
// ListOrder caches.
void FacilityVIPCustomer::Land()
{
    _isMoveComplete = true;
    SetAnimatorTrigger("Landing");
    PlaySound(SFXType::SFX_VIP, VFXPoint());
    SetZoneActive(true);
    _vipPopup->SetOrderSetting();
    UIManager::Instance()->vipNoticeBubble->Init(carBody);

    if (!_vipBubble) {
        _vipBubble = WorldBubble::Take<VipBubble>(KEY_Product_Bubble_VIPCustomer);
    }
    _vipBubble->SetProduct();
    _vipBubble->node().SetPosition(carBody->Position() + BubbleOverCar);

    // An order in the record is one that a restart has interrupted.
    if (Record().GetVIPCustomerData().empty()) {
        _vipCustomerCurrentDuration = BuffedDuration();
        Record().SetNewVIPCustomerData(DrawVipOrder(ShelfProductsDearestFirst(), Engine::Get().random()));
    } else {
        _vipCustomerCurrentDuration = float(Record().vipDuration);
    }
    ShowTime(_vipCustomerCurrentDuration);
    ListOrder();
    // An order without lines would pass CheckDone as complete, since any_of finds nothing in an
    // empty map. It is left to run out of time instead.
    if (!_cachedVIPCustomerData.empty()) {
        CheckDone();
    }
    _waitProcess.Stop();
    // A restored order can be complete already, and then no clock may start, or ExitProcess would
    // send the VIP off unpaid.
    if (!IsOrderComplete()) {
        _waitProcess = StartRoutine(WaitThisVIP());
    }
}

Routine FacilityVIPCustomer::WaitThisVIP()
{
    while (_vipCustomerCurrentDuration > 0) {
        ShowTime(--_vipCustomerCurrentDuration);
        co_await WaitSeconds(1);
    }
    ExitProcess(false, false);
}

void FacilityVIPCustomer::AddVIPDuration(float duration)
{
    if (IsParked()) {
        _vipCustomerCurrentDuration += duration;
        ShowTime(_vipCustomerCurrentDuration);
    }
}

// The record is written first because ChangeRemainTime reads the time back from it. Fractions are
// cut off, so 59.5 shows as 59.
void FacilityVIPCustomer::ShowTime(float seconds) const
{
    Record().SetVIPDuration(int(seconds));
    _vipPopup->ChangeRemainTime();
}

// Parked is tested first and EndVisit ends it, so a second call for the same visit neither counts
// the customer nor pays again.
void FacilityVIPCustomer::ExitProcess(bool reward, bool isAd)
{
    if (!IsParked()) {
        return;
    }
    EndVisit();
    SetZoneActive(false);
    _vipPopup->SetLeaveSetting();
    // The empty order is what makes the next Land draw a new one.
    Record().SetNewVIPCustomerData({});
    Record().SetVIPDuration(0);
    Record().CountVipCustomer();

    FlyAway();
    if (reward) {
        // The amount is fixed here, from the list that the screen still holds; the next order
        // replaces that list. The debt is noted before the present's routine starts, and that
        // routine passes Settle on with the coins.
        payout->Owe(_vipPopup->GetReward(isAd));
        _vipPresent.Stop();
        _vipPresent = StartRoutine(co_VipPresent());
    }
}

// Shared by a departure and a teardown. It leaves the record alone, so that KillCB keeps the
// order; ExitProcess clears it there itself.
void FacilityVIPCustomer::EndVisit()
{
    _waitProcess.Stop();
    _cachedVIPCustomerData.clear();
    WorldBubble::Release(_vipBubble, KEY_Product_Bubble_VIPCustomer);
    UIManager::Instance()->vipNoticeBubble->node().SetActive(false);
}

void FacilityVIPCustomer::FlyAway()
{
    PlaySound(SFXType::SFX_VIP, VFXPoint());
    SetAnimatorTrigger("Fly");
    carBody->SetLocalScale({-1, 1});
    const auto onGone = [this] {
        SetAnimatorTrigger("Landing");
        carBody->SetActive(false);
        StartWaiting(BuffedCooltime());
    };
    tween::LocalMove(*carBody, exitTransform->LocalPosition(), moveTime).OnComplete({this, onGone});
}

Routine FacilityVIPCustomer::co_VipPresent()
{
    co_await WaitSeconds(0.2f);
    CameraManager::Instance()->AddUniqueCameraEvent(presentPos);
    presentObject->SetActive(true);

    co_await WaitSeconds(1.8f);
    presentAnimator->SetBool("Open", true);

    co_await WaitSeconds(1.3f);
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins, *presentPos,
                                               {payout.Get(), &PendingPayout::Settle});

    co_await WaitSeconds(0.2f);
    presentAnimator->SetBool("Open", false);
    presentObject->SetActive(false);
}

// Takes the record's order over, and shows it wherever it shows.
void FacilityVIPCustomer::ListOrder()
{
    IdMap<int> wanted;
    std::vector<ProductsBubble::Entry> entries;
    for (const auto& [product, line] : Record().GetVIPCustomerData()) {
        wanted[product] = line.wanted;
        entries.push_back({product, line.wanted});
    }
    _vipBubble->SetProductList(entries, true);
    _vipPopup->SetProductList(wanted);
    UIManager::Instance()->vipProductBubble->SetProductList(entries, false);

    _cachedVIPCustomerData.clear();
    // A second pass, because setting the lists puts the full counts in the popup's rows. With 5
    // wanted and 2 remaining, the rows then go on to 3/5.
    for (const auto& [product, line] : Record().GetVIPCustomerData()) {
        _cachedVIPCustomerData[product] = line.remaining;
        ShowRemainCount(product);
    }
}

void FacilityVIPCustomer::ShowRemainCount(int productIndex) const
{
    const int remain = RemainProduct(productIndex);
    _vipBubble->ChangeRemainCount(productIndex, remain);
    _vipPopup->ChangeRemainCount(productIndex, remain);
    UIManager::Instance()->vipProductBubble->ChangeRemainCount(productIndex, remain);
}

// The product has to be in the order with something remaining, which both callers test: for an
// unknown one the index would add a line at -1.
void FacilityVIPCustomer::Deliver(int productIndex)
{
    --_cachedVIPCustomerData[productIndex];
    Record().AddVIPCustomerProduct(productIndex);
    ShowRemainCount(productIndex);
}

void FacilityVIPCustomer::AddProduct(int productIndex)
{
    if (RemainProduct(productIndex) > 0) {
        Deliver(productIndex);
    }
    CheckDone();
}

void FacilityVIPCustomer::ClearProduct()
{
    // Deliver changes the values of the map being walked but adds no key. The remainder is read
    // anew for each unit, so 3 remaining make three deliveries in the record.
    for (const auto& [product, remain] : _cachedVIPCustomerData) {
        while (RemainProduct(product) > 0) {
            Deliver(product);
        }
    }
    CheckDone();
}

bool FacilityVIPCustomer::IsOrderComplete() const
{
    return IsParked() && _vipBubble->IsOrderComplete();
}

void FacilityVIPCustomer::CheckDone()
{
    if (!IsParked() || std::ranges::any_of(_cachedVIPCustomerData, [](const auto& line) { return line.second > 0; })) {
        return;
    }
    _waitProcess.Stop();
    _vipBubble->SetOrderComplete();
    _vipPopup->SetReward({this, [this](bool isAd) { ExitProcess(true, isAd); }});
    // A player who stands in the zone already causes no new enter event, so the popup is offered
    // from here.
    if (productTrigger && productTrigger->HasPlayer()) {
        OfferReward();
    }
}

void FacilityVIPCustomer::SetZoneActive(bool isActive) const
{
    if (productTrigger) {
        productTrigger->node().SetActive(isActive);
    }
}

void FacilityVIPCustomer::OfferReward() const
{
    if (IsOrderComplete()) {
        PopupManager::Instance()->ShowVIPCustomerPopup();
    }
}

void FacilityVIPCustomer::DeliveryStep()
{
    if (productTrigger->Dwell(productThreshold)) {
        productTrigger->timer = 0;
        PlayerTryPop(*_player->productStacker);
    }
}

// Hands one product over: the first of the order that is still wanted and at hand.
void FacilityVIPCustomer::PlayerTryPop(ProductStacker& playerStacker)
{
    for (const auto& [productIndex, remain] : _cachedVIPCustomerData) {
        // Pop is tried for lines with something remaining, so a product is not taken from the
        // player in vain; null moves on to the next line.
        if (Product* product = remain > 0 ? playerStacker.Pop(productIndex) : nullptr) {
            // The delivery counts at once, before the product has flown. The return then leaves
            // the loop over the map that AddProduct has changed, which also limits a step to one
            // product.
            AddProduct(productIndex);
            product->HandTo(productStacker->node());
            tween::LocalMove(product->node(), {}, tweenProcessTime).OnComplete({product, &Product::Kill});
            return;
        }
    }
}

} // namespace fizz
