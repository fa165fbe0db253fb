/*
 * Plays the costume features end to end through the running game: draws and their prices,
 * cool-downs, enhancing, resetting, combining, wearing and set buffs. A test gives itself items or
 * costumes, or swaps in changed table rows, then opens a popup and taps it by name or at a tile's
 * centre. Results are read from the wardrobe record, the user's goods and the text, colour or
 * state of the popup. Game time moves only through the scripted waits, so an expected countdown
 * includes the waits before it. Table rows are replaced before the popup that uses them opens.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/Player.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/Costume/PopupCombineCostume.h"
#include "Game/Costume/PopupCostume.h"
#include "Game/Costume/PopupCostumeBuffInfo.h"
#include "Game/Costume/PopupCostumeEnhancement.h"
#include "Game/Costume/PopupGachaSelect.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/GachaTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

constexpr int StrawHat = 51001;
// The item handed out by "give 45001". Each card counts as one towards the cost of enhancing a
// straw hat, the same as a spare level 1 hat.
constexpr int CommonHeadCard = 45001;

// The game is already running when a test body begins, so a further Start() inside a test is a
// restart that must keep the user's record.
struct CostumeTest : test::PlayTest {
    CostumeTest() { Start(); }

    // The first wait gives the result time to come up before the tap at a fixed screen position,
    // and the second lets it close. Without them the next named tap could meet the result instead
    // of the popup under it.
    void DismissResult()
    {
        Run("wait 3");
        Run("tap 375 1250");
        Run("wait 0.5");
    }

    // Copies of one costume are separate entries, so this counts copies and not kinds.
    static size_t Owned() { return Wardrobe::Record().costumeInventoryData.size(); }
};

TEST_F(CostumeTest, TicketsAndThenGemsPayForDrawsExactlyOnce)
{
    // Ten tickets pay for the first ten pulls and leave the 700 gems alone. The repeat finds no
    // tickets and takes 600 gems, which leaves 100.
    Run("give 41001 700");
    Run("give 43002 10");
    Run("open PopupGachaSelect");
    Run("wait 0.5");
    // The second tap of the pair must neither charge again nor add pulls, hence exactly 10
    // costumes below.
    DoubleTap("DrawTen");
    Tap("Skip");
    EXPECT_EQ(user().GetGoods(GoodsType::RareTicket), 0);
    ASSERT_EQ(Owned(), 10u);
    EXPECT_TRUE(std::ranges::any_of(Wardrobe::Record().costumeInventoryData, [](const auto& entry) {
        return Wardrobe::RowOf(entry.second.costumeIndex).Grade == GradeType::Epic;
    }));

    DoubleTap("Again");
    Run("wait 30");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 100);
    EXPECT_EQ(Owned(), 20u);
    Tap("Done");

    // So many draws from the rare box have earned a timed offer.
    EXPECT_THAT(OpenPopups(),
                testing::AllOf(testing::Contains("PopupTimingPackage"), testing::Each("PopupTimingPackage")));
}

TEST_F(CostumeTest, ARewardOfMorePullsThanTilesGrantsThemAll)
{
    // The second reward comes half a second after the first, and a single Done follows both. All
    // 25 + 1 pulls must be in the wardrobe, however many of them the result had tiles for.
    user().AddItems(5002, 25);
    Run("wait 0.5");
    user().AddItems(5002, 1);
    Run("wait 3");
    Tap("Done");
    EXPECT_EQ(Owned(), 26u);
}

TEST_F(CostumeTest, TheAdvertisementDrawHasACoolDown)
{
    // The result popup opens only if the draw was accepted. A refused tap leaves the offer on top
    // and there is nothing to dismiss, so the same helper serves both outcomes and the count of
    // costumes tells them apart.
    const auto tryDraw = [&] {
        Tap("DrawOne");
        if (OpenPopups().back() == "PopupGacha") {
            Run("wait 3");
            Tap("Done");
        }
    };
    // Set before the offer opens, so that the English units and grade names expected below are
    // checked under another language.
    Run("language _String_Ja");
    user().AddItems(44003, 1);
    PopupManager::Instance()->ShowGachaSelectPopup(GetTable<ShopTable>().GetData(11001));
    Run("wait 0.5");
    tryDraw();
    // Falls within the cool-down and must give nothing, which is why one costume is owned after
    // two tries.
    tryDraw();
    EXPECT_EQ(Owned(), 1u);
    // The countdown keeps its short units, and the rates their grades' own names, in every language.
    const PopupGachaSelect& offer = *PopupManager::Instance()->popupGachaSelect;
    EXPECT_THAT(offer.adTimeText->text(), testing::MatchesRegex("4m [0-9]+s"));
    EXPECT_THAT(offer.ratioTexts[0]->text(), testing::MatchesRegex("Common [0-9]+%"));
    // The cool-down is 300 seconds and some of it has already run, so this wait surely passes its
    // end.
    Run("wait 300");
    tryDraw();
    EXPECT_EQ(Owned(), 2u);
}

// The wait for the next free draw counts from the moment of the last, by the clock, while the screen stays open: an
// absence counts as soon as the game is back, game time standing still (as under an advertisement) holds nothing
// back, the screen opened again shows the same, and a clock set back does not make it longer than its length.
TEST_F(CostumeTest, TheFreeDrawsWaitCountsAnAbsenceAndStilledTimeWhileTheScreenIsOpen)
{
    const ShopTableData& box = GetTable<ShopTable>().GetData(11001);
    // The countdown texts below are worked out from this length, so the test stops here if the
    // table's value changes.
    ASSERT_EQ(box.LimitedCoolTime, 300);
    user().AddItems(44003, 1);
    PopupManager::Instance()->ShowGachaSelectPopup(box);
    Run("wait 0.5");
    Tap("DrawOne");
    Run("wait 3");
    Tap("Done");
    const PopupGachaSelect& offer = *PopupManager::Instance()->popupGachaSelect;
    const auto shows = [&] { return offer.adTimeText->text(); };
    // With the 3 seconds before Done and the time the taps take, about 10 of the 300 seconds have
    // gone: 290 are left, shown as 4m 50s.
    Run("wait 6.5");
    EXPECT_EQ(shows(), "4m 50s");

    // 290 - 200 leaves 90 seconds. The short wait only lets the open screen refresh its text.
    Run("away 200");
    Run("wait 0.1");
    EXPECT_EQ(shows(), "1m 30s");

    // 90 - 30 leaves 60 seconds, and a part that is zero is not written, so the text is "1m" and
    // not "1m 0s".
    WaitWithGameTimeStill(30);
    EXPECT_EQ(shows(), "1m");

    Run("back");
    Run("wait 0.5");
    PopupManager::Instance()->ShowGachaSelectPopup(box);
    Run("wait 0.5");
    EXPECT_EQ(shows(), "59s");

    // A clock set back holds the wait where it had got to, until the clock is past that again.
    Run("away -3600");
    Run("wait 0.1");
    EXPECT_EQ(shows(), "59s");
    // The clock is still almost an hour behind the point it had reached, so a minute of play takes
    // nothing off the wait.
    Run("wait 60");
    EXPECT_EQ(shows(), "59s");
    // Puts the clock back on its old course, now a minute past where the wait was held. The
    // further minute leaves a margin before the offer must be free again.
    Run("away 3600");
    Run("wait 60");
    EXPECT_FALSE(offer.adTimeObject->IsActive());
    Tap("DrawOne");
    EXPECT_EQ(OpenPopups().back(), "PopupGacha");
}

TEST_F(CostumeTest, TheEnhancedMainValueStandsOutOnceALevelIsWithinReach)
{
    // A hat whose main buff does not grow with its level still shows that value in the buff colour.
    std::vector<CostumeTableData> rows(GetTable<CostumeTable>().DataList().begin(),
                                       GetTable<CostumeTable>().DataList().end());
    for (CostumeTableData& row : rows) {
        row.AddValue = row.Index == StrawHat ? 0 : row.AddValue;
    }
    test::SetRows<CostumeTable>(rows);
    Run("give 45001 1");
    Wardrobe::Record().AddCostume(StrawHat);
    PopupManager::Instance()->ShowCostumeEnhancementPopup(Wardrobe::Record().costumeInventoryData.front().second);
    Run("wait 0.5");
    const auto& buffLines = PopupManager::Instance()->popupCostumeEnhancement->buffLines;
    // A copy and not a reference, because the tap below recolours this same text and the old
    // colour is needed for the comparison.
    const Color plain = buffLines[0].value->color;
    // Picks the one card given above, which is enough for the first step.
    Tap("AutoSelect");
    EXPECT_EQ(buffLines[0].value->color, ColorManager::GetColor(ColorManager::TEXT_BUFF));
    EXPECT_NE(plain, buffLines[0].value->color);
}

TEST_F(CostumeTest, ARefusedCardLeavesTheOtherCostumesShutOffAtTheTopLevel)
{
    // Three hats: the first is the one being enhanced, the level 5 one fills the whole cost alone,
    // and the last, at level 1, is the one that must stay shut off.
    Run("give 45001 1");
    Wardrobe::Record().AddCostume(StrawHat);
    Wardrobe::Record().AddCostume(StrawHat, 5);
    Wardrobe::Record().AddCostume(StrawHat);
    const auto& owned = Wardrobe::Record().costumeInventoryData;
    PopupManager::Instance()->ShowCostumeEnhancementPopup(owned.front().second);
    Run("wait 0.5");
    const PopupCostumeEnhancement& popup = *PopupManager::Instance()->popupCostumeEnhancement;
    // Taps at the button's place on the screen, as a player would, so a button that is not
    // interactable is put to the test too.
    const auto tap = [&](const Button& button) { driver().Tap(button.rect().ScreenBox().Centre()); };
    // Finds the active tile of an owned costume by its level, leaving out the hat being enhanced,
    // which is also at level 1. It searches afresh on each call, so it does not depend on a tile
    // keeping its costume after a tap.
    const auto tileOf = [&](int level) -> const CostumeSlotElement& {
        for (const CostumeSlotElement* tile : popup.node().GetAllInChildren<CostumeSlotElement>()) {
            const auto costume = Wardrobe::FindOwned(tile->IDNumber());
            if (tile->node().IsActive() && costume && costume->idNumber != owned.front().first &&
                costume->costumeLevel == level) {
                return *tile;
            }
        }
        throw std::runtime_error("no such tile");
    };

    tap(*tileOf(5).slotButton); // Worth every step to the top.
    ASSERT_TRUE(tileOf(1).dim->IsActive());
    // The cost is already met, so this card is refused. The refusal must not open the remaining
    // level 1 hat to selection again.
    tap(*popup.costumeCardSlotElements[0].slotButton);
    EXPECT_TRUE(tileOf(1).dim->IsActive());
    EXPECT_FALSE(tileOf(1).slotButton->interactable);
}

TEST_F(CostumeTest, EnhancingResettingAndCombiningAddUp)
{
    // The gems are for the reset, which costs 25 of them.
    Run("give 41001 100");
    Run("give 45001 5");
    Wardrobe::Record().AddCostumes({StrawHat, StrawHat});
    Run("open PopupCostume");
    Run("wait 0.5");
    Tap("Content/Costume");

    // The four steps cost 1, 1, 2 and 2: the five cards, and the spare hat.
    const auto enhanceToTheTop = [&] {
        for (int step = 0; step < 4; ++step) {
            Tap("LevelUp");
            Tap("AutoSelect");
            DoubleTap("Enhance");
            DismissResult();
        }
    };
    enhanceToTheTop();
    // The spare hat was used up as material, so only the enhanced one is left.
    ASSERT_EQ(Owned(), 1u);
    EXPECT_EQ(Wardrobe::Record().GetCostumeLevel(StrawHat), 5);
    EXPECT_EQ(user().GetItem(CommonHeadCard), 0);

    Tap("Reset");
    // Had the second tap been charged as well, 50 gems would be left and not 75.
    DoubleTap("Confirm");
    EXPECT_EQ(Wardrobe::Record().GetCostumeLevel(StrawHat), 1);
    // All six steps' worth comes back as cards, including the one paid with the spare hat. That is
    // just enough to enhance to the top again below.
    EXPECT_EQ(user().GetItem(CommonHeadCard), 6);
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 75);

    // The combination takes the costume whose detail lies under it, and the detail goes too.
    enhanceToTheTop();
    Wardrobe::Record().AddCostume(StrawHat, 5);
    // With the hat at its top level this button leads to the combination popup, not to another
    // enhancement.
    Tap("LevelUp");
    // Selects both level 5 hats, the only costumes owned.
    for (const CostumeSlotElement* tile : PopupManager::Instance()
                                              ->CurrentPopups()
                                              .back()
                                              ->node()
                                              .Find("Costumes")
                                              ->GetAllInChildren<CostumeSlotElement>()) {
        driver().Tap(tile->slotButton->rect().ScreenBox().Centre());
    }
    DoubleTap("Combine");
    DismissResult();
    // Two level 5 hats go in and one costume of the next grade, Rare, comes out.
    ASSERT_EQ(Owned(), 1u);
    EXPECT_EQ(Wardrobe::RowOf(Wardrobe::Record().costumeInventoryData.front().second.costumeIndex).Grade,
              GradeType::Rare);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupCostume", "PopupCombineCostume"));
}

TEST_F(CostumeTest, APickAfterAnUnselectTakesTheFreedPlace)
{
    for (int copy = 0; copy < 3; ++copy) {
        Wardrobe::Record().AddCostume(StrawHat, 5);
    }
    Run("open PopupCombineCostume");
    Run("wait 0.5");
    auto& popup = dynamic_cast<PopupCombineCostume&>(*PopupManager::Instance()->CurrentPopups().back());
    // Returns the costume's id after the tap, which lets the test also see that picking does not
    // reorder the tiles.
    const auto pick = [&](size_t tile) {
        driver().Tap(popup.costumeInventoryElements[tile].slotButton->rect().ScreenBox().Centre());
        return popup.costumeInventoryElements[tile].IDNumber();
    };
    const int first = pick(0);
    const int second = pick(1);
    // Tapping the same tile again unselects it and frees place 0, while the second pick stays in
    // place 1.
    EXPECT_EQ(pick(0), first);
    const int third = pick(2);
    // The third pick fills the gap at place 0 and is not added after the second.
    EXPECT_EQ(popup.equipCostumeElements[0]->IDNumber(), third);
    EXPECT_EQ(popup.equipCostumeElements[1]->IDNumber(), second);
}

TEST_F(CostumeTest, EitherWardrobeTabClosesAManagerUpgradeLeftOpen)
{
    PopupManager& popups = *PopupManager::Instance();
    Run("open PopupCostume");
    Run("wait 0.5");
    const PopupCostume& wardrobe = *popups.popupCostume;
    for (const SelectedButton* tab : {&*wardrobe.combineButton, &*wardrobe.costumeButton}) {
        popups.ShowManagerUpgradePopup({});
        Run("wait 0.5");
        // Returns true while the upgrade popup is open, so this makes sure there is something for
        // the tab to close.
        ASSERT_TRUE(popups.IsCloseManagerUpgradePopup());
        // Calls the handler directly, so the result does not depend on a tap reaching the tab
        // through the open popup.
        tab->button->onClick();
        Run("wait 0.5");
        EXPECT_FALSE(popups.IsCloseManagerUpgradePopup());
        EXPECT_EQ(tab->IsSelected(), true);
    }
}

TEST_F(CostumeTest, TheWardrobeBirdCastsNoShadowOfItsOwnWhileItRides)
{
    constexpr int Cloud = 53401;
    Run("open PopupCostume");
    Run("wait 0.5");
    const SpriteRenderer& shadow = *PopupManager::Instance()->popupCostume->birdBody->shadowSprite;
    EXPECT_TRUE(shadow.IsEnabled());
    Wardrobe::Record().AddCostume(Cloud);
    Wardrobe::Record().EquipCostume(Wardrobe::Record().costumeInventoryData.front().first);
    // There is no wait after the change: equipping must update the bird on the open screen within
    // the call itself, and so must unequipping.
    EXPECT_FALSE(shadow.IsEnabled());
    Wardrobe::Record().UnequipCostume(Wardrobe::Record().costumeInventoryData.front().first);
    EXPECT_TRUE(shadow.IsEnabled());
}

TEST_F(CostumeTest, TheSummaryWritesItsMainTotalsAsBareDigits)
{
    user().AddBoostBuff(BuffType::SalesRevenue, 12);
    Run("open PopupCostumeBuffInfo");
    Run("wait 0.5");
    const auto& texts =
        dynamic_cast<PopupCostumeBuffInfo&>(*PopupManager::Instance()->CurrentPopups().back()).buffTexts;
    EXPECT_EQ(texts.at(BuffType::SalesRevenue)->text(), "12");
    EXPECT_EQ(texts.at(BuffType::CashierSpeed)->text(), "1%") << "nothing gives it";
}

TEST_F(CostumeTest, WhatIsWornShowsAndHelpsAfterARestartAndAStageChange)
{
    // Looks the player up anew each time, since a restart or a stage change may replace it. The
    // buff must equal the hat's initial value exactly, so a hat applied twice after loading would
    // fail too.
    const auto expectWorn = [] {
        const BirdBody& body = *GameScene::Instance()->player->node().GetInChildren<BirdBody>();
        EXPECT_EQ(body.headPartSprites.at(PartType::Cloth_Cap)->sprite.Name(), "51001_1");
        EXPECT_EQ(user().GetBuff(BuffType::SalesRevenue), Wardrobe::RowOf(StrawHat).InitValue);
    };
    Wardrobe::Record().AddCostume(StrawHat);
    Run("open PopupCostume");
    Run("wait 0.5");
    Tap("Content/Costume");
    // The second tap must not take the hat off again.
    DoubleTap("Equip");
    expectWorn();
    Start();
    expectWorn();
    Run("stage 102");
    expectWorn();
}

TEST_F(CostumeTest, AnEpicOfferAndItsRepeatAskForTheOffersTicketsForEveryPull)
{
    std::vector<ShopTableData> rows(GetTable<ShopTable>().DataList().begin(), GetTable<ShopTable>().DataList().end());
    // Ends as a copy of the last row priced in these tickets, taken after its price is set to 3 so
    // that the popup and the table agree.
    ShopTableData offer;
    for (ShopTableData& row : rows) {
        if (row.PriceType == ShopPriceType::Ticket2) {
            row.PriceValue = 3;
            offer = row;
        }
    }
    test::SetRows<ShopTable>(rows);
    const auto tickets = [] { return user().GetGoods(GoodsType::EpicTicket); };
    const PopupGachaSelect& select = *PopupManager::Instance()->popupGachaSelect;
    const auto open = [&] {
        PopupManager::Instance()->ShowGachaSelectPopup(offer);
        Run("wait 0.5");
    };

    Run("give 43003 2");
    open();
    // An offer that cannot be paid for has no handler on its button, so a tap would do nothing.
    EXPECT_TRUE(select.buyButton->onButtonClickEvent.IsEmpty()) << "two tickets do not pay for one pull";
    Run("back");
    Run("wait 0.5");

    // 2 + 4 makes 6 tickets: two single pulls at 3 each, but far from the 30 that ten pulls need.
    Run("give 43003 4");
    open();
    EXPECT_TRUE(select.buy10Button->onButtonClickEvent.IsEmpty());
    Tap("DrawOne");
    Tap("Skip");
    EXPECT_EQ(tickets(), 3);
    // The repeat must ask for the offer's 3 tickets again, taking the count from 3 to 0.
    Tap("Again");
    Run("wait 30");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(Owned(), 2u);
}

TEST_F(CostumeTest, ABoxWithNothingToGiveTakesNoPrice)
{
    test::ExpectError("no costume to give");
    std::vector<GachaRatioTableData> rows(GetTable<GachaRatioTable>().DataList().begin(),
                                          GetTable<GachaRatioTable>().DataList().end());
    // With each ratio of this box at zero, no costume can be drawn from it.
    for (GachaRatioTableData& row : rows) {
        row.Ratio = row.Gacha == 5003 ? 0 : row.Ratio;
    }
    test::SetRows<GachaRatioTable>(rows);
    // One ticket covers the single draw and the gems cover the ten, so neither tap is turned down
    // for want of payment.
    Run("give 41001 2000");
    Run("give 43002 1");
    Run("open PopupGachaSelect");
    Run("wait 0.5");
    Tap("DrawOne");
    Tap("DrawTen");
    EXPECT_EQ(user().GetGoods(GoodsType::RareTicket), 1);
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 2000);
    EXPECT_EQ(Owned(), 0u);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupGachaSelect"));
}

TEST_F(CostumeTest, AWholeSetOfTheLookBookGivesItsBuffFromTheNextStart)
{
    // The sailors' set: two costumes at level 1, kept in the wardrobe and not worn.
    const CostumeBookTableData sailors = GetTable<CostumeBookTable>().GetData(3);
    // Stops the test if the set's members change in the table. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    ASSERT_EQ(sailors.GetMembers(), (std::vector{51004, 52004}));
    // Read before the costumes are added, so that the set's reward is measured as a difference
    // from whatever buff was there.
    const int before = user().GetBuff(sailors.RewardId);
    Wardrobe::Record().AddCostumes(sailors.GetMembers());
    Start();
    EXPECT_EQ(user().GetBuff(sailors.RewardId), before + sailors.RewardValue);
}

} // namespace
} // namespace fizz
