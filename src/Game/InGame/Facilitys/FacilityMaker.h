#pragma once

#include "Game/Character/BoostAura.h"
#include "Game/InGame/Facilitys/FacilityEmploy.h"
#include "Game/Table/ProductTables.h"

namespace fizz {

class MakerAnimator;
class ProductStacker;
class ProductsBubble;
class SpriteRenderer;
class Tween;

// A machine: it turns one of each ingredient into one product, for as long as it is fed and its output has room.
class FacilityMaker : public FacilityEmploy {
public:
    // Set by the template. There is an input and a bubble point for each ingredient.
    Ref<Node> machineParentTransform;
    Ref<SpriteRenderer> signSprite;
    std::vector<Ref<ProductStacker>> inputStackers;
    std::vector<Ref<Node>> machineBubblePoints;
    Ref<ColliderTrigger> inputTrigger;
    float inputTimeThreshold = 0;
    Ref<ProductStacker> outputStacker;
    Ref<ColliderTrigger> outputTrigger;
    float outputTimeThreshold = 0;
    Ref<Node> outputSpawnPos;
    Ref<Node> repairPoint;
    Ref<ColliderTrigger> repairTrigger;
    Ref<Animator> repairAnimator;
    Ref<Node> clockPoint;

    const MachineTableData& MachineData() const { return _machineData; }
    Node& ClockPoint() const { return clockPoint ? *clockPoint : node(); }
    int OutputStackerMaxCount() const override;
    int OutputStackerCurrentCount() const override;
    bool CanMake() const;

    // Works the making time out from the product's upgrade level and the speed buffs.
    void SetMachineSpeed();
    // A mart upgrade ends the bonus that the last one gave to the making time.
    void SetUpgradeData() { _upgradeProcessBuff = 0; }
    float MaxProcessTime() const { return _maxProcessTime; }

    // Acts only on a broken machine, and nothing breaks one.
    void Repair();

    void KillCB() override;
    void TestStart(int id) override;

private:
    void InitFacility() override;
    void InitStacker() override;
    void InitTrigger() override;
    void InitProcess() override;
    void PurchasedCB(bool isLoad) override;

    void InitInput(size_t input, int ingredient);
    void ShowInputCount(size_t input);
    void LoadMachine(int machineIndex);

    Routine MakerProcess();
    Routine MakeProcess();
    Tween EatIngredients();
    void ShowGauge(float seconds);
    void Animate(std::string_view trigger, bool isWork);

    void AddBuffCallbacks();
    void RemoveBuffCallbacks();
    void AddBuffStackerCount();
    void OnStaminaBuff(int value);
    void OnSpeedBuff();
    void OnStackBuff();
    void OnIndividualSpeedBuff(int productIndex);
    void OnIndividualStackBuff(int productIndex);
    void OnSpeedBoost(bool isRunning);

    ProductTableData _currentProductData;
    MachineTableData _machineData;
    std::vector<Ref<ProductsBubble>> _productBubbles;
    Ref<MakerAnimator> _makerAnimator;
    BoostAura _speedAura;
    float _maxProcessTime = 0;
    float _upgradeProcessBuff = 0; // Percent off the making time.
    int _maxFailureCount = 0;
    int _currentFailureCount = 0;
    bool _isBreak = false;
};

} // namespace fizz
