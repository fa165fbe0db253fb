#pragma once

#include "Drive/Driver.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/GameScene.h"
#include "Game/UserData/Cloud/SaveLoadManager.h"
#include "Game/UserData/UserData.h"
#include "Support/SkipOpening.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fizz::test {

// A test of the whole game, on a save of its own. The calendar starts on Monday, 3 March 2025, at noon.
//
//     TEST_F(PlayTest, ...)
//     {
//         Start();
//         Run("tap Menu");
//         EXPECT_THAT(OpenPopups(), ElementsAre("PopupMenu"));
//     }
class PlayTest : public testing::Test {
protected:
    // Lessons is the game as a new player gets it. The other two skip the opening and unlock the HUD's buttons, and
    // Shown turns on the steps that the boot switches off.
    enum class Tutorial { Skipped, Lessons, Shown };

    // Makes a run that has not stepped yet. After an earlier one it is a restart: that one quits first.
    void Launch()
    {
        if (_driver) {
            CarryCalendar();
            _driver->Quit();
        }
        _driver.reset();
        _driver.emplace(options);
    }

    // Ends the run on the spot, as the driver's kill does: no pause, no quit, and nothing more is written. The next
    // Launch carries on from the moment of the kill, or from a later one that the test sets in `options`.
    void Kill()
    {
        driver().engine().store().WaitForWriter();
        CarryCalendar();
        _driver.reset();
    }

    // The running game's calendar is in that zone from now on, by its offset from universal time, as after a
    // journey or as summer time begins; and so is the next launch.
    void MoveZone(std::chrono::seconds utcOffset) { driver().engine().clock().SetUtcOffset(utcOffset); }

    // Launches, and plays up to the start of the stage.
    void Start(Tutorial tutorial = Tutorial::Skipped)
    {
        _tutorial = tutorial;
        Launch();
        driver().Step();
        user().userTutorialData.isSkipTutorial = tutorial != Tutorial::Shown;
        Run("start");
    }

    std::vector<Json> Run(std::string_view line)
    {
        std::vector<Json> reports = driver().Run(line);
        if ((line == "start" || line.starts_with("stage ")) && _tutorial != Tutorial::Lessons) {
            SkipOpening();
            driver().Run("unlock");
        }
        return reports;
    }

    // A tap, or two at once on the same spot, and then time for a popup to open or close.
    void Tap(const std::string& name)
    {
        Run("tap " + name);
        Run("wait 0.5");
    }

    void DoubleTap(const std::string& name)
    {
        Run("tap " + name);
        driver().Tap(Input::Get().PointerPosition());
        Run("wait 0.5");
    }

    // Steps that long with game time standing still, as under an advertisement; the calendar clock runs on.
    void WaitWithGameTimeStill(double seconds)
    {
        Clock& clock = driver().engine().clock();
        clock.timeScale = 0;
        Run(fmt::format("wait {}", seconds));
        clock.timeScale = 1;
    }

    // A countdown on an open screen shows what the clock says it should, `byTheClock`, now, after an absence and after
    // game time has stood still, as every wait kept as a saved moment must.
    void ExpectCountsByTheClock(const std::function<std::string()>& shows,
                                const std::function<std::string()>& byTheClock)
    {
        EXPECT_EQ(shows(), byTheClock());
        Run("away 200");
        Run("wait 0.1");
        EXPECT_EQ(shows(), byTheClock()) << "after an absence";
        WaitWithGameTimeStill(30);
        EXPECT_EQ(shows(), byTheClock()) << "with game time standing still";
    }

    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 20)
    {
        return driver().StepUntil(condition, seconds);
    }

    // The cloud, as a player reaches it: signing in from the menu, and a copy saved and loaded on their screens.
    void SignIn()
    {
        for (const char* step : {"open PopupMenu", "wait 0.5", "tap Account", "wait 0.5", "tap Google", "wait 0.5",
                                 "back", "wait 0.5", "back", "wait 0.5"}) {
            Run(step);
        }
    }

    void SaveToCloud()
    {
        Run("open PopupDataSave");
        Run("wait 0.5");
        Tap("Save");
        Run("back");
        Run("wait 0.5");
    }

    void LoadFromCloud()
    {
        Run("open PopupDataLoad");
        Run("wait 0.5");
        Tap("Load");
        Run("start");
        Run("wait 1");
    }

    // The whole record as the cloud holds it now.
    Json CloudCopy()
    {
        std::optional<Json> copy;
        SaveLoadManager::Get().Send_LoadData([&](const SaveLoadManager::Result_SaveLoadData& reply) {
            copy = Json::Parse(reply.data["items"]["gamedata"].AsString());
        });
        EXPECT_TRUE(StepUntil([&] { return copy.has_value(); }));
        return copy.value_or(Json());
    }

    // Their classes, in order of opening.
    std::vector<std::string> OpenPopups()
    {
        const Json state = driver().State();
        std::vector<std::string> names;
        for (const Json& name : state["popups"].AsArray()) {
            names.push_back(name.AsString());
        }
        return names;
    }

    // Whether a visible text holds these words, covered or not.
    bool Shows(std::string_view words)
    {
        return std::ranges::any_of(
            Run("ui"), [&](const Json& widget) { return widget["text"].AsString().find(words) != std::string::npos; });
    }

    drive::Driver& driver() { return _driver.value(); }
    static GameScene& game() { return *GameScene::Instance(); }
    static UserData& user() { return UserData::Instance(); }

    ApplicationOptions options{.dataFolder = Folder(),
                               .seed = 1,
                               .calendarStart =
                                   std::chrono::local_days(std::chrono::year(2025) / 3 / 3) + std::chrono::hours(12)};

private:
    void CarryCalendar()
    {
        options.calendarStart = driver().engine().clock().LocalNow();
        options.utcOffset = driver().engine().clock().UtcOffset();
    }

    std::optional<drive::Driver> _driver;
    Tutorial _tutorial = Tutorial::Skipped;
};

} // namespace fizz::test
