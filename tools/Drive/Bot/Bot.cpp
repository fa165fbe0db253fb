/*
 * Runs the play: Play repeats DoNextChore until the play is over, and throws when Time has run too
 * far past _lastProgress. Game time passes only through Step, which advances the game, counts the
 * step, lets WatchStage note changes of stage and then settles _hasEnded. Once that is set, Step
 * does nothing and waits fail at once, so a chore in progress runs out quickly.
 */
#include "Drive/Bot/Bot.h"

#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/StageObject.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {
namespace {

constexpr double LongestStall = 15 * 60;
constexpr double IdleSeconds = 0.2;

} // namespace

bool Bot::IsStageRunning()
{
    const Ref<StageObject> current = StageObject::Current();
    return current && current->HasStarted() && !GameScene::Instance()->IsSwitchingStage();
}

// Call it only while IsStageRunning holds, as there may be no current stage otherwise.
StageObject& Bot::stage()
{
    return *StageObject::Current();
}

Player& Bot::player()
{
    return *GameScene::Instance()->player;
}

Vec2 Bot::Position()
{
    return player().node().Position();
}

double Bot::Time() const
{
    // Counts steps and not real time, so the limits mean the same at any running speed.
    return double(_steps) * StepSeconds;
}

void Bot::Play(std::function<bool()> isOver, std::function<void()> step)
{
    _isOver = std::move(isOver);
    _step = step ? std::move(step) : [this] { _driver.Step(); };
    _hasEnded = _isOver();
    WatchStage();
    while (!_hasEnded) {
        DoNextChore();
        if (Time() - _lastProgress > LongestStall) {
            throw CommandError(fmt::format("no purchase, upgrade or claim for 15 minutes on stage {}, with {} money; "
                                           "the bot was waiting for {}",
                                           _stageIndex, UserData::Instance().GetGoods(GoodsType::Money),
                                           DescribeWait()));
        }
    }
}

void Bot::DoNextChore()
{
    // The picture of a cleared theme stays until it is dismissed, while the next stage already runs behind it.
    if (const auto next = NextButtonPoint()) {
        TapAt(*next);
        return;
    }
    const int64_t before = _steps;
    if (IsStageRunning()) {
        for (const auto& [rank, chore] : _chores.InOrder()) {
            // The list is sorted and OpenPopup ranks first, so at the first other rank the popup
            // chores have all had their turn.
            if (TopPopup() && rank != Rank::OpenPopup) {
                break;
            }
            // A chore that has let time pass may have outlived the stage.
            if (chore->Do(*this) || _steps != before) {
                _lastChore = chore->name;
                return Step();
            }
        }
    }
    // No chore had anything to do. A popup left open is closed; failing that, time has to pass
    // here, or the loop would ask the same questions forever.
    if (!CloseTopPopup()) {
        Wait(IdleSeconds);
    }
}

std::string Bot::DescribeWait() const
{
    if (const PopupBase* popup = TopPopup()) {
        return fmt::format("{} to close", popup->node().name);
    }
    if (!IsStageRunning()) {
        return "the stage to start";
    }
    const std::vector<int>& offered = stage().PurchasableLevels();
    return fmt::format("{} (its last chore: {})",
                       offered.empty() ? "something to buy or claim"
                                       : fmt::format("the means to buy level {}", offered.front()),
                       _lastChore);
}

void Bot::Step()
{
    if (_hasEnded) {
        return;
    }
    _step();
    ++_steps;
    WatchStage();
    // Asked after WatchStage, so that a stage cleared on the very last step is still reported.
    _hasEnded = _isOver() || _driver.engine().IsQuitRequested();
}

// Reports the stage whose clear reward has just been taken.
void Bot::WatchStage()
{
    const UserStageData& record = UserData::Instance().userStageData;
    // The exchange stores the new index and gives back the old one. A stage that is already
    // cleared when first seen takes this branch, and its flag is stored below, so it is not
    // reported as cleared.
    if (std::exchange(_stageIndex, record.stageIndex) != record.stageIndex) {
        _stageStart = Time();
        NoteProgress();
    } else if (record.isGetReward && !_isStageCleared) {
        _driver.Report(Json::Object{{"cleared", _stageIndex}, {"seconds", int64_t(Time() - _stageStart)}});
        NoteProgress();
    }
    _isStageCleared = record.isGetReward;
}

void Bot::Wait(double seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Bot::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double end = Time() + seconds; !_hasEnded; Step()) {
        // The condition comes before the deadline, so a wait of 0 seconds still asks it once, and
        // one that comes true on the last step counts.
        if (condition()) {
            return true;
        }
        if (Time() >= end) {
            break;
        }
    }
    return false;
}

} // namespace fizz::drive
