/*
 * Reads from the command when play should end, as a condition, and lets the bot play until it
 * holds. The end is a length of time, a stage or the end of the game.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Driver.h"
#include "Game/Core/GameScene.h"
#include "Game/Table/StageTables.h"
#include "Game/UserData/UserData.h"

#include <cmath>

// Letting the bot play.
namespace fizz::drive {
namespace {

constexpr double LongestBoot = 60;

const UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

std::function<bool()> ReadEnd(Driver& driver, Arguments& arguments)
{
    if (arguments.StartsWithNumber()) {
        const Clock& clock = driver.engine().clock();
        // Rounded, since the division can land just beside a whole number of steps.
        const int64_t lastStep = clock.Step() + std::llround(arguments.Seconds() / StepSeconds);
        return [&clock, lastStep] { return clock.Step() >= lastStep; };
    }
    if (arguments.Word() != "until") {
        throw CommandError("it takes SECONDS, until STAGE or until end");
    }
    if (!arguments.StartsWithNumber()) {
        if (arguments.Word() != "end") {
            throw CommandError("it plays until a stage's id, or until end");
        }
        return [] { return Record().isGetReward && GameScene::Instance()->IsCompleteAllStage(); };
    }
    const int stage = arguments.Integer();
    // Stage ids can be checked only once the tables are loaded. If that takes longer than the
    // limit, play begins without the check.
    const bool hasTables = driver.StepUntil([] { return GameScene::Instance()->IsLoadComplete(); }, LongestBoot);
    if (hasTables && !GetTable<StageTypeTable>().Contains(stage)) {
        throw CommandError(fmt::format("there is no stage {}", stage));
    }
    // A later stage counts as well, so a game already past that stage ends at once when its stage
    // is running.
    return [stage] { return Record().stageIndex >= stage && Bot::IsStageRunning(); };
}

void Play(Driver& driver, Arguments& arguments)
{
    const std::function<bool()> isOver = ReadEnd(driver, arguments);
    arguments.End();
    driver.bot().Play(isOver);
}

} // namespace

void AddPlayCommands(Commands& commands)
{
    commands.byName["play"] = Play;
}

} // namespace fizz::drive
