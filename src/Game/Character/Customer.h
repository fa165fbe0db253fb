#pragma once

#include "Game/Character/BoostAura.h"
#include "Game/Character/Chaser.h"

namespace fizz {

class BirdBodyManager;
class ClickableObject;
class FacilityDisplay;
class MartDoor;
class ProductsBubble;

// A shopper: flies in, takes what it wants from shelf after shelf, queues, pays and flies off. Pooled under
// KEY_Customer.
class Customer : public Chaser {
public:
    // Set by the template.
    Ref<BirdBodyManager> birdBodyManager;
    Ref<Node> paperBag;
    Ref<ClickableObject> clickableObject;

    // Runs once, when the customer has left.
    Callback<> customerOutCallback;

    // Its waiting place at the shelf, which the shelf gives it.
    int currentContainerOrder = 0;

    bool isUseTipBox = false;

    // Starts a visit from where the bird is, with the flight to the door's landing point.
    void Init(Ref<Node> martDoorTransform) override;
    void Kill(bool killByScene) override;

    // Has the customer drop something once it has walked towards shelves for about that many seconds.
    void SetThrowTrash(int point);
    void SetThrowEventObject(int point);

    void OnCustomerTouch();

private:
    struct Drop {
        bool isPending = false;
        int point = 0;
        RoutineHandle routine;
    };

    void ReachProcess() override;
    void OnStep(Vec2 direction) override;
    bool LeavesFootprints() const override { return false; }
    void OnSpeedBuff(int value);
    void OnSpeedBoost(bool isOn);

    // The visit.
    Routine RunLifeProcess();
    void GoTo(const Node& place, Callback<> onArrival);
    void Leave(Ref<MartDoor> door);

    // Shopping.
    Routine ShoppingProcess();
    FacilityDisplay* GetNextDisplay() const;
    Routine TakeFromDisplay(int productIndex, int remainCount);
    bool IsCrossHoldTime() const;
    bool IsCrossHoldMessageTime() const;

    // Paying.
    Routine CalculateProcess();

    void Throw(Drop& drop);
    Routine ThrowProcess(Drop* drop);

    void ShowWish(int productIndex, int count);
    void KillBubble();

    Ref<ProductsBubble> _customerBubble;
    Ref<FacilityDisplay> _currentDisplay;
    std::vector<int> _currentShoppingList; // The products of the shelves chosen so far.

    Drop _trash;
    Drop _eventObject;
    BoostAura _speedAura;

    float _holdTime = 0; // At a shelf, since the last product.
    float _moveTime = 0;
    int _movePoint = 0;
};

} // namespace fizz
