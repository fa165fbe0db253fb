/*
 * Keeps the hired birds of each product and counts down the timed ones. InitEmployInfo opens a
 * product's slots and restores saved hires through HireStaff, the one place that adds a bird. A
 * single routine takes a second off all countdowns per pass, and SetRemainTime ends those that
 * reach 0. The saved record of a slot is a time stamp with the seconds left at that moment, from
 * which a resume or restart works out the rest. InitStageInfo has to run before a new stage's
 * facilities are entered, as it clears the slots.
 */
#include "Game/InGame/HireManager.h"

#include "Game/Character/Staff.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/Facilitys/FacilityEmploy.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/ProductTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// A hire with no more than this left is not worth taking up again after a pause.
constexpr int64_t LastSeconds = 5;

void SaveHire(int hireKey, int64_t seconds)
{
    UserData::Instance().userTimeData.SetADHistory(hireKey);
    UserData::Instance().SetADSHireTime(hireKey, int(seconds));
}

void ForgetHire(int hireKey)
{
    UserData::Instance().userTimeData.RemoveADHistory(hireKey);
    UserData::Instance().RemoveADSHireTime(hireKey);
}

// A clock that was set back gives no time back.
int64_t SavedRemainTime(int hireKey)
{
    const UserData& user = UserData::Instance();
    const int64_t ticks = TimeHelper::GetUniversalTime() - user.userTimeData.GetADHistory(hireKey);
    // With 120 seconds saved, 50 elapsed leave 70 and 200 leave 0; a clock set back by 30 leaves
    // the full 120.
    const int64_t elapsed = std::max<int64_t>(ticks / TimeSpan::TicksPerSecond, 0);
    return std::max<int64_t>(user.GetADSHireTime(hireKey) - elapsed, 0);
}

} // namespace

void HireManager::InitManager()
{
    HireManager& manager = InitInstance("HireManager");
    if (const Ref<GameScene> game = GameScene::Instance()) {
        game->cloudLoadCallBack.ConnectOnce(&manager, &HireManager::DropStageHires);
    }
}

// The stage that goes takes its hires along, and nothing of them is written into the copy's record, which has hires
// of its own under the same keys.
void HireManager::DropStageHires()
{
    StopTimer();
    _hireInfoDic.clear();
}

void HireManager::InitStageInfo()
{
    for (const auto& [slot, seconds] : _hireTimeDic) {
        // Must run before _hireInfoDic is cleared, as HireKey looks up the slot's NPC there and
        // at() throws without it.
        ForgetHire(HireKey(slot));
    }
    StopTimer();
    _hireInfoDic.clear();
}

void HireManager::InitEmployInfo(FacilityEmploy& employ)
{
    const int productIndex = employ.stageData.ValueId1;
    const ProductTableData& product = GetTable<ProductTable>().GetData(productIndex);
    const bool isStocked = product.HireDisplayNpc > 0;
    const int group = isStocked ? product.HireDisplayNpc : product.HireMakerNpc;
    // A product without a hire group gets no slots, and a second facility for the same product
    // changes nothing.
    if (group <= 0 || _hireInfoDic.contains(productIndex)) {
        return;
    }
    // A group size of 3 gives 4 slots, levels 0 to 3.
    const HireInfo& info =
        _hireInfoDic[productIndex] = {.employ = employ,
                                      .npcIndex = isStocked ? product.DisplayNpc : product.MakeNpc,
                                      .hireCount = GetTable<ProductHireTable>().GroupSize(group) + 1};
    for (int level = 0; level < info.hireCount; ++level) {
        RemainHire(productIndex, info.npcIndex, level);
    }
}

void HireManager::RemainHire(int productIndex, int npcIndex, int level)
{
    if (const int64_t seconds = SavedRemainTime(HireKey(npcIndex, level)); seconds > 0) {
        HireStaff(productIndex, seconds, level);
    }
}

bool HireManager::HireStaff(int productIndex, int64_t hireTime, int level, Callback<int> onChangeTime)
{
    const Slot slot{productIndex, level};
    const auto found = _hireInfoDic.find(productIndex);
    if (found == _hireInfoDic.end() || GetHireStaffCount(productIndex) >= found->second.hireCount ||
        (hireTime > 0 && _hireTimeDic.contains(slot))) {
        return false;
    }
    HireInfo& info = found->second;
    // Nothing has been written up to here, so a facility that is not running or gives no bird
    // leaves the slots as they were.
    Staff* staff = info.employ && info.employ->IsRunning() ? info.employ->EmployNPC({}) : nullptr;
    if (!staff) {
        return false;
    }
    info.staffByLevel[level] = staff;
    // A hire for good is saved with no seconds left, so RemainHire does not bring it back.
    SaveHire(HireKey(slot), hireTime);

    // Last, as the countdown's first step runs at once and may end the hire.
    if (hireTime > 0) {
        _hireTimeDic[slot] = hireTime;
        _hireTimeActionDic[slot] = std::move(onChangeTime);
        // One routine serves all slots; a second would take off two seconds at a time.
        if (!_timeProcess.IsRunning()) {
            _timeProcess = StartRoutine(ADStaffTimeProcess());
        }
    }
    return true;
}

void HireManager::FireStaff(int productIndex, int level)
{
    if (!IsHire(productIndex, level)) {
        return;
    }
    // Extracting frees the slot even if the bird itself is gone. It needs the check above, as an
    // empty node has no mapped value.
    if (const Ref<Staff> staff = _hireInfoDic.at(productIndex).staffByLevel.extract(level).mapped()) {
        staff->FireStaff();
    }
}

int HireManager::GetHireStaffCount(int productIndex) const
{
    const auto found = _hireInfoDic.find(productIndex);
    return found != _hireInfoDic.end() ? int(found->second.staffByLevel.size()) : 0;
}

bool HireManager::IsHire(int productIndex, int level) const
{
    const auto found = _hireInfoDic.find(productIndex);
    return found != _hireInfoDic.end() && found->second.staffByLevel.contains(level);
}

int64_t HireManager::RemainTime(int productIndex, int level) const
{
    const auto found = _hireTimeDic.find({productIndex, level});
    return found != _hireTimeDic.end() ? found->second : 0;
}

int HireManager::HireKey(Slot slot) const
{
    // NPC 5 at level 2 gives 5 * 16 + 2 = 82. Levels must stay below 16, or the keys of different
    // NPCs collide.
    return HireKey(_hireInfoDic.at(slot.first).npcIndex, slot.second);
}

void HireManager::SetHireTimeActionDic(int productIndex, int level, Callback<int> onChangeTime)
{
    _hireTimeActionDic[{productIndex, level}] = std::move(onChangeTime);
}

void HireManager::RemoveHireTimeActionDic(int productIndex, int level)
{
    _hireTimeActionDic.erase({productIndex, level});
}

void HireManager::StopTimer()
{
    _timeProcess.Stop();
    _hireTimeDic.clear();
    _hireTimeActionDic.clear();
}

bool HireManager::IsEnableTimer() const
{
    return !_hireTimeDic.empty();
}

Routine HireManager::ADStaffTimeProcess()
{
    while (IsEnableTimer()) {
        // Walks over a copy, as SetRemainTime erases slots and its listeners may hire.
        for (const auto& [slot, seconds] : std::map(_hireTimeDic)) {
            SetRemainTime(slot, seconds - 1);
        }
        co_await WaitSeconds(1);
    }
}

// The listener comes last, so that at 0 it finds the slot free.
void HireManager::SetRemainTime(Slot slot, int64_t seconds)
{
    if (!_hireTimeDic.contains(slot)) {
        return;
    }
    // A copy, as the entry may be erased before the call.
    const Callback<int> listener = _hireTimeActionDic[slot];
    if (seconds > 0) {
        _hireTimeDic[slot] = seconds;
    } else {
        _hireTimeDic.erase(slot);
        _hireTimeActionDic.erase(slot);
        ForgetHire(HireKey(slot));
        FireStaff(slot.first, slot.second);
    }
    listener(int(seconds));
}

// A quit out of a pause must not save again: the time away would not count.
void HireManager::OnPause(bool pause)
{
    if (std::exchange(_isPaused, pause) == pause) {
        return;
    }
    _timeProcess.Stop();
    if (pause) {
        // Time spent on an advertisement is not taken off: the resume then keeps the countdowns as
        // they stood.
        _isADPlaying = TEMP_AD::IsPlaying();
        for (const auto& [slot, seconds] : _hireTimeDic) {
            SaveHire(HireKey(slot), seconds);
        }
        return;
    }
    if (!std::exchange(_isADPlaying, false)) {
        for (const auto& [slot, before] : std::map(_hireTimeDic)) {
            const int64_t seconds = SavedRemainTime(HireKey(slot));
            // 6 seconds left go on, 5 or fewer end the hire here.
            SetRemainTime(slot, seconds > LastSeconds ? seconds : 0);
        }
    }
    _timeProcess.Stop(); // A listener may have hired.
    _timeProcess = StartRoutine(ADStaffTimeProcess());
}

} // namespace fizz
