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
namespace {

// A new crop swells for a while, but the next one begins soon after it has appeared.
constexpr float SwellSeconds = 0.45f;
constexpr float RestSeconds = 0.1f;

} // namespace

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
    PlaySound(growSfxType, VFXPoint());
    float grownTime = 0;
    while (CanProcess()) {
        do {
            co_await NextFrame();
            grownTime += Engine::Get().clock().Delta();
        } while (grownTime < processTime);
        grownTime -= processTime;

        Node& product = productStacker->PushNew().node();
        Node& shown = fakeProduct ? fakeProduct->node() : product;
        product.SetLocalScale(0);
        shown.SetLocalScale(0);
        shown.SetActive(true);
        tween::Scale(shown, 1, SwellSeconds).SetEase(Ease::OutBack);
        if (processAnimator) {
            processAnimator->Restart("Grow");
        }
        co_await WaitSeconds(RestSeconds);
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
    if (const auto shelves = StageObject::Current()->PurchasedLevels(FacilityType::Display); !shelves.empty()) {
        tutorial.ShowTutorial_InGame(TutorialStep_InGame::Display, shelves.front()->BodyTransform());
    }
}

} // namespace fizz
