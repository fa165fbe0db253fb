#include "Drive/Driver.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace fizz::drive {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Works a canvas of its own, above all that the game shows.
class DriverTest : public testing::Test {
protected:
    DriverTest() { canvas.layer = std::numeric_limits<int>::max(); }

    Node& AddButton(const std::string& name, Vec2 position, Vec2 size = {100, 60})
    {
        Node& node = canvas.node().AddChild(name);
        auto& button = node.Add<Button>();
        button.rect().SetSize(size);
        button.rect().SetAnchoredPosition(position);
        button.onClick.Connect(&node, [this, name] { clicks.push_back(name); });
        return node;
    }

    void ExpectFailure(const char* line, const char* reason)
    {
        EXPECT_THAT([&] { driver.Run(line); }, ThrowsMessage<CommandError>(HasSubstr(reason))) << line;
    }

    Driver driver;
    Canvas& canvas = driver.engine().scene().root().AddChild("Bench").Add<Canvas>();
    std::vector<std::string> clicks;
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldTap)
{
    AddButton("AutoKnob", {0, 300});
    AddButton("Knob", {0, 0});
    AddButton("Stowed", {200, 0}).SetActive(false);
    AddButton("Under", {0, -300});
    AddButton("Lid", {0, -300}, {200, 200});

    driver.Run("tap Knob");
    driver.Run("tap 375 367 # from the top left");
    driver.Run("tap Bench/Lid");
    ExpectFailure("tap Nowhere", "no widget");
    ExpectFailure("tap Stowed", "Bench/Stowed is hidden");
    ExpectFailure("tap Bench/Under", "covered by Bench/Lid");
    EXPECT_THAT(clicks, testing::ElementsAre("Knob", "AutoKnob", "Lid"));
}

TEST_F(DriverTest, ReportsTextsAndButtons)
{
    AddButton("Knob", {0, 100}).AddChild("Caption").Add<Label>("<color=#ff0000>Far</color> too long").rect().Fill();

    const std::vector<Json> reports = driver.Run("ui");
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.end()[-2], Json::Parse(R"({"path": "Bench/Knob", "rect": [325, 537, 100, 60],
        "text": "Far too long", "button": true, "clipped": false, "missing_glyphs": false})"));
    EXPECT_EQ(reports.back()["clipped"], true);
}

TEST_F(DriverTest, TheCalendarMovesWithStepsAndAbsences)
{
    const Clock::LocalTime start = driver.engine().clock().LocalNow();
    driver.Run("wait 2");
    driver.Run("away 3600");
    EXPECT_EQ(driver.engine().clock().LocalNow() - start, 3602s);
    EXPECT_EQ(driver.Run("state").at(0)["step"], 120);
    EXPECT_FALSE(driver.engine().IsPaused());

    // A journey: the reading moves, universal time does not.
    const DateTime universal = driver.engine().clock().UtcNow();
    driver.Run("zone -5.5");
    EXPECT_EQ(driver.engine().clock().UtcNow(), universal);
    EXPECT_EQ(driver.engine().clock().LocalNow() - start, 3602s - 5h - 30min);
}

// A run that starts now is in the machine's zone, so that two runs in two zones count only the time between them; one
// that starts at a given moment is in none, and repeats anywhere.
TEST(DriverZone, IsTheMachinesForACalendarThatStartsNow)
{
    const test::TimeZone tokyo("Asia/Tokyo");
    {
        Driver driver;
        EXPECT_EQ(driver.engine().clock().UtcOffset(), 9h);
        // However long the boot takes, it is nowhere near the quarter of an hour by which zones differ.
        const auto late = driver.engine().clock().UtcNow() - DateTime(std::chrono::system_clock::now());
        EXPECT_LT(std::abs(late.TotalSeconds()), 60);
    }
    Driver driver({.calendarStart = std::chrono::local_days(std::chrono::year(2025) / 3 / 3)});
    EXPECT_EQ(driver.engine().clock().UtcOffset(), 0s);
}

TEST_F(DriverTest, SaysWhichLineFailedAndWhy)
{
    ExpectFailure("fly", "no command");
    ExpectFailure("wait", "missing");
    ExpectFailure("wait soon", "not a number");
    ExpectFailure("wait -1", "not a length of time");
    ExpectFailure("back 2", "too much");
    ExpectFailure("type hello", "no field");

    std::istringstream script("# A comment\n\nexpect errors 7\nwait 100");
    EXPECT_THAT([&] { driver.RunScript(script); },
                ThrowsMessage<CommandError>(HasSubstr("line 3 (expect errors 7): errors is 0")));
}

} // namespace
} // namespace fizz::drive
