/*
 * Lays the stage's reward points along a gauge and keeps them in step with its fill.
 * InitProgressRewards chooses the points in use, and the later calls work on that list, so it has
 * to run first. SetGuageFill tells the points whether they are reached, SetRewardConditions makes
 * them read whether they are claimed.
 */
#include "Game/UI/Progress/StageProgressBar.h"

#include "Engine/Widgets/Image.h"
#include "Game/UI/Progress/StageProgressReward.h"
#include "Game/UserData/UserData.h"

namespace fizz {

Routine StageProgressBar::WaitInitProgress(Callback<> initCallback, Callback<> rewardCallback)
{
    co_await NextFrame();
    InitProgressRewards(rewardCallback);
    initCallback();
}

void StageProgressBar::InitProgressRewards(const Callback<>& rewardCallback)
{
    const float width = progressGuage->rect().Size().x;
    const auto rows =
        GetTable<StageRewardTable>().GetStageProgressRewards(UserData::Instance().userStageData.stageIndex);
    _points.clear();
    // Points beyond the rows are hidden, and rows beyond the points are left out.
    for (size_t i = 0; i < stageProgressRewards.size(); ++i) {
        StageProgressReward& point = *stageProgressRewards[i];
        point.node().SetActive(i < rows.size());
        if (i < rows.size()) {
            // ConValue is a percentage of the width: 50 on a gauge 600 wide puts the point at x
            // 300.
            point.rect().SetAnchoredPosition(
                {width * float(rows[i].ConValue) / 100, point.rect().AnchoredPosition().y});
            point.SetRewardData(rows[i]);
            point.rewardOrder = int(i) + 1;
            point.SetRewardCondition({});
            point.rewardCallBack = rewardCallback;
            _points.emplace_back(point);
        }
    }
}

void StageProgressBar::SetGuageFill(float fillAmount, const Callback<bool>& completecb)
{
    progressGuage->fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    for (const auto& point : _points) {
        point->SetCondition(progressGuage->fillAmount);
    }
    // The flag turns true on a fill below full and is passed on at a full one, so a bar that
    // starts full reports false, unless SetOnceComplete has set it.
    if (IsStageComplete()) {
        completecb(_onceComplete);
    } else {
        _onceComplete = true;
    }
}

bool StageProgressBar::IsStageComplete() const
{
    return progressGuage->fillAmount >= 1;
}

void StageProgressBar::SetRewardConditions(const Callback<>& updatecb)
{
    for (const auto& point : _points) {
        point->SetRewardCondition(updatecb);
    }
}

void StageProgressBar::SetRewardItems()
{
    // Loops over a copy, because a claim runs callbacks, and one that rebuilt `_points` would
    // break a loop over the list itself.
    for (const auto& point : std::vector(_points)) {
        if (point->IsClaimable()) {
            point->OnClickButton();
        }
    }
}

bool StageProgressBar::GetRewardAble() const
{
    return std::ranges::any_of(_points, [](const auto& point) { return point->IsClaimable(); });
}

Rect* StageProgressBar::GetCanRewardItem() const
{
    const auto found = std::ranges::find_if(_points, [](const auto& point) { return point->CanReward(); });
    return found == _points.end() ? nullptr : &(*found)->rect();
}

} // namespace fizz
