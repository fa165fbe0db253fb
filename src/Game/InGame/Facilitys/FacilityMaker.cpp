/*
 * Turns ingredients into products. The triggers move goods between the player's stack and the
 * machine's, while MakerProcess, started by the purchase, watches for work and hands over to
 * MakeProcess. That eats one of each ingredient, waits out _maxProcessTime and pushes one product,
 * as long as CanMake holds. Input stacks, bubbles and bubble points share one index. KillCB has to
 * stop the routines before it gives up the bubbles and stacks they use.
 */
#include "Game/InGame/Facilitys/FacilityMaker.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/Player.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/MakerAnimator.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"

namespace fizz {
namespace {

constexpr int TestProduct = 10131;

constexpr float WatchSeconds = 1;
constexpr float TweenProcessTime = 0.1f; // An ingredient's flight, and a product's growing.
// Machines faster than this skip the eating and working animations.
constexpr float ShortestAnimatedTime = 0.01f;

} // namespace

void FacilityMaker::InitFacility()
{
    FacilityEmploy::InitFacility();
    SetPurchaseAreaColor(ColorManager::PURCHASE_AREA_ORANGE);
}

void FacilityMaker::InitStacker()
{
    _currentProductData = GetTable<ProductTable>().GetData(ProductIndex());
    for (size_t i = 0; i < inputStackers.size(); ++i) {
        // The first input takes the first ingredient and any later one the second, so the
        // template's inputs have to be in the table's order.
        InitInput(i, i == 0 ? _currentProductData.MaterialId1 : _currentProductData.MaterialId2);
    }
    outputStacker->Init({.productIndex = ProductIndex()});
    // changeStackCB is read when the count changes, not here, so it can be set or replaced later.
    outputStacker->onProductCountChanged.Connect(this, [this](int count) { changeStackCB(count); });

    // Set before the buff callbacks are added, because OnStaminaBuff overwrites the maximum and
    // this line would undo that.
    _currentFailureCount = _maxFailureCount = _currentProductData.FailureCount;
    // This call and the next pass their results to the bubbles, so they come after the loop that
    // creates them.
    SetMachineSpeed();
    AddBuffStackerCount();
    AddBuffCallbacks();

    if (_currentProductData.MaterialId1 > 0 && _currentProductData.MakeMachine > 0) {
        LoadMachine(_currentProductData.MakeMachine);
    }
    if (signSprite) {
        signSprite->sprite = ResourcesLoader::LoadProductSprite(ProductIndex());
    }
}

void FacilityMaker::InitInput(size_t input, int ingredient)
{
    const Callback<int> showCount{this, [this, input](int) { ShowInputCount(input); }};
    inputStackers[input]->Init({.productIndex = ingredient, .pushCB = showCount, .popCB = showCount});

    // Appending keeps bubble and input indexes equal only because InitStacker calls this in input
    // order. A missing bubble point makes at() throw.
    ProductsBubble& bubble =
        *_productBubbles.emplace_back(WorldBubble::Take<ProductsBubble>(KEY_Product_Bubble_Machine));
    bubble.node().SetPosition(machineBubblePoints.at(input)->Position());
    bubble.SetProductList({{ingredient, inputStackers[input]->maxProductCount}}, false);
}

void FacilityMaker::ShowInputCount(size_t input)
{
    // There may be no bubble for the input: before InitInput has added it, or in KillCB, which
    // releases the bubbles before it kills the inputs.
    if (input < _productBubbles.size()) {
        const ProductStacker& stack = *inputStackers[input];
        _productBubbles[input]->ChangeCurrentCount(stack.CurrentProductIndex(), stack.TempProductCount());
    }
}

void FacilityMaker::LoadMachine(int machineIndex)
{
    _machineData = GetTable<MachineTable>().GetData(machineIndex);
    // The machine's data is already set, so a collision test lacks only the model and its
    // animators.
    if (GameScene::Instance()->testModeType == TestModeType::Collision) {
        return;
    }
    const auto place = [this](Template* build) {
        // A template that fails to load leaves the animators as they were, and Animate copes
        // without a MakerAnimator.
        if (build) {
            const Node& model = Instantiate(*build, *machineParentTransform);
            processAnimator = model.GetInChildren<Animator>();
            _makerAnimator = model.GetInChildren<MakerAnimator>();
        }
    };
    // A common machine with index 7 loads "Machines/Common/7"; any other comes from the folder of
    // the stage's concept.
    const std::string folder = _machineData.Common > 0 ? "Common" : StageObject::Current()->stageTypeData.Concept;
    ResourcesLoader::LoadResource<Template>(fmt::format("Machines/{}/{}", folder, machineIndex), {this, place});
}

void FacilityMaker::InitTrigger()
{
    if (inputTrigger) {
        inputTrigger->onPlayerUpdate.Connect(this, [this] {
            if (inputTrigger->Dwell(inputTimeThreshold)) {
                // Reset whether or not the push succeeds, so each attempt needs a full dwell.
                inputTrigger->timer = 0;
                _player->productStacker->TryPush(inputStackers);
            }
        });
    }
    if (outputTrigger) {
        outputTrigger->onPlayerEnter.Connect(this, [this] { outputStacker->hasPlayer = true; });
        outputTrigger->onPlayerExit.Connect(this, [this] { outputStacker->hasPlayer = false; });
        outputTrigger->onPlayerUpdate.Connect(this, [this] {
            if (outputTrigger->Dwell(outputTimeThreshold)) {
                _player->productStacker->TryPop(outputStacker.Get());
            }
        });
    }
    if (repairTrigger) {
        repairTrigger->onPlayerUpdate.Connect(this, &FacilityMaker::Repair);
    }
}

void FacilityMaker::InitProcess()
{
    FacilityEmploy::InitProcess();
    staffRallyPoint = repairPoint;
}

void FacilityMaker::PurchasedCB(bool isLoad)
{
    FacilityEmploy::PurchasedCB(isLoad);
    if (IsPaidNow(isLoad)) {
        MissionManager::CountMission(MissionCategoryType::FACILITIES_OPEN_MAKER, ProductIndex(), 1);
    }
    for (const Ref<ProductsBubble>& bubble : _productBubbles) {
        bubble->node().SetActive(true);
    }
    // This routine has no end of its own; it runs until KillCB stops it.
    StartRoutine(MakerProcess());
}

void FacilityMaker::KillCB()
{
    FacilityEmploy::KillCB();
    StopAllRoutines();
    RemoveBuffCallbacks();
    OnSpeedBoost(false);
    for (Ref<ProductsBubble>& bubble : std::exchange(_productBubbles, {})) {
        WorldBubble::Release(bubble, KEY_Product_Bubble_Machine);
    }
    for (const Ref<ProductStacker>& input : inputStackers) {
        input->Kill();
    }
    outputStacker->Kill();
    // Ingredients in flight have already been popped and handed to this point, so killing the
    // stacks does not reach them.
    KillProductsAt(outputSpawnPos);
}

void FacilityMaker::TestStart(int id)
{
    FacilityEmploy::TestStart(id > 0 ? id : TestProduct);
}

int FacilityMaker::OutputStackerMaxCount() const
{
    return outputStacker->maxProductCount;
}

int FacilityMaker::OutputStackerCurrentCount() const
{
    return outputStacker->CurrentProductCount();
}

bool FacilityMaker::CanMake() const
{
    // All inputs must hold something, and a machine without inputs passes this test whenever its
    // output has room.
    return !outputStacker->IsMax() &&
           std::ranges::all_of(inputStackers, [](const auto& input) { return input->CurrentProductCount() > 0; });
}

// An idle machine looks for work once a second.
Routine FacilityMaker::MakerProcess()
{
    while (true) {
        if (CanMake()) {
            // No callback here reports a new upgrade level, so the time is worked out again before
            // each run.
            SetMachineSpeed();
            co_await MakeProcess();
        }
        Animate("Idle", false);
        // The wait also follows a finished run, so fresh ingredients may lie for up to a second
        // before the machine starts.
        co_await WaitSeconds(WatchSeconds);
    }
}

// Makes one product after another, for as long as it can.
Routine FacilityMaker::MakeProcess()
{
    const Clock& clock = Engine::Get().clock();
    // The first round makes no check of its own: the caller must have seen CanMake return true, as
    // EatIngredients pops from every input.
    do {
        co_await EatIngredients();

        // The limit is read again each frame, so a speed buff shortens the product already being
        // made. Time beyond the limit is dropped, unlike on the farm.
        for (float elapsed = 0; elapsed < _maxProcessTime; elapsed += clock.Delta()) {
            ShowGauge(elapsed);
            co_await NextFrame();
        }
        ShowGauge(0);

        // The product is in the stack from here on, before it has grown to full size.
        Node& product = outputStacker->PushNew().node();
        product.SetPosition(outputSpawnPos->Position());
        product.SetLocalScale(0);
        co_await tween::Scale(product, 1, TweenProcessTime);
        if (_currentProductData.FailureCount > 0) {
            --_currentFailureCount;
        }
    } while (CanMake());
}

// All the flights end together; it returns the last.
Tween FacilityMaker::EatIngredients()
{
    if (_maxProcessTime >= ShortestAnimatedTime) {
        Animate("Eat", true);
        Animate("Process", true);
    }
    Tween flight;
    for (const Ref<ProductStacker>& input : inputStackers) {
        // Pop's result is used without a null test, which holds only because CanMake has found a
        // product in every input.
        Product& ingredient = *input->Pop();
        // The handover comes before the tween, whose target is the local origin and so depends on
        // the node's parent.
        ingredient.HandTo(*outputSpawnPos);
        flight = tween::LocalMove(ingredient.node(), {}, TweenProcessTime).OnComplete({&ingredient, &Product::Kill});
    }
    return flight;
}

void FacilityMaker::ShowGauge(float seconds)
{
    for (const Ref<ProductsBubble>& bubble : _productBubbles) {
        bubble->ChangeGuage(seconds);
    }
}

void FacilityMaker::Animate(std::string_view trigger, bool isWork)
{
    if (_makerAnimator) {
        // Only work triggers carry the machine's sound. Without a MakerAnimator the plain animator
        // takes over, but for work triggers alone, so "Idle" and "Wake" do nothing there.
        _makerAnimator->SetTrigger(trigger, isWork, isWork ? _machineData.Sfx : "");
    } else if (isWork) {
        SetAnimatorTrigger(trigger);
    }
}

void FacilityMaker::Repair()
{
    // Reading the flag also clears it, so the trigger's repeated updates carry out one repair at
    // most.
    if (!std::exchange(_isBreak, false)) {
        return;
    }
    _currentFailureCount = _maxFailureCount;
    Animate("Wake", false);
    // Only a value of exactly 1 rings the clock, whereas LoadMachine takes any positive value as
    // common.
    if (_machineData.Common == 1) {
        PlaySound(SFXType::SFX_Clock_Alarm, VFXPoint());
        EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Clock, ClockPoint().Position());
    }
    if (repairAnimator) {
        repairAnimator->SetTrigger("Repair");
    }
    StageObject::Current()->RemoveIssue(StageLevel());
}

} // namespace fizz
