#include "Game/Core/TimeHelper.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

// Cloud copies made by other devices' clocks, loaded through the load screen.
struct CloudCopyTest : test::PlayTest {
    static UserTimeData& time() { return user().userTimeData; }

    // Puts the copy in this device's cloud, as the cloud's own send does, and loads it through the load screen.
    void Load(const Json& copy)
    {
        std::optional<bool> isSent;
        SaveLoadManager::Get().Send_SaveData(copy.ToString(), [&](const SaveLoadManager::Result_SaveLoadData& sent) {
            isSent = sent.result == Result::Success;
        });
        ASSERT_TRUE(StepUntil([&] { return isSent.has_value(); }));
        ASSERT_TRUE(*isSent);
        LoadFromCloud();
    }

    static Json Stamped(Json copy, const char* record, const char* field, Json value)
    {
        Json members = copy[record];
        members.Set(field, std::move(value));
        copy.Set(record, std::move(members));
        return copy;
    }
};

// A game killed at any moment of the first 30 s after a load from a clock a month or a day ahead starts again with what
// it played: its next day and week no later than they begin here.
TEST_F(CloudCopyTest, AGameKilledJustAfterALoadFromAClockAheadGoesOnWithWhatItPlayed)
{
    Start();
    SignIn();
    for (const int daysAhead : {30, 1}) {
        for (const int killedAfter : {0, 5, 10, 20, 29}) {
            SCOPED_TRACE(fmt::format("{} days ahead, killed {} s after", daysAhead, killedAfter));
            Json copy = Json::Parse(user().GetAllUserData());
            copy = Stamped(copy, "userTimeData", "dayReferenceTime",
                           time().DayReferenceDateTime().AddDays(daysAhead).Ticks());
            copy = Stamped(copy, "userTimeData", "weeklyReferenceTime",
                           time().WeeklyReferenceDateTime().AddDays(daysAhead).Ticks());
            Load(copy);
            const int64_t dayStart = time().dayReferenceTime;
            const int64_t weekStart = time().weeklyReferenceTime;
            EXPECT_LE(time().DayReferenceDateTime(), UserTimeData::NextDayStart());
            EXPECT_LE(time().WeeklyReferenceDateTime(), UserTimeData::NextWeekStart());

            Run(fmt::format("wait {}", killedAfter));
            Kill();
            Start();
            EXPECT_EQ(time().dayReferenceTime, dayStart);
            EXPECT_EQ(time().weeklyReferenceTime, weekStart);
        }
    }
}

} // namespace
} // namespace fizz
