/*
 * Plays the real game through the test driver and checks the HUD. Each test calls Start, then
 * mixes driver commands such as taps and waits with direct calls on the UIManager singleton, and
 * reads the outcome from widgets or from the user's record. Where fixed numbers are needed, table
 * rows are replaced after Start.
 */
#include "Engine/Widgets/Image.h"
#include "Game/Character/Player.h"
#include "Game/Table/AllTables.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/HUDPackageButton.h"
#include "Game/UI/Hud/NoticeBubble.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public test::PlayTest {
protected:
    static UIManager& hud() { return *UIManager::Instance(); }
    static Box BoxOf(const Node& node) { return node.Get<Rect>()->ScreenBox(); }
};

TEST_F(HudTest, AButtonIsLockedUntilItsMissionAndThenStaysOpen)
{
    Start(Tutorial::Lessons);
    Run("wait 0.5");
    Tap("GotIt");
    EXPECT_FALSE(hud().dailyMissionButton->node().IsActive());
    EXPECT_FALSE(hud().gemShopButton->node().IsActive());
    Tap("Bar/Vip");
    EXPECT_TRUE(Shows("Not open yet"));
    Tap("Bar/Costumes");
    EXPECT_TRUE(Shows("Costumes open"));
    EXPECT_THAT(OpenPopups(), IsEmpty());

    // The threshold comes from the last state row of the costume button, so the test follows the
    // table. One mission below it is still Locked, and a later call with mission 1 reports
    // Unchanged, so an opened button does not lock again.
    const int mission = GetTable<ShowButtonTable>().GetButtonState(int(ButtonType::Costume)).back().MissionIndex;
    EXPECT_EQ(hud().costumesButton->ChangeButtonStateByMission(mission - 1), ShowButtonState::Locked);
    EXPECT_EQ(hud().costumesButton->ChangeButtonStateByMission(mission), ShowButtonState::Shown);
    EXPECT_EQ(hud().costumesButton->ChangeButtonStateByMission(1), HUDButton::Unchanged);

    // The restart shows that the opened state was saved: the tap that gave only a message before
    // now opens the popup.
    Start(Tutorial::Lessons);
    Run("wait 0.5");
    Tap("GotIt");
    Tap("Bar/Costumes");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupCostume"));
}

TEST_F(HudTest, AThemesPackageShowsOnlyInItsThemeButItsStateIsStored)
{
    Start();
    test::SetRows<ShopTable>(
        {{.Index = int(ButtonType::RemoveAD_Thema_1)}, {.Index = int(ButtonType::RemoveAD_Thema_2)}});
    for (const Ref<HUDPackageButton>& button : hud().packageButtonList) {
        button->SetShowButtonState(ShowButtonState::Shown, HUDButton::Highlight);
        EXPECT_EQ(button->node().IsActive(), button->type == ButtonType::RemoveAD_Thema_1);
        EXPECT_EQ(user().GetButtonShowState(button->type), ShowButtonState::Shown);
    }
}

TEST_F(HudTest, TheEdgeColumnsKeepClearOfTheBottomBarWithEverythingShown)
{
    Start();
    for (const Node* column : {hud().stageListButton->node().Parent(), hud().mailBoxButton->node().Parent()}) {
        for (Node* child : column->Children()) {
            child->SetActive(true);
        }
        Run("wait 0.1");
        // Screen y grows downward, so the column's lower edge must be a smaller number than the
        // button's upper edge.
        EXPECT_LT(BoxOf(*column).max.y, BoxOf(hud().vipButton->node()).min.y);
    }
}

TEST_F(HudTest, TheBoostWarningLastsUntilTheLastBoostEnds)
{
    Start();
    ADBuffGroupButton& button = *hud().adBuffGroupButton;
    // An end without a start must not push the count to -1. If it did, two starts would give 1,
    // the next end 0, and the icon would go out one boost too early.
    button.EndTimeWarning();
    button.StartTimeWarning();
    button.StartTimeWarning();
    button.EndTimeWarning();
    EXPECT_TRUE(button.timeWarningIcon->IsActive());
    button.EndTimeWarning();
    EXPECT_FALSE(button.timeWarningIcon->IsActive());
}

TEST_F(HudTest, NoticesWaitForAFreeBubble)
{
    Start();
    const int slots = int(hud().noticeBubbles.size());
    // One notice more than there are bubbles: the Orange ones fill every slot and the Fish, added
    // last, has to wait.
    for (int issue = 0; issue <= slots; ++issue) {
        hud().AddNotice(issue, {}, Sprite::Named(issue == slots ? "Fish" : "Orange"));
    }
    const NoticeBubble& last = *hud().noticeBubbles.back();
    EXPECT_TRUE(last.noticeIcon->sprite == Sprite::Named("Orange"));
    hud().RemoveNotice(0);
    EXPECT_TRUE(last.noticeIcon->sprite == Sprite::Named("Fish"));
    hud().RemoveNotice(1);
    EXPECT_FALSE(last.node().IsActive());
}

TEST_F(HudTest, APointOfTheProgressBarPaysBothItsRewardsOnce)
{
    Start();
    test::SetRows<StageRewardTable>({{1, 101, 1, 50, int(GoodsType::Dia), 3, int(GoodsType::SkipAD), 1}});
    hud().olderHud->SetActive(true);
    StageProgressBar& bar = *hud().stageProgressBar;
    bar.InitProgressRewards({});
    // The row puts the point at 50, so a fill of 0.49 is just short of it and 0.5 reaches it.
    bar.SetGuageFill(0.49f);
    Tap("Point1");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 0);

    bar.SetGuageFill(0.5f);
    DoubleTap("Point1");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 3);
    EXPECT_EQ(user().GetGoods(GoodsType::SkipAD), 1);
    EXPECT_FALSE(bar.GetRewardAble());
}

TEST_F(HudTest, TheBirdStillWalksAfterTheMonkey)
{
    Start(Tutorial::Lessons);
    Run("monkey 300");
    Run("play 20");
    // Loops over a copy, because closing a popup can change the manager's own list.
    for (const Ref<PopupBase>& popup : std::vector(PopupManager::Instance()->CurrentPopups())) {
        popup->ClosePopup();
    }
    const Vec2 before = game().player->node().Position();
    Run("drag 375 700 300 760 0.4");
    EXPECT_NE(game().player->node().Position(), before);
}

} // namespace
} // namespace fizz
