/*
 * Checks when changes to the record reach the disk, on the engine's stepped clock. Tests make a
 * change or request a save, let time pass and ask the store whether anything is still unflushed.
 * The manager component must be spawned for requests and timed flushes to work, whereas a setting
 * is flushed without it.
 */
#include "Game/UserData/GameManager.h"
#include "Game/UserData/UserDataManager.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

class SavingTest : public test::RecordTest {
protected:
    void Earn() { user.AddGoods(GoodsType::Money, 1); }

    // Expects an unflushed change, as a clean store gives about 0. Past 60 seconds the check
    // fails, but the time is still returned.
    double SecondsUntilFlush()
    {
        const double start = engine.clock().RealTime();
        EXPECT_TRUE(StepUntil([this] { return !store.HasUnflushedChanges(); }, 60));
        return engine.clock().RealTime() - start;
    }
};

TEST_F(SavingTest, ABurstOfRequestsFlushesThreeSecondsAfterTheLast)
{
    // Even a forced request flushes nothing while no manager is there.
    UserDataManager::RequestSave(SavePriority::Force);
    EXPECT_TRUE(store.HasUnflushedChanges());

    Spawn<UserDataManager>();
    UserDataManager::RequestSave();
    StepFor(2.5f);
    UserDataManager::RequestSave();
    // The second request starts the wait again, so the flush comes about 5.5 seconds after the
    // first.
    EXPECT_NEAR(SecondsUntilFlush(), 3, 0.1);
}

TEST_F(SavingTest, WithoutRequestsItFlushesThirtySecondsAfterTheLastFlush)
{
    Spawn<UserDataManager>();
    EXPECT_NEAR(SecondsUntilFlush(), 35.5, 0.6);

    StepFor(10);
    Earn();
    UserDataManager::RequestSave(SavePriority::Force);
    EXPECT_FALSE(store.HasUnflushedChanges());
    Earn();
    // Counted from the forced flush. Had that not restarted the wait, only about 20 seconds would
    // be left after the 10 that passed.
    EXPECT_NEAR(SecondsUntilFlush(), 30.5, 0.6);
}

TEST_F(SavingTest, WhatALaterPauseHandlerWritesIsFlushedEvenAfterAFlushInTheSameStep)
{
    struct Leaver : Component {
        void OnApplicationPause(bool) override { UserData::Instance().userTimeData.SetRecentAccessTime(); }
    };
    Spawn<UserDataManager>();
    // Spawned after the manager, so that its handler writes when the manager's has already run.
    Spawn<Leaver>();
    StepFor(1);
    UserDataManager::RequestSave(SavePriority::Force);
    engine.Pause();
    EXPECT_EQ(user.userTimeData.RecentAccessDateTime(), DateTime(2024, 5, 15, 12, 0, 1));
    EXPECT_FALSE(store.HasUnflushedChanges());
}

TEST_F(SavingTest, ASettingGoesToTheDiskAtOnce)
{
    user.userSettingData.SetSoundOn(false, true);
    EXPECT_FALSE(store.HasUnflushedChanges());
    EXPECT_THAT(store.GetString("UserSetting"), testing::StartsWith(R"({"isSFXOn":"false","isBGMOn":"true")"));
}

TEST_F(SavingTest, ABatchHoldsWritesBackUntilItEndsOrHalfASecondHasPassed)
{
    Spawn<GameManager>();
    {
        const GameManager::BatchScope batch;
        GameManager::SavePlayerPrefs("key", "first");
        GameManager::SavePlayerPrefs("key", "last");
        // Reading goes to the store and does not see values that the batch still holds.
        EXPECT_EQ(GameManager::LoadPlayerPrefs("key"), "");
    }
    EXPECT_EQ(GameManager::LoadPlayerPrefs("key"), "last");
    StepFor(1);

    // This batch is never ended by hand. It still holds at 0.4 seconds and is written by 0.6,
    // after which saves go through directly again.
    GameManager::StartBatchSave();
    GameManager::SavePlayerPrefs("key", "forgotten");
    StepFor(0.4f);
    EXPECT_EQ(GameManager::LoadPlayerPrefs("key"), "last");
    StepFor(0.2f);
    EXPECT_EQ(GameManager::LoadPlayerPrefs("key"), "forgotten");
    GameManager::SavePlayerPrefs("key", "direct");
    EXPECT_EQ(GameManager::LoadPlayerPrefs("key"), "direct");
}

} // namespace
} // namespace fizz
