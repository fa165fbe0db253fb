#include "Engine/Widgets/Image.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr int ADDrawOffer = 11001; // The draw box offered for advertisements, a few times a day.

// Cloud copies made by other devices' clocks, loaded through the load screen. A device is a data folder of its own, on
// its own clock, with a cloud of its own that a copy is put in as the cloud's own send puts it.
struct CloudCopyTest : test::PlayTest {
    static UserOtherData& other() { return user().userOtherData; }
    static UserTimeData& time() { return user().userTimeData; }
    static MissionManager& missions() { return *MissionManager::Instance(); }
    static const ShopTableData& Draws() { return GetTable<ShopTable>().GetData(ADDrawOffer); }

    // Ends the device's run on the spot and starts the game on another, whose clock is `ahead` of this one's.
    void MoveTo(const std::filesystem::path& device, seconds ahead)
    {
        Kill();
        options.dataFolder = device;
        options.calendarStart = *options.calendarStart + ahead;
        Start();
        CollectTheAbsence();
    }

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

    // The seconds that the open offer of the offline earnings counts, as its gauge shows them.
    std::optional<double> CountedAbsence()
    {
        for (const Ref<PopupBase>& open : PopupManager::Instance()->CurrentPopups()) {
            if (const auto* popup = dynamic_cast<const PopupOfflineReward*>(open.Get())) {
                return popup->timeGuage->fillAmount * double(GetOfflineTimeCap());
            }
        }
        return std::nullopt;
    }

    void CollectTheAbsence()
    {
        if (CountedAbsence()) {
            Run("wait 0.5");
            Tap("OfflineReward/Panel/Body/Buttons/Collect");
        }
    }

    static Json Stamped(Json copy, const char* record, const char* field, Json value)
    {
        Json members = copy[record];
        members.Set(field, std::move(value));
        copy.Set(record, std::move(members));
        return copy;
    }

    // The day's spins, draws and a weekly mission, all used.
    void SpendTheDay()
    {
        for (int spin = 0; spin < 1 + UserOtherData::GetDailyADRouletteCount(); ++spin) {
            other().OnUseDailyRoulette();
        }
        user().userShopData.AddPurchaseHistory(Draws(), Draws().LimitedCount);
        MissionManager::CountMission(MissionCategoryType::PRODUCT_SELL, 0, 1000);
        Run("open PopupPeriodicMissionList");
        Run("wait 0.5");
        Run("tap Mission/Claim");
        Run("tap Daily/Row/Claim");
        Run("back");
        Run("wait 0.5");
    }
};

// A copy that goes to a device whose clock is an hour or a day behind and back, three times, begins no day or week at
// home: the spins, the draws and the week's missions stay used, the next day and week stay where home had them, and
// the time away that is paid is no more than the trip took, whatever the other clock said.
TEST_F(CloudCopyTest, ATripThroughADeviceBehindBeginsNoDayOrWeekAndPaysOnlyTheTripsTime)
{
    for (const seconds behind : {seconds(hours(1)), seconds(hours(24))}) {
        SCOPED_TRACE(behind.count());
        const std::filesystem::path home = test::Folder() / fmt::format("home-{}", behind.count());
        const std::filesystem::path away = test::Folder() / fmt::format("away-{}", behind.count());
        options.dataFolder = home;
        Start();
        Run("stage 102");
        SignIn();
        SpendTheDay();
        const int64_t dayStart = time().dayReferenceTime;
        const int64_t weekStart = time().weeklyReferenceTime;
        const int64_t weeklyCount = missions().WeeklyProgressMission()->Count();
        ASSERT_GT(weeklyCount, 0);

        for (int trip = 1; trip <= 3; ++trip) {
            SCOPED_TRACE(trip);
            SaveToCloud();
            const int64_t left = TimeHelper::GetUniversalTime();
            Json copy = CloudCopy();

            MoveTo(away, -behind);
            if (trip == 1) {
                SignIn();
            }
            Load(copy);
            Run("wait 400"); // Played there.
            SaveToCloud();
            copy = CloudCopy();

            MoveTo(home, behind + seconds(20));
            Load(copy);
            const double sinceItLeft = double(TimeHelper::GetUniversalTime() - left) / double(TimeSpan::TicksPerSecond);
            EXPECT_LE(CountedAbsence().value_or(0), sinceItLeft + 5);
            CollectTheAbsence();

            EXPECT_EQ(time().dayReferenceTime, dayStart);
            EXPECT_EQ(time().weeklyReferenceTime, weekStart);
            other().RefreshDailyRouletteStatus();
            EXPECT_EQ(other().usedFreeRouletteCount, 1);
            EXPECT_EQ(other().usedADRouletteCount, UserOtherData::GetDailyADRouletteCount());
            EXPECT_TRUE(user().userShopData.IsDailyPurchased(Draws().Index, Draws().LimitedCount));
            EXPECT_EQ(missions().WeeklyProgressMission()->Count(), weeklyCount);
        }
        Kill();
    }
}

// What this device reached is the same player's only: a copy of another account's cloud, with the same moments lowered
// by a day, begins the day here and is paid its absence, where the account that this device sent to keeps them.
TEST_F(CloudCopyTest, ACopyOfAnotherAccountKeepsNothingThatThisDeviceReached)
{
    Start();
    SignIn();
    SpendTheDay();
    SaveToCloud();
    Json lowered = CloudCopy();
    const int64_t dayEarlier = DateTime(TimeHelper::GetUniversalTime()).AddDays(-1).Ticks();
    const int64_t localDayEarlier = TimeHelper::GetCurrentDateTime().AddDays(-1).Ticks();
    lowered = Stamped(lowered, "userTimeData", "recentAccessTime", dayEarlier);
    lowered = Stamped(lowered, "userTimeData", "dayReferenceTime", time().DayReferenceDateTime().AddDays(-1).Ticks());
    lowered = Stamped(lowered, "userOtherData", "_lastDailyRouletteTime", dayEarlier);
    lowered = Stamped(lowered, "userOtherData", "_rouletteDayTime", localDayEarlier);

    for (const bool isSameAccount : {true, false}) {
        SCOPED_TRACE(isSameAccount ? "the account sent to" : "another account");
        if (!isSameAccount) {
            Run("open PopupMenu");
            Run("wait 0.5");
            Tap("Account");
            Tap("SignOut");
            Run("back");
            Run("wait 0.5");
            Run("back");
            Run("wait 0.5");
        }
        Load(lowered);
        EXPECT_EQ(CountedAbsence().has_value(), !isSameAccount);
        CollectTheAbsence();
        other().RefreshDailyRouletteStatus();
        EXPECT_EQ(other().usedFreeRouletteCount, isSameAccount ? 1 : 0);
        EXPECT_EQ(user().userShopData.IsDailyPurchased(Draws().Index, Draws().LimitedCount), isSameAccount);
    }
}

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

TEST_F(CloudCopyTest, AGameKilledAfterALoadGetsNothingBackFromTheRecordThatTheCopyReplaced)
{
    // The copy is taken before the player has tickets or items, and a quit leaves the good copy holding them.
    Start();
    SignIn();
    SaveToCloud();
    Run("give 43001 4");
    Run("give 44003 2");
    Start();

    LoadFromCloud();
    Run("wait 2");
    Kill();
    Start();
    EXPECT_EQ(user().GetGoods(GoodsType::CommonTicket), 0);
    EXPECT_EQ(user().GetItem(44003), 0);
}

} // namespace
} // namespace fizz
