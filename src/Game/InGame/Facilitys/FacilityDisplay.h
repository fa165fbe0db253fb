#pragma once

#include "Game/InGame/Facilitys/FacilityEmploy.h"

namespace fizz {

class Customer;
class DisplayProductPriceBubble;
class ProductStacker;
class SpriteRenderer;

// A shelf for one product. The player and stockers fill it, customers take from it, and its stock is saved.
class FacilityDisplay : public FacilityEmploy {
public:
    // A shelf holds a product to each of its columns, and as many more as its buffs add.
    static constexpr int Columns = 8;
    // The most that a shelf of the product holds on the stage: with every raise that the tables give it there.
    static int TopCapacity(int stageIndex, int productIndex);

    // Set by the template.
    Ref<SpriteRenderer> signSprite;
    Ref<ProductStacker> productStacker;
    Ref<ColliderTrigger> productTrigger;
    float productThreshold = 0;
    std::vector<Ref<Node>> customerRallyPoints; // At least three; staff wait at the third.
    Ref<Node> purchasePriceBubbleTransform;

    // Gives the customer a free place, or when there is none a shared one, and returns where that is.
    Node& AddWaitCustomer(Customer& customer);
    void RemoveWaitCustomer(Customer& customer);
    int WaitCustomerCount() const;

    // The shelf is open while somebody is at it.
    void PlayDoorAnimation();

    // Puts saved stock back, as far as the shelf has room: no more than its size, however much the record holds.
    void SetProductCount(int productCount);

    void KillCB() override;

private:
    void InitFacility() override;
    void InitStacker() override;
    void InitTrigger() override;
    void InitProcess() override;
    void PurchasedCB(bool isLoad) override;

    void FillStep();
    void SaveProductCount();
    void UpdateCapacity();
    void OnIndividualStackBuff(int productIndex);
    void CheckTutorial();

    std::vector<int> _waitCustomerContainer; // The number of customers at each place.
    Ref<DisplayProductPriceBubble> _purchasePriceBubble;
};

} // namespace fizz
