/*
 * Keeps a shelf's stock, its stock record and the customers standing around it. The player's
 * trigger feeds the stack through FillStep, and the stack's push and pop callbacks write the new
 * count to the user's stage data. InitStacker ties the stack to that record and to two capacity
 * buffs, and KillCB takes the buff callbacks off again. _waitCustomerContainer runs parallel to
 * customerRallyPoints, and the door animation depends on its sum as well as on the player.
 */
#include "Game/InGame/Facilitys/FacilityDisplay.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Bubbles/DisplayProductPriceBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

#include <numeric>

namespace fizz {

void FacilityDisplay::InitFacility()
{
    FacilityEmploy::InitFacility();
    SetPurchaseAreaColor(ColorManager::PURCHASE_AREA_BLUE);
}

void FacilityDisplay::InitStacker()
{
    // One counter for each rally point, since AddWaitCustomer uses the same index for both lists.
    _waitCustomerContainer.assign(customerRallyPoints.size(), 0);

    // The callback ignores the number it is given, because SaveProductCount reads the count from
    // the stack itself.
    const Callback<int> save{this, [this](int) { SaveProductCount(); }};
    productStacker->Init(
        {.productIndex = ProductIndex(), .pushCB = save, .popCB = save, .layout = ProductStacker::Layout::Display});

    UserData& user = UserData::Instance();
    user.AddBuffChangeCallback(BuffType::IndividualAddDisplayStack, this, &FacilityDisplay::OnIndividualStackBuff);
    user.AddBuffChangeCallback(BuffType::AddDisplayStack, this, &FacilityDisplay::UpdateCapacity);
    // Applies the buffs already in force; the callbacks above only report later changes.
    UpdateCapacity();

    if (signSprite) {
        signSprite->sprite = ResourcesLoader::LoadProductSprite(ProductIndex());
    }
}

void FacilityDisplay::InitTrigger()
{
    if (productTrigger) {
        productTrigger->onPlayerEnter.Connect(this, &FacilityDisplay::PlayDoorAnimation);
        productTrigger->onPlayerUpdate.Connect(this, &FacilityDisplay::FillStep);
        productTrigger->onPlayerExit.Connect(this, &FacilityDisplay::PlayDoorAnimation);
    }
}

void FacilityDisplay::InitProcess()
{
    FacilityEmploy::InitProcess();
    // With fewer than three points, at() throws here instead of leaving hires without a valid
    // place to appear.
    staffRallyPoint = customerRallyPoints.at(2);
}

void FacilityDisplay::PurchasedCB(bool isLoad)
{
    FacilityEmploy::PurchasedCB(isLoad);
    if (IsPaidNow(isLoad)) {
        MissionManager::CountMission(MissionCategoryType::FACILITIES_OPEN_DISPLAY, ProductIndex(), 1);
    }
    // The bubble is made for loaded purchases too, unlike the mission count above, and the second
    // test keeps a repeated call from taking another one.
    if (purchasePriceBubbleTransform && !_purchasePriceBubble) {
        _purchasePriceBubble = WorldBubble::Take<DisplayProductPriceBubble>(KEY_UI_Bubble_Product_Price);
        _purchasePriceBubble->Init(ProductIndex(), *purchasePriceBubbleTransform);
    }
}

// Emptying the stack is not saved, and keeps a product in flight from landing in the next stage's record.
void FacilityDisplay::KillCB()
{
    FacilityEmploy::KillCB();
    WorldBubble::Release(_purchasePriceBubble, KEY_UI_Bubble_Product_Price);
    productStacker->Kill();

    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::IndividualAddDisplayStack, this, &FacilityDisplay::OnIndividualStackBuff);
    user.RemoveBuffChangeCallback(BuffType::AddDisplayStack, this, &FacilityDisplay::UpdateCapacity);
}

void FacilityDisplay::UpdateCapacity()
{
    UserData& user = UserData::Instance();
    productStacker->SetMaxProductCount(user.GetBuff(BuffType::IndividualAddDisplayStack, ProductIndex()),
                                       user.GetBuff(BuffType::AddDisplayStack, ProductIndex()));
}

void FacilityDisplay::OnIndividualStackBuff(int productIndex)
{
    // The callback names the product whose buff changed, so shelves of other products ignore it.
    // The general buff goes straight to UpdateCapacity and counts no upgrade.
    if (productIndex == ProductIndex()) {
        UpdateCapacity();
        CountMissionAndAny(MissionCategoryType::FACILITIES_UPGRADE, productIndex);
    }
}

void FacilityDisplay::FillStep()
{
    // The order matters: a push is tried only once the player has dwelt long enough, and only a
    // successful push counts for the missions and the tutorial.
    if (productTrigger->Dwell(productThreshold) && _player->productStacker->TryPush(productStacker.Get())) {
        CountMissionAndAny(MissionCategoryType::PRODUCT_DISPLAY, ProductIndex());
        CheckTutorial();
    }
}

void FacilityDisplay::CheckTutorial()
{
    TutorialManager::Get().ClearTutorial_InGame(TutorialStep_InGame::Stack);
    TutorialManager::Get().ClearTutorial_InGame(TutorialStep_InGame::Display);
}

void FacilityDisplay::SaveProductCount()
{
    UserData::Instance().userStageData.SetProductCount(ProductIndex(), productStacker->TempProductCount());
}

int FacilityDisplay::TopCapacity(int stageIndex, int productIndex)
{
    // For example, 8 columns with top raises of 4 and 6 give 18. The saturating sum stays at the
    // limit of int where a plain one would overflow.
    int top = Columns;
    for (const BuffType buff : {BuffType::AddDisplayStack, BuffType::IndividualAddDisplayStack}) {
        top = SaturatingAdd(top, UserData::TopBuff(buff, productIndex, stageIndex));
    }
    return top;
}

void FacilityDisplay::SetProductCount(int productCount)
{
    // A stack already above its maximum gives a room of 0, not a negative one. An empty shelf with
    // a maximum of 12 and a record of 15 gets 12 products and a warning.
    const int room = std::max(productStacker->maxProductCount - productStacker->TempProductCount(), 0);
    if (productCount > room) {
        log::Warning("The record holds {} of product {} on its shelf, which has room for {}; it now holds {}",
                     productCount, ProductIndex(), room, room);
    }
    for (int i = 0; i < std::min(productCount, room); ++i) {
        productStacker->PushNew();
    }
}

Node& FacilityDisplay::AddWaitCustomer(Customer& customer)
{
    // The first zero wins, so places fill in list order: counts of 1, 0, 2 give place 1. Only when
    // no count is zero is a place drawn at random.
    const auto free = std::ranges::find(_waitCustomerContainer, 0);
    const int place = free != _waitCustomerContainer.end()
                          ? int(free - _waitCustomerContainer.begin())
                          : Engine::Get().random().Range(0, int(_waitCustomerContainer.size()));
    // A count rather than a flag, so that a shared place is free again only when its last customer
    // has left. The door is not touched here; PlayDoorAnimation has to be called for that.
    ++_waitCustomerContainer.at(place);
    customer.currentContainerOrder = place;
    return *customerRallyPoints[place];
}

void FacilityDisplay::RemoveWaitCustomer(Customer& customer)
{
    // Relies on the place that AddWaitCustomer stored in the customer, and must run once for each
    // such call. A second run would take away another customer's count, or bring a free place to
    // -1, which the search for zero would pass over. The count drops before the door is updated,
    // because the door reads it.
    --_waitCustomerContainer.at(customer.currentContainerOrder);
    PlayDoorAnimation();
}

int FacilityDisplay::WaitCustomerCount() const
{
    return std::reduce(_waitCustomerContainer.begin(), _waitCustomerContainer.end());
}

void FacilityDisplay::PlayDoorAnimation()
{
    if (processAnimator) {
        // Worked out afresh from both conditions, so a leaving player does not shut the door on
        // waiting customers. A shelf without a trigger counts as having no player.
        processAnimator->SetBool("Open", (productTrigger && productTrigger->HasPlayer()) || WaitCustomerCount() > 0);
    }
}

} // namespace fizz
