/*
 * Drives the popup list with the back key, taps and direct calls, and checks which popups are
 * open, in what order, and which of them lies on top. The list order and the order of the nodes on
 * screen are checked separately, as the back key follows what the player sees. Each test begins
 * with a started game and a cleared screen. The quit popup is one lasting object that is shown
 * again and again, while normal popups are made when needed and gone after closing.
 */
#include "Engine/Base/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Popup/PopupNormal.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PopupTest : test::PlayTest {
    PopupTest()
    {
        // Popups that the start of the game brings up would stand in the lists the tests compare,
        // so they are cleared away first.
        Start();
        ClearScreen();
    }

    static PopupManager& popups() { return *PopupManager::Instance(); }

    // With isFront the message opens over whatever is open; without it, it waits until the popups
    // before it have closed.
    static void Message(int textId, bool isFront)
    {
        popups().ShowNormalPopup(Text::NoticeTitle, {}, textId, 0, Text::ReviewButton, {}, 0, {}, isFront);
    }

    // The waits on both sides let a popup finish opening or closing, so that the press meets a
    // settled screen. Tests about a popup caught halfway step the engine themselves instead.
    void Press(std::string_view line)
    {
        Run("wait 0.3");
        Run(line);
        Run("wait 0.4");
    }

    void ClearScreen()
    {
        Run("wait 0.3");
        popups().CloseAllPopup();
        Run("wait 0.3");
    }
};

TEST_F(PopupTest, TheBackKeyOffersToQuitOrClosesTheTopPopup)
{
    Press("back");
    Message(Text::ReviewRequest, true);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose", "PopupNormal"));
    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));

    // While the small loading popup is up, the back key must do nothing, so the quit popup is
    // still there afterwards.
    game().ShowSmallLoadingPopup();
    Press("back");
    game().KillSmallLoadingPopup();
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));

    user().AddGoods(GoodsType::Dia, 77);
    // The sum is read back instead of expecting 77, as the player may have had gems before. After
    // the second Start it must be the same, which shows that leaving keeps what was earned.
    const BigInt gems = user().GetGoods(GoodsType::Dia);
    Run("tap Quit/Panel/Body/Exit");
    EXPECT_TRUE(driver().engine().IsQuitRequested());
    Start();
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems);
}

TEST_F(PopupTest, NormalPopupsAndCameraVisitsWaitTheirTurn)
{
    bool hasVisited = false;
    popups().ShowClosePopup();
    // The second request isn't dropped: once the back key has closed the first showing, the same
    // popup opens again. The message gets its turn after that.
    popups().ShowClosePopup();
    Message(Text::ReviewRequest, false);
    // Visits left from the start are dropped, so that the one added next waits for nothing but the
    // popups.
    CameraManager::Instance()->KillCameraEvent();
    CameraManager::Instance()->AddCameraEvent({}, [&] { hasVisited = true; });

    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));
    EXPECT_TRUE(Shows("Leaving?"));
    Press("tap 20 1300");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal"));
    EXPECT_FALSE(hasVisited);
    Press("tap Normal/Panel/Body/Buttons/Left");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_TRUE(hasVisited);
    // A closed normal popup leaves no node behind.
    EXPECT_FALSE(popups().node().Find("Normal"));
}

// Shown again while it is open, a popup keeps its place on the list, and is raised: the back key closes it, as it is
// what the player sees on top.
TEST_F(PopupTest, APopupShownAgainKeepsItsPlace)
{
    PopupBase& quit = *popups().popupClose;
    popups().ShowClosePopup();
    Message(Text::ReviewRequest, true);
    popups().AddPopup(quit, [&] { quit.ShowPopup(); }, true);
    Run("wait 0.4");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose", "PopupNormal"));
    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal"));
}

// A popup is listed and raised after its show step, so that what the step opens at once lies below it and the back key
// closes the popup that opened it first.
TEST_F(PopupTest, APopupIsListedAndRaisedAfterItsShowStep)
{
    PopupBase& quit = *popups().popupClose;
    const auto showWithNotice = [&] {
        quit.ShowPopup();
        // The message is opened from inside the show step, before the quit popup is on the list,
        // and so it comes first there.
        Message(Text::ReviewRequest, true);
    };
    popups().AddPopup(quit, showWithNotice, true);
    Run("wait 0.4");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal", "PopupClose"));
    // The last child of the layer lies on top of the others.
    EXPECT_EQ(UIManager::Instance()->frontPopupTransform->Children().back(), &quit.node());
    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal"));
}

// Only the small loading popup, the tutorial and an advertisement keep the back key from the popups.
TEST_F(PopupTest, TheBackKeyStillWorksUnderTheLoadingScreenAndACutscene)
{
    game().ShowFullLoading(0.5f, false);
    ASSERT_TRUE(game().IsActiveFullLoading());
    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));
    Press("back");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    game().KillFullLoading();
    // The loading screen gets time to go, so that the next part has the cutscene alone as its
    // cover.
    Run("wait 1.5");

    // A child under the cutscene's node is enough for the screen to count as covered.
    Node& story = UIManager::Instance()->cutsceneTransform->AddChild("Story");
    ASSERT_TRUE(UIManager::Instance()->IsCovered());
    Press("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));
    story.Destroy();
}

// Asked under a cover, the quit popup lies above it; once it has gone, the popup is above what was open when it was
// asked, on the front layer too, and under what has opened since. The back key takes them from the top down.
TEST_F(PopupTest, TheQuitPopupStaysAboveWhatWasOpenWhenItWasAsked)
{
    for (const bool isEarlierFront : {true, false}) {
        game().ShowFullLoading(0.5f, false);
        Message(Text::ReviewRequest, isEarlierFront);
        Press("back");
        Message(Text::NoticeTitle, true);
        Run("wait 0.4");
        game().KillFullLoading();
        Run("wait 1.5");

        ASSERT_THAT(OpenPopups(), ElementsAre("PopupNormal", "PopupClose", "PopupNormal")) << isEarlierFront;
        // This is the live list, not a copy, so its entries are used only before the next press
        // changes it.
        const std::vector<Ref<PopupBase>>& open = popups().CurrentPopups();
        EXPECT_TRUE(open[1]->node().ComesAfter(open[0]->node())) << isEarlierFront;
        EXPECT_TRUE(open[2]->node().ComesAfter(open[1]->node())) << isEarlierFront;
        Press("back");
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal", "PopupClose")) << isEarlierFront;
        // A tap that can't reach its button throws, so this also shows that nothing lies over the
        // quit popup any more.
        EXPECT_NO_THROW(Press("tap Quit/Panel/Close")) << isEarlierFront;
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal")) << isEarlierFront;
        ClearScreen();
        // After closing, the quit popup's node is back under the manager, whichever layer it was
        // shown on.
        EXPECT_EQ(popups().popupClose->node().Parent(), &popups().node()) << isEarlierFront;
    }
}

// The maintenance notice is a literal text under the template's heading, and has no picture.
TEST_F(PopupTest, TheMaintenanceNoticeIsItsTextAlone)
{
    popups().ShowMaintenancePopup("Back at noon.", Language::_String_En, Text::QuitButton, {});
    Run("wait 0.4");
    EXPECT_TRUE(Shows("Back at noon."));
    EXPECT_TRUE(Shows("Notice"));
    EXPECT_FALSE(UIManager::Instance()->node().Find("Normal")->Find("Picture")->IsActive());
}

TEST_F(PopupTest, ShowingAClosingPopupKeepsItOpen)
{
    Press("back");
    PopupBase& popup = *popups().popupClose;
    popup.OnClickClose();
    // Three steps leave the popup in the middle of closing. Showing it then must win over the
    // closing, or it would vanish from under the player.
    driver().Step(3);
    popup.ShowPopup();
    Run("wait 0.5");
    EXPECT_TRUE(Shows("Leaving?"));
    Press("tap Quit/Panel/Close");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupTest, NoOrderOfEventsLeavesAPopupUnseenOrUnclosable)
{
    const auto closesItself = [](PopupNormal& popup) {
        popup.ShowNormalPopup(Language::None, 0, {}, 0, 0, 0, {}, 0, {});
    };
    PopupBase& held = *popups().popupClose;
    // The fixed seed gives the same run each time, so a failure can be repeated.
    Random random(5);
    const std::vector<std::function<void()>> events{
        [&] { popups().AddPopup(held, [&] { held.ShowPopup(); }, random.Range(0, 2)); },
        [&] { Message(Text::ReviewRequest, random.Range(0, 2)); },
        [&] { popups().AddPopup<PopupNormal>(KEY_UI_Popup_Normal, closesItself, random.Range(0, 2)); },
        [&] { held.OnClickClose(); },
        [&] { held.ClosePopup(); },
        [&] { popups().CloseAllPopup(); },
        [&] { Input::Get().PressKey(KeyCode::Back); },
    };
    // Counts the running popups in the whole tree. If it differs from the length of the list, a
    // popup is either shown but not listed, where the back key can't find it, or listed but not
    // shown.
    const auto shownCount = [] {
        return size_t(
            std::ranges::count_if(UIManager::Instance()->node().GetAllInChildren<PopupBase>(), &PopupBase::IsRunning));
    };

    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 12; ++i) {
            // Range leaves out its upper bound, so the index stays within the list, and a step
            // count of 0 puts two events into the same frame.
            events[size_t(random.Range(0, int(events.size())))]();
            driver().Step(random.Range(0, 9));
            ASSERT_TRUE(std::ranges::all_of(popups().CurrentPopups(), [](auto& popup) { return popup->IsRunning(); }));
            ASSERT_EQ(shownCount(), popups().CurrentPopups().size());
        }
        Run("wait 0.4");
        // A round makes at most 12 requests, so 15 presses of the back key are enough to close
        // everything. Needing more means that a popup can't be closed.
        for (int presses = 0; popups().IsPopup(); ++presses) {
            ASSERT_LT(presses, 15);
            Press("back");
        }
    }
    EXPECT_FALSE(UIManager::Instance()->node().Find("Normal"));
}

TEST_F(PopupTest, TheUpdatePopupOnlyRunsItsAction)
{
    int presses = 0;
    popups().ShowUpdatePopup(
        Text::NoticeTitle, Text::LoadError, 0, Text::ReviewButton, [&] { ++presses; }, Language::_String_En);
    Press("back");
    Press("tap 20 1300");
    // Even closing all popups must leave this one standing, as the back key and the tap beside it
    // did. Its button runs the action and doesn't close it either.
    ClearScreen();
    Press("tap Normal/Panel/Body/Buttons/Left");
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal"));
}

TEST_F(PopupTest, AFourthToastReplacesTheOldest)
{
    for (const char* number : {"1", "2", "3", "{0}"}) {
        // Braces that name no argument stay as they are, and an argument that looks like a
        // placeholder isn't filled in again.
        UIManager::Instance()->ShowToastMessage("{oops} toast {0}", number);
        Run("wait 0.5");
    }
    EXPECT_FALSE(Shows("toast 1"));
    EXPECT_TRUE(Shows("toast 3"));
    // The third toast is now about 2.2 seconds old and gone, the fourth about 1.7 and still shown.
    Run("wait 1.2");
    EXPECT_FALSE(Shows("toast 3"));
    EXPECT_TRUE(Shows("{oops} toast {0}"));
}

} // namespace
} // namespace fizz
