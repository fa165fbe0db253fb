#include "Game/InGame/Facilitys/FacilityFarm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/Player.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"

namespace fizz {
void FacilityFarm::InitFacility()
{
    FacilityBase::InitFacility();
    SetPurchaseAreaColor(ColorManager::PURCHASE_AREA_GREEN);
}

void FacilityFarm::InitStacker()
{
    KillFake();
    const auto onPop = [this](int) {
        KillFake();
        InitProcess();
    };
    productStacker->Init(
        {.productIndex = ProductIndex(), .pushCB = {this, [this](int) { InitProcess(); }}, .popCB = {this, onPop}});
}

void FacilityFarm::InitTrigger()
{
    if (!productTrigger) {
        return;
    }
    productTrigger->onPlayerEnter.Connect(this, [this] { productStacker->hasPlayer = true; });
    productTrigger->onPlayerExit.Connect(this, [this] { productStacker->hasPlayer = false; });
    productTrigger->onPlayerUpdate.Connect(this, [this] {
        if (productTrigger->Dwell(productThreshold) && _player->productStacker->TryPop(productStacker.Get())) {
            CheckFarmTutorial();
        }
    });
}

void FacilityFarm::InitProcess()
{
    // Callers need not check anything themselves: a farm not yet bought stays still, and a push
    // made while the routine runs cannot start a second one.
    if (IsPurchased() && !_processRoutine.IsRunning() && CanProcess()) {
        _processRoutine = StartRoutine(Process());
    }
}

void FacilityFarm::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    if (IsPaidNow(isLoad)) {
        MissionManager::CountMission(MissionCategoryType::FACILITIES_OPEN_FIELD, ProductIndex(), 1);
    }
    InitProcess();
}

void FacilityFarm::KillCB()
{
    FacilityBase::KillCB();
    // The routine pushes into the stack, so it stops before the stack is killed.
    _processRoutine.Stop();
    productStacker->Kill();
}

bool FacilityFarm::CanProcess() const
{
    return !(fakeProduct && fakeProduct->node().IsActive()) && !productStacker->IsMax();
}

// The time left over from one product counts towards the next, until the farm has to stop.
Routine FacilityFarm::Process()
{
    if (growSfxType != SFXType::None) {
        PlaySound(SFXType::SFX_Milk, VFXPoint());
    }
    float grownTime = 0;
    while (CanProcess()) {
        // The body runs at least once, so each product takes a frame or more even with a
        // processTime of 0, and the loop cannot spin without yielding.
        do {
            co_await NextFrame();
            grownTime += Engine::Get().clock().Delta();
        } while (grownTime < processTime);
        // With a processTime of 2, a frame that ends at 2.03 leaves 0.03, and the next product
        // needs only 1.97 more. Time spent in the tween below is not added.
        grownTime -= processTime;

        Node& product = productStacker->PushNew().node();
        product.SetLocalScale(0);
        if (processAnimator) {
            processAnimator->Play("Grow");
        }
        Node& shown = fakeProduct ? fakeProduct->node() : product;
        if (fakeProduct) {
            shown.SetLocalScale(0);
            shown.SetActive(true);
        }
        co_await tween::Scale(shown, 1, tweenProcessTime);
    }
    if (processAnimator) {
        processAnimator->Play("Idle");
    }
}

void FacilityFarm::KillFake()
{
    if (fakeProduct) {
        tween::Complete(fakeProduct->node());
        fakeProduct->node().SetActive(false);
    }
}

void FacilityFarm::CheckFarmTutorial()
{
    TutorialManager& tutorial = TutorialManager::Get();
    if (tutorial.IsInGameStepFinished(TutorialStep_InGame::Display)) {
        return;
    }
    tutorial.KillTutorialArrow_InGame(TutorialStep_InGame::Stack);
    const auto& facilities = StageObject::Current()->facilitys;
    // The list can hold empty references, hence the null test. The first shelf in list order gets
    // the arrow, and without a shelf none is shown.
    const auto shelf = std::ranges::find_if(facilities, [](const Ref<FacilityBase>& facility) {
        return facility && facility->facilityType == FacilityType::Display;
    });
    if (shelf != facilities.end()) {
        tutorial.ShowTutorial_InGame(TutorialStep_InGame::Display, (*shelf)->BodyTransform());
    }
}

} // namespace fizz
