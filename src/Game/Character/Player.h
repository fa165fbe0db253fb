#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Base/Callback.h"
#include "Game/Character/BoostAura.h"
#include "Game/Character/Character.h"

namespace fizz {

class BirdBody;
class FacilityBase;
class ProductsBubble;

// The bird under the joystick. It lasts for the whole run, and is set up again for every stage. The facilities decide
// when it takes and gives products.
class Player : public Character {
public:
    // The tag of its Body, which is on the player's own node.
    static constexpr const char* Tag = "Player";

    // Set by the template.
    Ref<BirdBody> birdBody;
    Ref<Node> maxStackObject;
    float walkTime = 0.1f; // How long the run animation outlasts the last input.

    bool canMove = false;

    void Init();

    // One step of steering: the direction, of length 1 or 0, times the step's seconds. The bird counts as moving from
    // the first of these until StopMove.
    void MoveVector(Vec2 moveVector);
    void StopMove();
    bool IsMoving() const { return _isMoving; }
    float Speed() const { return _currentPlayerSpeed; }
    void SetPosition(Vec2 position);

    // Pays one instalment into a facility's cost, when one is due. `moneycb` hears whether there was money.
    void TryPurchase(FacilityBase& facility, const Callback<bool>& moneycb);
    void PurchaseExit();

    // A tenth of the cost, within what is left to pay and what there is to pay with, and at least 1.
    static BigInt Instalment(const BigInt& cost, const BigInt& remaining, const BigInt& money);

    // Mounts the vehicle of that costume; 0 or less dismounts.
    void SetVehicle(int index);

    // Shows or hides the marker of a full stack.
    void SetMaxStack();
    void UpdateCurrentAnimation();

    // The happy bubble.
    void PlayerBubble(bool active);
    void SetBubblePos(const Node& place);

private:
    void InitOnce();
    void OnPush(int productIndex);
    void OnStackBuff(int value);
    void OnSpeedBuff(int value);
    void KeepOnMesh();
    Routine TickProcess();

    void StartMove();
    void PlayIdleAnimation();
    void PlayVehicleAnimation(bool isStacking);
    void SetVehicleRunning(bool isRunning);
    void AddColorCount(int productIndex);

    void PayIn(FacilityBase& facility, const BigInt& remaining);
    void StopPayingFeedback();

    Ref<Animator> _vehicleAnimator;
    Ref<ProductsBubble> _playerBubble;
    BoostAura _speedAura;

    float _currentPlayerSpeed = 0;
    float _remainWalkTime = 0;
    float _maxPurchaseCooldown = 0;
    float _currentPurchaseCooldown = 0;
    int _colorCount = 0;

    bool _isSit = false;
    bool _isMoving = false;
    bool _isPurchaseStarted = false;
    bool _isInit = false;
    bool _activeBubble = false;
    bool _isBubbleFading = false;
};

} // namespace fizz
