/*
 * Runs an endless coroutine that raises a stored count and reports it once a minute, and stores
 * the play time of each report so that the next run can resume.
 */
#include "Game/Service/KenroSdk/KenroTimeSpentLogger.h"

#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/Event.h"

namespace fizz::KenroTimeSpentLogger {
namespace {

constexpr float Minute = 60;
constexpr KenroStored<int> MinutesPassed{"kenroSdk.minutes_passed"};
constexpr KenroStored<float> LastTimeSpent{"kenroSdk.last_time_spent"};

void LogTimeSpent()
{
    MinutesPassed.Set(MinutesPassed.Get() + 1);
    KenroSdk::Event::LogTimeSpent(MinutesPassed.Get());
    LastTimeSpent.Set(float(KenroSdk::Context::Get().PlayTime));
}

Routine StartTimeSpentLog()
{
    // With the last report at 600 s and a play time of 625 s, the first wait is 600 + 60 - 625 =
    // 35 s.
    co_await WaitSeconds(float(LastTimeSpent.Get() + Minute - KenroSdk::Context::Get().PlayTime));
    while (true) {
        LogTimeSpent();
        co_await WaitSeconds(Minute);
    }
}

} // namespace

void Initialize()
{
    KenroSdk::StartCoroutineByInstance(StartTimeSpentLog());
}

} // namespace fizz::KenroTimeSpentLogger
