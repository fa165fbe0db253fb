/*
 * Claims the rewards of finished missions through the HUD, and tells other chores what the current
 * missions still ask for. Both chores check for a mission in the Reward state before they tap
 * anything. IsAskedFor counts only missions in Progress, so one that waits to be claimed no longer
 * steers the bot.
 */
#include "Drive/Bot/Chores/Missions.h"

#include "Drive/Bot/Bot.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/Screens/MissionBars.h"
#include "Game/Mission/Screens/PopupPeriodicMissionList.h"
#include "Game/Mission/Screens/StageMissionProgress.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz::drive {
namespace {

bool IsReady(const MissionPtr& mission)
{
    return mission && mission->State() == MissionState::Reward;
}

// Takes the reward that the HUD's panel offers: a mission's, or the whole set's.
class ClaimMission : public Chore {
public:
    ClaimMission() : Chore("claiming a mission") {}

    bool Do(Bot& bot) override
    {
        const StageMissionProgress& panel = *UIManager::Instance()->stageMissionProgress;
        const MissionPtr& shown = panel.CurrentMission();
        // With no mission on the panel, the stage's top mission decides, and the tap below goes to
        // the button for the whole group.
        if (!IsReady(shown ? shown : MissionManager::Instance()->StageTopMission())) {
            return false;
        }
        if (bot.Tap((shown ? panel.gotoButton : panel.groupCompleteButton)->node())) {
            bot.NoteProgress();
        }
        return true;
    }
};

// Opens the daily list for a finished mission, and takes what the bars offer then too.
class ClaimDailies : public Chore {
public:
    ClaimDailies() : Chore("claiming the daily missions") {}

    bool Do(Bot& bot) override
    {
        const HUDButton& button = *UIManager::Instance()->dailyMissionButton;
        if (!button.node().IsActiveInHierarchy() || button.IsLock() ||
            std::ranges::none_of(MissionManager::Instance()->DailyMissionGroup().MissionList(), IsReady)) {
            return false;
        }
        if (const auto list = bot.OpenPopup<PopupPeriodicMissionList>(Ref<Node>(button.node()))) {
            const auto claimFrontRow = [&] {
                // The front row is looked up again on every pass, since a claim can change which
                // row is in front. A row that is not ready, or a failed tap, ends the loop.
                const MissionRow* row = list->rows.GetFrontMissionElement();
                return row && IsReady(row->CurrentMission()) && bot.Tap(row->rewardButton->node());
            };
            while (claimFrontRow()) {
                bot.NoteProgress();
            }
            for (const auto& bar : {list->dailyProgressMissionElement, list->weeklyProgressMissionElement}) {
                if (bar->IsGetReward()) {
                    bot.Tap(bar->rewardButton->node());
                }
            }
        }
        return true;
    }
};

} // namespace

bool IsAskedFor(MissionCategoryType category, int conditionValue)
{
    // The value must match exactly, and 0 is no wildcard: asking for 3 misses a mission whose
    // ConditionValue is 0. Callers that accept both ask twice.
    return std::ranges::any_of(MissionManager::Instance()->CurrentStageMissionList(), [&](const MissionPtr& mission) {
        return mission->State() == MissionState::Progress && mission->Category() == category &&
               mission->MissionData().ConditionValue == conditionValue;
    });
}

void AddMissionChores(Chores& chores)
{
    chores.Add<ClaimMission>(Rank::Claim);
    chores.Add<ClaimDailies>(Rank::Claim);
}

} // namespace fizz::drive
