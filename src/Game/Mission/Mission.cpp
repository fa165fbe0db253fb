/*
 * Runs the common life of a mission: progress, then a reward within reach, then a claim that pays
 * and completes it. The state is derived from the count and the claimed flag in the shared record,
 * so a mission made from a saved record resumes where it stood. Derived classes reuse the payment
 * and completion steps and replace the counting.
 */
#include "Game/Mission/Mission.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/UserData/UserData.h"

namespace fizz {

// The count is read before the record is moved from, because _count is declared ahead of _record
// and members are initialized in that order.
Mission::Mission(MissionTableData row, std::shared_ptr<MissionSaveData> record)
    : _rows{std::move(row)}, _count(record->count), _record(std::move(record))
{
    RecomputeState();
}

float Mission::Progress() const
{
    return IsTargetReached() ? 1 : float(_count) / float(std::max<int64_t>(GetTargetCount(), 1));
}

bool Mission::IsMissionComplete(int index) const
{
    return _record->IsMissionComplete(index);
}

RewardButtonState Mission::GetRewardState(int index) const
{
    if (index == _index && _state == MissionState::Reward) {
        return RewardButtonState::Reward;
    }
    return IsMissionComplete(index) ? RewardButtonState::Complete : RewardButtonState::Progress;
}

int64_t Mission::AddCount(int add)
{
    // Anything beyond the target is dropped: 8 of 10 plus 5 gives 10.
    _count = std::min(_count + add, GetTargetCount());
    if (IsTargetReached()) {
        _state = MissionState::Reward;
        onGetReward(_index);
    }
    onChangeCount(_count);
    return _count;
}

void Mission::GetReward(const Node& origin, int index)
{
    Pay(origin, index);
    Complete();
}

void Mission::RecomputeState()
{
    if (!IsTargetReached()) {
        _state = MissionState::Progress;
    } else {
        _state = IsMissionComplete(_index) ? MissionState::Complete : MissionState::Reward;
    }
}

void Mission::Pay(const Node& origin, int index)
{
    // An index outside the rows throws here, before anything is flagged or paid.
    const MissionTableData& row = _rows.at(size_t(index));
    _record->SafeCompleteMission(index);
    UserData::Instance().AddItems(row.RewardType, row.RewardValue.ToInt());

    // Stars and daily points go to a gauge, as one icon.
    const GoodsType goods = GameConfig::GetGoodsType(row.RewardType);
    const bool isPoints = goods == GoodsType::StarRating || goods == GoodsType::DailyCount;
    // The items are already added by now, so without an effect manager only the flying icons are
    // missing.
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->EarnGoodsEffect(goods, isPoints ? 1 : row.RewardValue, origin);
    }
}

void Mission::Complete()
{
    // Set before the signal, so that listeners already see the mission as complete.
    _state = MissionState::Complete;
    onCompleteMission();
}

} // namespace fizz
