/*
 * Keeps a machine's making time, capacity and failure limit in step with the user's buffs. The
 * speed and stack callbacks do not add to the old values: SetMachineSpeed and AddBuffStackerCount
 * work them out again from the current buffs, so running them repeatedly does no harm. Both also
 * pass the result on to the ingredient bubbles.
 */
#include "Game/InGame/Facilitys/FacilityMaker.h"

#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void FacilityMaker::AddBuffCallbacks()
{
    // Each registration has its counterpart in RemoveBuffCallbacks, with the same type and method,
    // so a new one belongs in both.
    UserData& user = UserData::Instance();
    user.AddBuffChangeCallback(BuffType::MachineStamina, this, &FacilityMaker::OnStaminaBuff, true);
    user.AddBuffChangeCallback(BuffType::MachineSpeed, this, &FacilityMaker::OnSpeedBuff);
    user.AddBuffChangeCallback(BuffType::AddFacilityStack, this, &FacilityMaker::OnStackBuff);
    user.AddBuffChangeCallback(BuffType::IndividualAddFacilityStack, this, &FacilityMaker::OnIndividualStackBuff);
    user.AddBuffChangeCallback(BuffType::IndividualMachineSpeed, this, &FacilityMaker::OnIndividualSpeedBuff);
    user.AddBoostChangeCallback(BuffType::MachineSpeed, this, &FacilityMaker::OnSpeedBoost);
}

void FacilityMaker::RemoveBuffCallbacks()
{
    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::MachineStamina, this, &FacilityMaker::OnStaminaBuff);
    user.RemoveBuffChangeCallback(BuffType::MachineSpeed, this, &FacilityMaker::OnSpeedBuff);
    user.RemoveBuffChangeCallback(BuffType::AddFacilityStack, this, &FacilityMaker::OnStackBuff);
    user.RemoveBuffChangeCallback(BuffType::IndividualAddFacilityStack, this, &FacilityMaker::OnIndividualStackBuff);
    user.RemoveBuffChangeCallback(BuffType::IndividualMachineSpeed, this, &FacilityMaker::OnIndividualSpeedBuff);
    user.RemoveBoostChangeCallback(BuffType::MachineSpeed, this, &FacilityMaker::OnSpeedBoost);
}

void FacilityMaker::SetMachineSpeed()
{
    UserData& user = UserData::Instance();
    const int hundredths = GetTable<ProductMakeTimeTable>().GetProductMakeTime(
        _currentProductData.UpradeMakeTime, user.GetProductMakeTimeUpgradeLevel(ProductIndex()));
    const float reduction = _upgradeProcessBuff + float(user.GetBuff(BuffType::IndividualMachineSpeed, ProductIndex()) +
                                                        user.GetBuff(BuffType::MachineSpeed, ProductIndex()));
    // The table gives hundredths of a second and the reductions are percentages that add up. With
    // 500 hundredths and buffs of 10 and 20, the time is 5 * 70 / 100 = 3.5 seconds. From 100
    // percent on it is zero or less, and MakeProcess then skips its wait.
    _maxProcessTime = float(hundredths) / 100 * (100 - reduction) / 100;
    for (const Ref<ProductsBubble>& bubble : _productBubbles) {
        bubble->SetGuageMaxTime(_maxProcessTime);
    }
}

// The inputs hold as much as the output.
void FacilityMaker::AddBuffStackerCount()
{
    UserData& user = UserData::Instance();
    const int capacity = outputStacker->SetMaxProductCount(
        user.GetBuff(BuffType::IndividualAddFacilityStack, ProductIndex()), user.GetBuff(BuffType::AddFacilityStack));
    // A capacity of zero or less leaves the inputs as they are. Bubble i belongs to input i, and
    // after KillCB there are no bubbles, so nothing is touched.
    for (size_t i = 0; capacity > 0 && i < _productBubbles.size(); ++i) {
        inputStackers[i]->maxProductCount = capacity;
        _productBubbles[i]->SetMaxCounts(capacity);
        ShowInputCount(i);
    }
}

void FacilityMaker::OnStaminaBuff(int value)
{
    if (_currentProductData.FailureCount > 0) {
        // Starts from the table's count each time: with a count of 10, values of 5 and later 8
        // give 15 and then 18, not 23. Products with no failure count are left out.
        _maxFailureCount = _currentProductData.FailureCount + value;
    }
}

void FacilityMaker::OnSpeedBuff()
{
    SetMachineSpeed();
    CountMissionAndAny(MissionCategoryType::FACILITIES_UPGRADE, ProductIndex());
}

void FacilityMaker::OnStackBuff()
{
    AddBuffStackerCount();
    CountMissionAndAny(MissionCategoryType::FACILITIES_UPGRADE, ProductIndex());
}

void FacilityMaker::OnIndividualSpeedBuff(int productIndex)
{
    // Passes on only changes to its own product, which then count as an upgrade just as a general
    // buff does.
    if (productIndex == ProductIndex()) {
        OnSpeedBuff();
    }
}

void FacilityMaker::OnIndividualStackBuff(int productIndex)
{
    if (productIndex == ProductIndex()) {
        OnStackBuff();
    }
}

void FacilityMaker::OnSpeedBoost(bool isRunning)
{
    if (isRunning) {
        _speedAura.Show(VFX_Type::VFX_Buff_Machine, VFXPoint());
    } else {
        _speedAura.Hide();
    }
}

} // namespace fizz
