/*
 * Plays the opening lessons and the tutorial arrows in the running game, and checks both what is
 * on screen and what the record keeps. A test picks a mode with Start, drives the game with the
 * bot or with scripted commands, and then compares. PlayUntil fills `lessons` as a side effect;
 * googletest makes a new fixture for each test, so the list starts empty.
 */
#include "Drive/Bot/Bot.h"
#include "Game/InGame/Facilitys/FacilityTutorial.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/Opening.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialTest : public test::PlayTest {
protected:
    static StageObject& stage() { return *StageObject::Current(); }
    static bool IsSpotBought() { return stage().node().GetInChildren<FacilityTutorial>()->IsPurchased(); }

    static auto ArrowCount()
    {
        return std::ranges::count_if(UIManager::Instance()->inGameUITransform->GetAllInChildren<TutorialArrow>(),
                                     &TutorialArrow::IsRunning);
    }

    // Lets the bot play, and notes the lessons that it is shown.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition)
    {
        drive::Bot& bot = driver().bot();
        // The limit is 180 seconds of the bot's own clock, counted anew for each call.
        const double end = bot.Time() + 180;
        bot.Play([&] {
            const PopupBase* popup = drive::Bot::TopPopup();
            // The name is noted before the condition is asked, so a condition on `lessons` sees a
            // popup in the same pass. One that stays on top over many passes is noted once.
            if (popup && popup->node().name.ends_with("Lesson") && !Contains(lessons, popup->node().name)) {
                lessons.push_back(popup->node().name);
            }
            return condition() || bot.Time() > end;
        });
        return condition();
    }

    std::vector<std::string> lessons;
};

TEST_F(TutorialTest, ANewPlayerIsTaughtThreeLessonsAndTheLitterPaysForTheMart)
{
    Start(Tutorial::Lessons);
    EXPECT_EQ(stage().TrashList().size(), 2u);
    ASSERT_TRUE(PlayUntil([] { return user().userStageData.customerIncome > 100; }));
    ASSERT_TRUE(PlayUntil([&] { return lessons.size() == 3; }));
    EXPECT_THAT(lessons, ElementsAre("CleanLesson", "BuildLesson", "SellLesson"));
    EXPECT_EQ(ArrowCount(), 0);
}

TEST_F(TutorialTest, ALessonStageWithoutACounterGoesOnWithAnError)
{
    // Announced before the start, because an error that was not announced fails the test as it is
    // logged.
    test::ExpectError("no counter");
    Start(Tutorial::Lessons);
    stage().unlockFacilityDic.erase({opening::Counter, FacilityType::Counter});
    ASSERT_TRUE(PlayUntil(IsSpotBought));
    Run("wait 1");
}

TEST_F(TutorialTest, ARestartTakesUpTheLessonsWhereTheyWere)
{
    Start(Tutorial::Lessons);
    Start(Tutorial::Lessons);
    EXPECT_TRUE(Shows("Welcome!"));
    ASSERT_TRUE(PlayUntil(IsSpotBought));

    // This restart comes after the purchase: the spot stays bought, the litter does not return,
    // and the next lesson shows.
    Start(Tutorial::Lessons);
    EXPECT_TRUE(IsSpotBought());
    EXPECT_TRUE(Shows("Build your mart"));
    EXPECT_THAT(stage().TrashList(), IsEmpty());
    EXPECT_EQ(user().GetGoods(GoodsType::Money), 100);
}

TEST_F(TutorialTest, WithTheSwitchOffArrowsLeadOnFromTheControls)
{
    const auto isCleared = [](TutorialStep_InGame step) {
        return user().userTutorialData.IsInGameTutorialCleared(step);
    };
    Start(Tutorial::Shown);
    ASSERT_TRUE(StepUntil([] { return PopupManager::Instance()->node().Find("Hand"); }));
    Run("wait 1");
    // A touch that does not move, made twice: about a second after the hand appears it clears
    // nothing, and some two seconds later the same touch clears the step.
    Run("drag 375 700 375 700 0.1");
    Run("wait 2");
    EXPECT_FALSE(user().userTutorialData.IsTutorialCleared(TutorialStep::Control));
    EXPECT_EQ(ArrowCount(), 0);

    Run("drag 375 700 375 700 0.1");
    Run("wait 1");
    EXPECT_TRUE(user().userTutorialData.IsTutorialCleared(TutorialStep::Control));
    EXPECT_EQ(ArrowCount(), 1);

    Run("give 41002 100");
    ASSERT_TRUE(PlayUntil([&] { return isCleared(TutorialStep_InGame::Counter_GetMoney); }));
    EXPECT_THAT(user().userTutorialData.GetClearedInGameSteps(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(ArrowCount(), 0);
}

TEST_F(TutorialTest, TheGuardsCardClearsItsStepAndStaysUntilItIsClosed)
{
    Start();
    // Start() has just set the skip flag, as it does in the modes other than Shown.
    user().userTutorialData.isSkipTutorial = false;
    TutorialManager::Get().ShowTutorial_UI(TutorialStep::Guard, {}, true);
    Run("wait 1");
    EXPECT_TRUE(user().userTutorialData.IsTutorialCleared(TutorialStep::Guard));
    Tap("Close");
    // Closing leaves the node in place but inactive, so Find still has something to return.
    EXPECT_FALSE(PopupManager::Instance()->node().Find("Tutorial")->IsActive());
}

} // namespace
} // namespace fizz
