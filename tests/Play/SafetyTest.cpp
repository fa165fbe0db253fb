#include "Support/PlayTest.h"

#include <fstream>

// Short forms of the runs that guard the player's progress. `--gtest_shuffle --gtest_repeat=N` makes long ones of them,
// with another seed each time.
namespace fizz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct SafetyTest : test::PlayTest {
    SafetyTest() { options.seed += uint64_t(testing::UnitTest::GetInstance()->random_seed()); }

    void ExpectNothingNegative()
    {
        for (const GoodsType goods : EnumValues<GoodsType>()) {
            EXPECT_GE(user().GetGoods(goods), 0) << ToString(goods);
        }
        // A buff that shortens something rightly reads "-50%".
        for (const Json& widget : Run("ui")) {
            EXPECT_THAT(widget["text"].AsString(), testing::Not(testing::ContainsRegex("(^| )-[0-9]+($|[^0-9%])")));
        }
    }

    // The bot fails by itself when it cannot get through the screens.
    void ExpectTheMartStillEarns()
    {
        Run("give 41002 1000");
        int sales = 0;
        Object listener;
        BigInt last = user().GetGoods(GoodsType::Money);
        user().AddGoodsChangeCallback(GoodsType::Money, &listener,
                                      [&](const BigInt& now) { sales += now > std::exchange(last, now); });
        Run("play 150");
        EXPECT_GT(sales, 0);
    }
};

TEST_F(SafetyTest, AKillAtAnyMomentCostsAtMost35Seconds)
{
    // A counter that nothing else touches ticks off the seconds of play.
    constexpr GoodsType seconds = GoodsType::EventCount;

    Random random(options.seed);
    BigInt played = 0;
    BigInt largestLoss = 0;
    for (int kills = 0; kills <= 5; ++kills) {
        drive::Driver run(options);
        run.Run("start");
        const BigInt loss = played - user().GetGoods(seconds);
        EXPECT_LE(loss, 35);
        largestLoss = std::max(largestLoss, loss);
        for (int left = random.Range(1, 90); left > 0; --left) {
            run.Run("play 1");
            user().AddGoods(seconds, 1);
        }
        run.Step(random.Range(0, 60));
        played = user().GetGoods(seconds);
        options.calendarStart = run.engine().clock().LocalNow();
    }
    RecordProperty("largest_loss_seconds", largestLoss.ToString());
}

TEST_F(SafetyTest, ASaveThatIsCutShortOrNoiseGivesWayToItsGoodCopy)
{
    const fs::path save = options.dataFolder / "save.db";
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(save, fs::file_size(save) / 2); },
        [&] { std::ofstream(save) << std::string(9000, 'x'); },
    };
    int gems = 0;
    for (const auto& damage : damages) {
        {
            drive::Driver run(options);
            run.Run("start");
            run.Run("give 41001 7");
            run.Quit();
        }
        damage();
        drive::Driver run(options);
        run.Run("start");
        EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems += 7);
    }
}

TEST_F(SafetyTest, ASaveLostWithItsGoodCopyIsToldOnceAtTheStart)
{
    fs::create_directories(options.dataFolder);
    std::ofstream(options.dataFolder / "save.db") << std::string(9000, 'x');
    std::ofstream(options.dataFolder / "save.good.db") << std::string(9000, 'y');
    Start();
    EXPECT_THAT(OpenPopups(), testing::Contains("PopupNormal"));
    EXPECT_TRUE(Shows("a new game has begun"));
    EXPECT_TRUE(Shows("kept in " + options.dataFolder.string()));
    Start();
    EXPECT_FALSE(Shows("a new game has begun"));
}

TEST_F(SafetyTest, AClockSetBackOrFarOnLeavesNothingNegativeOrStuck)
{
    Start();
    Run("stage 102");
    Run("give 41002 20000");
    Run("play 200");
    for (const auto shift : {-365 * 24h, 3650 * 24h}) {
        Engine& engine = driver().engine();
        engine.Pause();
        engine.clock().SetCalendar(engine.clock().LocalNow() + shift);
        engine.Resume();
        Run("wait 2");
        ExpectNothingNegative();

        Start();
        ExpectNothingNegative();
        ExpectTheMartStillEarns();
    }
}

TEST_F(SafetyTest, AMonkeyBreaksNothingAndLeavesNoDeadEnd)
{
    Start();
    Run("stage 102");
    Run("give 41002 20000");
    Run("give 41001 3000");
    Run("play 120");
    Run("monkey 1000");
    ExpectNothingNegative();
    ExpectTheMartStillEarns();
}

} // namespace
} // namespace fizz
