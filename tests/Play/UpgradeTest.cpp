/*
 * Checks the screens on which a player spends money and gems or moves on: product prices, hires,
 * manager upgrades, the stage's clear reward and the list of themes. The tests bring the game to a
 * state through the record and the managers, open a popup, and compare its rows with the tables or
 * with the record. Waits between the steps let popups open and animations run, so their order and
 * length are part of what is tested. The last test instead leaves two whole stages to the bot.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/CompositeMission.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/Tables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/Text/Upgrades.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"
#include "Game/Upgrade/Products/PopupProductManagement.h"
#include "Game/Upgrade/Products/UpgradeHireNPCElement.h"
#include "Game/Upgrade/Products/UpgradeProductPriceElement.h"
#include "Game/Upgrade/Progress/PopupThemaList.h"
#include "Game/Upgrade/Progress/ThemaListElement.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

constexpr int Fish = 10111;
constexpr int Orange = 10112;
constexpr int Juice = 10131;

struct UpgradeTest : test::PlayTest {
    // Buys the stage's objects level by level, from 1 upwards, until one of them opens the fish,
    // so a test need not know which level that is. The money is set last and is therefore exactly
    // 1,000,000, whatever the purchases did to it.
    void StartWithFish()
    {
        Start();
        for (int level = 1; user().userStageData.GetProductLevel(Fish) == 0; ++level) {
            StageObject::Current()->SetPurchasedObject(level, true, false, false);
        }
        user().SetGoods(GoodsType::Money, 1'000'000);
    }

    static BigInt Money() { return user().GetGoods(GoodsType::Money); }
    static PopupManager& popups() { return *PopupManager::Instance(); }
};

TEST_F(UpgradeTest, AProductThatIsNotOpenedCannotBeSelected)
{
    StartWithFish();
    // Asks for the juice, which is not opened yet; the popup has to fall back on the fish.
    popups().ShowProductManagementPopup(Juice, MissionCategoryType::PRODUCT_UPGRADE_LEVEL);
    Run("wait 0.5");
    EXPECT_EQ(popups().popupProductManagement->SelectedProduct(), Fish);
    // One tap may buy many levels: with 1,000,000 to spend the fish goes straight to level 20.
    Run("tap Price/Buy");
    EXPECT_EQ(user().userStageData.GetProductLevel(Fish), 20);
    Run("give 41002 1");
    EXPECT_EQ(user().GetBuff(BuffType::ProductPrice, Fish), 2);
    EXPECT_EQ(user().GetBuff(BuffType::ProductPrice, Juice), 0);
}

// A product that opened on one stage and was never looked at has no page on the next one, so it lights nothing there.
TEST_F(UpgradeTest, AProductLeftUnseenOnOneStageDoesNotLightTheNextStagesButton)
{
    Start();
    for (int level = 1; user().userStageData.GetProductLevel(Orange) == 0; ++level) {
        StageObject::Current()->SetPurchasedObject(level, true, false, false);
    }
    Run("wait 0.5");
    // Both lights have to be on here, or finding the group's light off on the next stage would
    // prove nothing.
    ASSERT_TRUE(UIManager::Instance()->IsReddotOn(ReddotType::UpdateProduct, Orange));
    ASSERT_TRUE(UIManager::Instance()->IsReddotOn(ReddotType::ProductManagementGroup));

    Run("stage 102");
    Run("wait 0.5");
    EXPECT_FALSE(UIManager::Instance()->IsReddotOn(ReddotType::ProductManagementGroup));
    // Opening and closing the product screen must not light the button either.
    Tap("Products");
    Run("back");
    Run("wait 0.5");
    EXPECT_FALSE(UIManager::Instance()->IsReddotOn(ReddotType::ProductManagementGroup));
}

TEST_F(UpgradeTest, TheNextPriceIsThatOfTheLevelTheMoneyReaches)
{
    StartWithFish();
    // With no money no further level can be reached, so the row repeats the present price as the
    // next one.
    user().SetGoods(GoodsType::Money, 0);
    Run("open PopupProductManagement");
    Run("wait 0.5");
    const UpgradeProductPriceElement& row =
        *popups().popupProductManagement->node().GetInChildren<UpgradeProductPriceElement>();
    EXPECT_EQ(row.productNextPriceText->text(), row.productPriceText->text());

    // The popup stays open and no step is run before the text is read, so the row has to follow
    // the change of money at once.
    user().SetGoods(GoodsType::Money, 1'000'000);
    const PriceUpgrade upgrade = GetPriceUpgrade(Fish);
    // The target must lie at least two levels up; at one level up, a row that simply showed the
    // following level would pass as well.
    ASSERT_GT(upgrade.targetLevel, upgrade.level + 1);
    // The price table is keyed by the product's PriceIndex, not by its id. The profit found there
    // is multiplied by the product's price factor before it is shortened for display.
    const BigInt next = GetTable<ProductPriceTable>().GetProductProfit(
        GetTable<ProductTable>().GetData(Fish).PriceIndex, upgrade.targetLevel);
    EXPECT_EQ(row.productNextPriceText->text(),
              GameUtil::ConvertNumberToShort(next * UserStageData::GetProductPriceFactor(Fish)));
}

TEST_F(UpgradeTest, OnlyAHireThatComesIsPaidFor)
{
    StartWithFish();
    Run("open PopupProductManagement");
    // Read before the hire, so that the first comparison covers both the direct call to HireStaff
    // and the tap made while that hire still runs.
    const BigInt before = Money();
    HireManager& hires = *HireManager::Instance();
    ASSERT_TRUE(hires.HireStaff(Fish, 3, int(HireKind::Paid)));
    Run("tap Buttons/Pay");
    EXPECT_EQ(Money(), before);

    // Only when the first hire has run out does the same tap bring a new one, at exactly one
    // BuyPrice.
    ASSERT_TRUE(StepUntil([&] { return !hires.IsHire(Fish, int(HireKind::Paid)); }));
    Run("tap Buttons/Pay");
    EXPECT_EQ(Money(), before - GetHirePrice(Fish)->BuyPrice);
    // The countdown may or may not have dropped below five full minutes by the time it is read, so
    // either label will do.
    EXPECT_TRUE(Shows("5m") || Shows("4m"));
}

// The hire row's name is its text as it stands, and a bird hired for good leaves the button's text alone.
TEST_F(UpgradeTest, TheHireRowIsNamedByItsTextAlone)
{
    StartWithFish();
    Run("open PopupProductManagement");
    Run("wait 0.5");
    UpgradeHireNPCElement& row = *popups().popupProductManagement->node().GetInChildren<UpgradeHireNPCElement>();
    // A known text is put in place of the row's own, and SetElement draws it; anything added to
    // the name would break the equality.
    row.titleIndex = Text::UpgradesDiscount;
    row.SetElement();
    EXPECT_EQ(row.elementNameText->text(), GameUtil::GetDes(Text::UpgradesDiscount));

    // Kept from before the hire: afterwards the icon goes, but the text must still be this one.
    const std::string price = row.upgradeButton->buttonText->text();
    ASSERT_TRUE(HireManager::Instance()->HireStaff(Fish, 0, int(HireKind::Paid)));
    row.SetElement();
    EXPECT_FALSE(row.upgradeButton->buttonIcon->node().IsActive());
    EXPECT_EQ(row.upgradeButton->buttonText->text(), price);
}

TEST_F(UpgradeTest, TheClearRewardIsPaidOnceAndTheListLeadsOn)
{
    Start();
    const auto stars = MissionManager::Instance()->StageProgressMission();
    // Adding the whole target completes the mission whatever its count was before.
    stars->AddCount(int(stars->GetTargetCount()));
    const BigInt gems = user().GetGoods(GoodsType::Dia);
    popups().ShowStageClearPopup();
    // The clear popup has to give way to the stage list by itself, and the list must then be the
    // only popup open.
    ASSERT_TRUE(StepUntil([&] { return OpenPopups() == std::vector<std::string>{"PopupStageList"}; }));
    Run("wait 0.3");
    // Calls the button's handler directly instead of tapping through the pointer. The newest popup
    // is the last in the list.
    const auto claim = [&] { popups().CurrentPopups().back()->node().Find("Reward")->Get<Button>()->onClick(); };
    claim();
    Run("wait 4");
    // The sum must match exactly, so a reward paid twice within the four seconds would fail here.
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems + GetTable<StageListTable>().GetData(101).StageRewardValue);
    Run("tap NextStage");
    EXPECT_TRUE(StepUntil([] { return user().userStageData.stageIndex == 102; }));
}

TEST_F(UpgradeTest, AFinishedThemeClearsItsRowAndThenUnlocksTheNext)
{
    Start();
    Run("stage 105");
    const auto stars = MissionManager::Instance()->StageProgressMission();
    stars->AddCount(int(stars->GetTargetCount()));
    popups().ShowThemaListPopup();
    // Looks the row up by its node's name, "Theme1" for theme 1. The reference lets a test read
    // the state afresh after a wait.
    const auto row = [](int theme) -> ThemaListElement& {
        return *popups().popupThemaList->node().Find(fmt::format("Theme{}", theme))->Get<ThemaListElement>();
    };
    using enum ThemaListElementState;
    // The finished theme's row waits for its clear.
    EXPECT_EQ(row(1).State(), None);
    EXPECT_EQ(row(2).State(), Lock);

    // The change runs in stages: at 0.5 seconds the finished row is Idle and the next still
    // locked, at 1.5 the next row is in state Next but without its button, and at 3.5 the button
    // can be tapped.
    Run("wait 0.5");
    EXPECT_EQ(row(1).State(), Idle);
    EXPECT_EQ(row(2).State(), Lock);
    Run("wait 1");
    EXPECT_EQ(row(2).State(), Next);
    EXPECT_FALSE(row(2).nextThemaButton->node().IsActive());
    Run("wait 2");
    Run("tap NextTheme");
    // Stage 105 is the last of its theme, so the game goes on to 201 and not to 106.
    EXPECT_TRUE(StepUntil([] { return user().userStageData.stageIndex == 201; }));
}

TEST_F(UpgradeTest, AManagerUpgradeShowsItsValueNowAndNextUpToItsTopLevel)
{
    Start();
    user().SetGoods(GoodsType::Dia, 100'000);
    popups().ShowShopPopup(0, true);
    Run("wait 0.5");
    UpgradeManagerElement& row = *popups().popupShop->managerUpgradeElementList.front();
    const auto levels = GetTable<ManagerUpgradeTable>().GetBuffLevelList(row.BuffIndex());
    // The percent text built below is only right for a buff of the Increase type, so the test
    // stops here if the table says otherwise.
    ASSERT_EQ(GetTable<BuffTable>().GetData(row.BuffIndex()).ValueType, BuffValueType::Increase);
    const auto valueText = [](const ManagerUpgradeTableData& level) { return fmt::format("{}%", level.BuffValue); };

    // Before a purchase the row stands one below the first level in the table: if that were 2, it
    // would read "Level 1".
    EXPECT_EQ(row.levelText->text(), fmt::format("Level {}", levels.front().Level - 1));
    EXPECT_EQ(row.buffCurrentValueText->text(), "0%");
    EXPECT_EQ(row.buffNextValueText->text(), valueText(levels.front()));
    // One click for each level in the table ends exactly at the top. The 100,000 gems given above
    // have to pay for them all.
    for (size_t bought = 0; bought < levels.size(); ++bought) {
        row.OnClickUpgradeButton();
    }
    EXPECT_EQ(row.levelText->text(), "MAX");
    EXPECT_EQ(row.upgradeButton->buttonText->text(), "MAX");
    // The top level offers its own value as the next one.
    EXPECT_EQ(row.buffCurrentValueText->text(), valueText(levels.back()));
    EXPECT_EQ(row.buffNextValueText->text(), valueText(levels.back()));
    EXPECT_TRUE(row.buffNextValueText->node().IsActiveInHierarchy());
}

using LongRunOfStages = test::PlayTest;

TEST_F(LongRunOfStages, TheBotClearsTheFirstStageInFiveToTenMinutesAndThenTheSecond)
{
    Start(Tutorial::Lessons);
    // The first report carries the time the stage took, which must lie between 300 and 600
    // seconds.
    const Json cleared = Run("play until 102").at(0);
    EXPECT_GE(cleared["seconds"].AsInt(), 5 * 60);
    EXPECT_LE(cleared["seconds"].AsInt(), 10 * 60);
    // Plays at most 40 rounds of 60 seconds, and stops early once the second stage's reward is
    // taken or the stage is left. A round can run past both, so either sign counts as success.
    for (int minute = 0; minute < 40 && user().userStageData.stageIndex == 102 && !user().userStageData.isGetReward;
         ++minute) {
        Run("play 60");
    }
    EXPECT_TRUE(user().userStageData.isGetReward || user().userStageData.stageIndex > 102);
}

} // namespace
} // namespace fizz
