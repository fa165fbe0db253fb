/*
 * Moves the steered bird over the navigation mesh and keeps its load, animations, sounds and
 * payments in step. MoveVector refills _remainWalkTime, and TickProcess runs it down and falls
 * back to a standing pose, so the animation needs no stop signal. The same ticker advances the
 * stacker's cooltimes and the purchase cooldown that TryPurchase checks. UserData's buff callbacks
 * set speed and stack size. Init may run again for another stage, while InitOnce starts what must
 * exist only once.
 */
#include "Game/Character/Player.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/BirdBody.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float Tick = 0.1f;
// Taking 0.1f away again and again leaves small rounding remainders; without this margin such a
// remainder would hold a payment back for one more tick.
constexpr float CooldownTolerance = 0.01f;
constexpr Vec2 MarkerLift{0, 0.3f};

// So many of these in a row rub off on the wings.
constexpr int PushesToTint = 15;
constexpr std::pair<int, Color> TintingProducts[] = {
    {10112, {1, 0.623f, 0.325f}},      {10211, {0.984f, 0.423f, 0.427f}}, {10313, {1, 0.92156863f, 0.015686275f}},
    {10411, {0.674f, 0.541f, 0.443f}}, {10513, {0.917f, 0.611f, 0.298f}},
};

const NavMesh& Mesh()
{
    return GameScene::Instance()->navMeshSurface->mesh();
}

} // namespace

void Player::Init()
{
    // The exchange yields the old flag, so only the first Init gets here. A second TickProcess
    // would run all the cooldowns at double speed.
    if (!std::exchange(_isInit, true)) {
        InitOnce();
    }
    _colorCount = 0;

    productStacker->isScale = true;
    productStacker->Init({.pushCB = {this, &Player::OnPush},
                          .popCB = {this, [this](int) { SetMaxStack(); }},
                          .parentAnimator = bodyAnimator});
    productStacker->currentPlayer = this;
    productStacker->node().SetLocalScale(GameConfig::Const_Product_Scale());
    maxStackObject->SetParent(productStacker->GetStackParentTransform(1), Node::Keep::Local);

    UserData& user = UserData::Instance();
    user.AddBuffChangeCallback(BuffType::PlayerStack, this, &Player::OnStackBuff, true);
    user.AddBuffChangeCallback(BuffType::PlayerSpeed, this, &Player::OnSpeedBuff, true);
    user.AddBoostChangeCallback(BuffType::PlayerSpeed, this,
                                [this](bool isOn) { _speedAura.Set(isOn, VFX_Type::VFX_Buff_CH, *bodyTransform); });
}

void Player::InitOnce()
{
    _maxPurchaseCooldown = GameConfig::Time_UI_Money_Input();
    // Starts full, so the first payment waits until the ticker has run it down.
    _currentPurchaseCooldown = _maxPurchaseCooldown;
    bodyTransform->SetLocalScale(GameConfig::Const_Player_Scale());
    GameScene::Instance()->navUpdateCallBack.Connect(this, &Player::KeepOnMesh);
    StartRoutine(TickProcess());
}

void Player::OnStackBuff(int value)
{
    // The buff is added to the base count. A higher limit can make a full stack no longer full, so
    // the marker is worked out again.
    productStacker->maxProductCount = int(GameConfig::Const_Player_Stack()) + value;
    SetMaxStack();
}

void Player::OnSpeedBuff(int value)
{
    // The buff is in percent and applies to the base speed, not to the current one: 20 gives 120 /
    // 100 of the base, however often this is called.
    _currentPlayerSpeed = GameConfig::Const_Player_Speed() * float(100 + value) / 100;
}

Routine Player::TickProcess()
{
    while (true) {
        co_await WaitSeconds(Tick);
        // It may sink below zero while nobody pays; TryPurchase only compares it and then sets it
        // anew.
        _currentPurchaseCooldown -= Tick;
        productStacker->currentPushCooltime += Tick;
        productStacker->currentPopCooltime += Tick;

        // With the default walkTime of 0.1, the first tick after the last step empties the timer
        // and the second one plays the standing pose.
        if (_remainWalkTime > 0) {
            _remainWalkTime -= Tick;
        } else if (_isSit) {
            SetVehicleRunning(false);
        } else {
            PlayIdleAnimation();
        }
    }
}

void Player::MoveVector(Vec2 moveVector)
{
    // Refused input does not refill _remainWalkTime either, so a bird whose stick is still held
    // under a popup comes to rest by itself.
    if (!canMove || PopupManager::Instance()->IsPopup()) {
        return;
    }
    if (_isSit) {
        SetVehicleRunning(true);
    } else {
        bodyAnimator->Play(bird::State::Run);
    }
    _remainWalkTime = walkTime;

    const Vec2 from = node().Position();
    // The vector already holds the step's seconds, so times the speed it is a distance. Slide
    // keeps the result on the mesh.
    StandAt(Mesh().Slide(from, from + moveVector * _currentPlayerSpeed));
    // A purely vertical step keeps the last facing.
    if (moveVector.x != 0) {
        Face(moveVector.x < 0);
        maxStackObject->SetLocalScale(node().LocalScale());
    }
    TrackStep(moveVector);
    productStacker->StartShakeStacker(_currentPlayerSpeed);
    StartMove();
    SetBubblePos(node());
}

void Player::StartMove()
{
    // The exchange stands first so that a riding bird is marked as moving too; only the walking
    // sound is left out for it.
    if (!std::exchange(_isMoving, true) && !_isSit) {
        SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Walk);
    }
}

void Player::StopMove()
{
    if (std::exchange(_isMoving, false)) {
        // The bird may have mounted or dismounted on the way.
        SoundManager::Instance()->StopSFX(SFXType::SFX_Walk);
        SoundManager::Instance()->StopSFX(SFXType::SFX_Vacuum);
        productStacker->ReturnShakeStacker();
    }
}

void Player::SetPosition(Vec2 position)
{
    // With no walk time left, the next tick shows the bird at rest instead of running on the spot.
    _remainWalkTime = 0;
    StandAt(position);
}

// A purchase may have built on the ground under the bird.
void Player::KeepOnMesh()
{
    if (canMove) {
        StandAt(Mesh().Slide(node().Position(), node().Position()));
    }
}

void Player::OnPush(int productIndex)
{
    SetMaxStack();
    AddColorCount(productIndex);
    MissionManager::CountMission(MissionCategoryType::PRODUCT_STACK, 0, 1);
    MissionManager::CountMission(MissionCategoryType::PRODUCT_STACK, productIndex, 1);
}

void Player::SetMaxStack()
{
    maxStackObject->SetActive(productStacker->IsMax());
    if (productStacker->IsMax()) {
        // The marker sits 0.3 above the slot at the limit, so it rises when a buff raises
        // maxProductCount.
        maxStackObject->SetLocalPosition(productStacker->GetStackLocalPosition(productStacker->maxProductCount) +
                                         MarkerLift);
        PlaySound(SFXType::SFX_Player_Stack_Max);
    }
}

// The run is counted over all tinting products together and the last one gives the colour: 14 of
// 10112 and then one 10513 tint the wings in the colour of 10513. One product outside the table
// starts the count again.
void Player::AddColorCount(int productIndex)
{
    const auto* tint = std::ranges::find(TintingProducts, productIndex, &std::pair<int, Color>::first);
    if (tint == std::end(TintingProducts)) {
        _colorCount = 0;
    } else if (++_colorCount >= PushesToTint) {
        _colorCount = 0;
        StartRoutine(birdBody->SetTempArmColor(tint->second));
    }
}

void Player::SetVehicle(int index)
{
    _isSit = index > 0;
    // Must be cleared before birdBody gets the request, or an animator handed over during that
    // call would be lost. Until one arrives, SetVehicleRunning does nothing.
    _vehicleAnimator = nullptr;
    birdBody->shadowSprite->SetEnabled(!_isSit);
    birdBody->SetVehicle(index, {this, [this](Animator* animator) {
                                     if (animator) {
                                         _vehicleAnimator = animator;
                                     }
                                 }});
    UpdateCurrentAnimation();
}

void Player::UpdateCurrentAnimation()
{
    const bool isCarrying = !productStacker->IsZero();
    if (_isSit) {
        PlayVehicleAnimation(isCarrying);
    } else if (isCarrying) {
        // On foot this state is brief: once the walk time is used up, the ticker puts the standing
        // pose in its place.
        bodyAnimator->Play(bird::State::Catch);
    } else {
        PlayIdleAnimation();
    }
}

void Player::PlayIdleAnimation()
{
    bodyAnimator->Play(productStacker->StackProductsCount() == 0 ? bird::State::Idle : bird::State::IdleCarrying);
}

void Player::PlayVehicleAnimation(bool isStacking)
{
    bodyAnimator->Play(isStacking ? bird::State::RideCarrying : bird::State::Ride);
    SetVehicleRunning(false);
}

void Player::SetVehicleRunning(bool isRunning)
{
    if (_vehicleAnimator) {
        _vehicleAnimator->SetBool(bird::VehicleRuns, isRunning);
    }
}

// A tenth is rounded to the nearest whole, with halves going to the even neighbour: 26 gives 3, 25
// gives 2 and 35 gives 4. The base is the cost, unless more than the cost and more than 10 is
// still due. The lower bound of 1 lets small costs finish, as a cost of 4 would round to 0. It
// also applies when money is 0, so the caller has to rule that out first.
BigInt Player::Instalment(const BigInt& cost, const BigInt& remaining, const BigInt& money)
{
    const BigInt& base = remaining > cost && remaining > 10 ? remaining : cost;
    BigInt step = base / 10;
    if (const BigInt rest = base % 10; rest > 5 || (rest == 5 && step % 2 != 0)) {
        step += 1;
    }
    return std::max(std::min({step, remaining, money}), BigInt(1));
}

void Player::TryPurchase(FacilityBase& facility, const Callback<bool>& moneycb)
{
    // While the cooldown runs, moneycb is not called at all.
    if (_currentPurchaseCooldown > CooldownTolerance) {
        return;
    }
    UserData& user = UserData::Instance();
    const BigInt money = user.GetGoods(GoodsType::Money);
    if (money <= 0) {
        StopPayingFeedback();
        return moneycb(false);
    }

    const BigInt& cost = facility.stageData.UnlockCost;
    const BigInt recorded = user.userStageData.GetFacilityRemainCost(facility.StageLevel());
    // A negative record means that nothing has been paid in yet, so the whole cost is due. For a
    // cost of 200 the first instalment is 20, and 180 is recorded.
    const BigInt& remaining = recorded < 0 ? cost : recorded;
    const BigInt step = Instalment(cost, remaining, money);
    // The money goes first; if it is refused, the facility's remaining cost stays as it was.
    if (!user.AddGoods(GoodsType::Money, -step)) {
        return PurchaseExit();
    }
    PayIn(facility, remaining - step);
    moneycb(true);
    _currentPurchaseCooldown = _maxPurchaseCooldown;
}

void Player::PayIn(FacilityBase& facility, const BigInt& remaining)
{
    facility.SetPurchaseBubble(remaining);
    UserData::Instance().userStageData.SetFacilityRemainCost(facility.StageLevel(), remaining);
    // Only the first instalment of a series starts the loop; StopPayingFeedback clears the flag
    // for the next series.
    if (!std::exchange(_isPurchaseStarted, true)) {
        SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Facility_Open);
    }
    if (!HapticManager::IsRepeating()) {
        HapticManager::Vibrate_Count();
    }
    // The zero remainder is already recorded when the stage is told of the purchase.
    if (remaining <= 0) {
        StageObject::Current()->SetPurchasedObject(facility.StageLevel(), true, false, false);
        StopPayingFeedback();
    }
}

void Player::PurchaseExit()
{
    // Coming back to a facility costs a full interval before the next instalment.
    _currentPurchaseCooldown = _maxPurchaseCooldown;
    StopPayingFeedback();
}

void Player::StopPayingFeedback()
{
    _isPurchaseStarted = false;
    SoundManager::Instance()->StopSFX(SFXType::SFX_Facility_Open);
    HapticManager::CancelVibrate();
}

void Player::PlayerBubble(bool active)
{
    if (std::exchange(_activeBubble, active) == active) {
        return;
    }
    // The bubble is taken once and kept; after a fade its node is only switched off.
    if (!_playerBubble) {
        _playerBubble = WorldBubble::Take<ProductsBubble>(KEY_Product_Bubble_Customer);
    }
    SetBubblePos(node());
    // Stays set until the fade's callback, so a running fade is not started over.
    if (!std::exchange(_isBubbleFading, true)) {
        _playerBubble->SetProductEcts(ProductsEmotion::Emotion::HappyEmotion, true);
        _playerBubble->DoFade(GameConfig::Time_Player_Happy_Maintain(), GameConfig::Time_Player_Happy_Disappear(),
                              {this, [this] {
                                   _playerBubble->node().SetActive(false);
                                   _isBubbleFading = false;
                               }});
    }
}

void Player::SetBubblePos(const Node& place)
{
    // MoveVector calls this on each step, also before the first bubble has been taken.
    if (_playerBubble) {
        _playerBubble->node().SetPosition(place.Position());
    }
}

} // namespace fizz
