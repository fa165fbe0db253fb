#include "Engine/Base/Log.h"
#include "Game/Core/TimeHelper.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int Cap = 50001;
constexpr int Scooter = 53001;
constexpr int Revenue = int(BuffType::SalesRevenue);

// Values that no play can make, as a save read at the start holds them or as a cloud copy brings them.
class DamagedRecordTest : public test::RecordTest {
protected:
    DamagedRecordTest()
    {
        std::vector<int> stages;
        for (const int theme : {1, 2, 3}) {
            for (int number = 1; number <= 5; ++number) {
                stages.push_back(StageId(theme, number));
            }
        }
        test::SetStages(stages);
    }

    // Whether the damage comes in as a cloud copy, or else in the save.
    static constexpr bool Ways[] = {false, true};

    // Takes in the record as it is now, and tells how many warnings that gave.
    int TakeIn(bool isCloudCopy)
    {
        if (isCloudCopy) {
            return CountWarnings([&] { EXPECT_TRUE(user.SetAllUserData(user.GetAllUserData())); });
        }
        user.SaveAllUserData();
        return CountWarnings([&] { Reload(); });
    }

    // A save that was mended at the start is saved so: the next start finds nothing to mend.
    void ExpectSavedAsMended(bool isCloudCopy)
    {
        if (!isCloudCopy) {
            EXPECT_EQ(CountWarnings([&] { Reload(); }), 0);
        }
    }

    static int CountWarnings(const std::function<void()>& run)
    {
        int warnings = 0;
        const log::Listener listener(
            [&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
        run();
        return warnings;
    }

    UserStageData& stage = user.userStageData;
    UserCostumeData& costumes = user.userCostumeData;
};

TEST_F(DamagedRecordTest, AStageOfTheTablesKeepsItsThemeAndAnyOtherGoesToTheNearestStage)
{
    struct Case {
        int theme;
        int stage;
        int mended;
    };
    const Case cases[] = {
        {3, 102, 102},   // A stage of another theme: its own theme, and so its own progress.
        {1, 106, 105},   // Past the last stage of its theme.
        {3, 107, 305},   // Of no stage at all: the last of the theme that it names.
        {42, 4203, 305}, // In a theme that does not exist: the last of the last theme.
        {-1, -3, 101},   // Before the first stage of all, and so in the first theme.
        {3, 300, 301},   // Before the first stage of its theme.
        {2, 203, 203},   // Sound.
    };
    for (const bool isCloudCopy : Ways) {
        for (const auto& [theme, stageId, mended] : cases) {
            SCOPED_TRACE(testing::Message() << stageId << " of theme " << theme << (isCloudCopy ? ", copy" : ""));
            stage.themeIndex = theme;
            stage.stageIndex = stageId;
            EXPECT_EQ(TakeIn(isCloudCopy), mended == stageId && ThemaOf(mended) == theme ? 0 : 1);
            EXPECT_EQ(stage.stageIndex, mended);
            EXPECT_EQ(stage.themeIndex, ThemaOf(mended));
            ExpectSavedAsMended(isCloudCopy);
        }
    }
}

TEST_F(DamagedRecordTest, NoStageBesideTheProgressOfOneGoesOnAtTheFirstStageFromItsStart)
{
    test::SetRows<ProductTable>({{.Index = 5, .Stage = 202}});
    struct Case {
        const char* what;
        std::function<void()> damage;
        int mended;
    };
    const Case cases[] = {
        {"another theme and bought steps",
         [&] {
             stage.themeIndex = 2;
             stage.SetFacilityRemainCost(1, 0);
         },
         101},
        {"an opened product", [&] { stage.AddCurrentProduct(5); }, 101},
        {"nothing, as a new player's", [] {}, 0},
    };
    for (const bool isCloudCopy : Ways) {
        for (const auto& [what, damage, mended] : cases) {
            SCOPED_TRACE(testing::Message() << what << (isCloudCopy ? ", copy" : ""));
            stage = {};
            damage();
            EXPECT_EQ(TakeIn(isCloudCopy), mended == 0 ? 0 : 1);
            EXPECT_EQ(stage.stageIndex, mended);
            EXPECT_EQ(stage.themeIndex, ThemaOf(mended));
            EXPECT_THAT(stage.GetPurchasedFacilitys(), ElementsAre(0));
            EXPECT_TRUE(stage.GetCurrentProducts().empty());
            ExpectSavedAsMended(isCloudCopy);
        }
    }
}

TEST_F(DamagedRecordTest, APriceLevelThatPlayCannotReachBecomesTheNearestOneItReachesAndIsPricedAtIt)
{
    // As the shipped lists do, the price list goes on one level past the last one that play reaches.
    test::SetRows<ProductTable>(
        {{.Index = 5, .Stage = 101, .PriceIndex = 1, .MaxLevel = 1}, {.Index = 6, .Stage = 101}});
    test::SetRows<ProductPriceTable>({{.Index = 1, .Level = 1, .Profit = 7},
                                      {.Index = 1, .Level = 2, .Profit = 9},
                                      {.Index = 1, .Level = 3, .Profit = 11}});
    test::SetRows<ProductJumpTable>({{.Index = 1, .Lv = 2}});
    stage.ChangeStageIndex(101);
    stage.AddCurrentProduct(5);
    stage.AddCurrentProduct(6);
    struct Case {
        int level;
        int mended;
        int price;
    };
    for (const bool isCloudCopy : Ways) {
        for (const auto& [level, mended, price] : {Case{9, 2, 9}, {3, 2, 9}, {0, 1, 7}, {-4, 1, 7}, {2, 2, 9}}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (isCloudCopy ? ", copy" : ""));
            stage.SetProductPrice(5, level, false);
            stage.SetProductPrice(6, -level, false); // It has no list: only a level below 1 is wrong.
            const int mendedOfNoList = std::max(-level, 1);
            EXPECT_EQ(TakeIn(isCloudCopy), (mended != level) + (mendedOfNoList != -level));
            EXPECT_EQ(stage.GetProductLevel(5), mended);
            EXPECT_EQ(stage.GetProductPrice(5), price);
            EXPECT_EQ(stage.GetProductLevel(6), mendedOfNoList);
            ExpectSavedAsMended(isCloudCopy);
        }
    }
}

TEST_F(DamagedRecordTest, ACostumeLevelStaysWithinItsGradesRowsAndASlotWearsOnlyAnOwnedCostumeOfItsOwn)
{
    test::SetRows<CostumeTable>({
        {.Index = Cap,
         .Type = CostumeType::Head,
         .Grade = GradeType::Common,
         .MainBuff = Revenue,
         .InitValue = 10,
         .AddValue = 1},
        {.Index = Scooter, .Type = CostumeType::Vehicle, .Grade = GradeType::Rare},
    });
    test::SetRows<CostumeUpgradeTable>({{.Index = 1, .Grade = "Normal"},
                                        {.Index = 2, .Grade = "Normal"},
                                        {.Index = 3, .Grade = "Normal"},
                                        {.Index = 4, .Grade = "Rare"}});
    for (const bool isCloudCopy : Ways) {
        SCOPED_TRACE(isCloudCopy ? "copy" : "save");
        costumes.costumeInventoryData = {{1, {1, Cap, 7}}, {2, {2, Cap, 0}}, {3, {3, Scooter, -2}}, {4, {4, Cap, 3}}};
        costumes.equipedCostumeData = {
            {CostumeType::Head, 1}, {CostumeType::Body, 4}, {CostumeType::Accessory, 99}, {CostumeType::Vehicle, 3}};
        costumes.costumeHistoryLevelData = {{Cap, 9}, {Scooter, 1}};
        EXPECT_EQ(TakeIn(isCloudCopy), 6);
        std::vector<int> levels;
        for (const auto& [id, costume] : costumes.costumeInventoryData) {
            levels.push_back(costume.costumeLevel);
        }
        EXPECT_THAT(levels, ElementsAre(3, 1, 1, 3));
        EXPECT_THAT(costumes.equipedCostumeData,
                    ElementsAre(Pair(CostumeType::Head, 1), Pair(CostumeType::Body, 0), Pair(CostumeType::Accessory, 0),
                                Pair(CostumeType::Vehicle, 3)));
        EXPECT_THAT(costumes.costumeHistoryLevelData, ElementsAre(Pair(Cap, 3), Pair(Scooter, 1)));
        EXPECT_EQ(user.GetBuff(Revenue), 12) << "The cap's buff at its third level";
        ExpectSavedAsMended(isCloudCopy);
    }
}

TEST_F(DamagedRecordTest, AnOfferThatBeginsLaterThanNowBeginsNowAndOneOfAGroupThatIsNotThereIsDropped)
{
    test::SetRows<GroupTable>({{.Index = 3, .LimitedDuration = 3600},
                               {.Index = 4, .LimitedDuration = 3600},
                               {.Index = 5, .LimitedDuration = 7200}});
    for (const bool isCloudCopy : Ways) {
        SCOPED_TRACE(isCloudCopy ? "copy" : "save");
        const int64_t now = TimeHelper::GetUniversalTime();
        user.userShopData.userTimingPackageRemainTimeData = {{3, now - 60 * TimeSpan::TicksPerSecond},
                                                             {4, now + TimeSpan::TicksPerSecond},
                                                             {5, DateTime(9507, 1, 1).Ticks()},
                                                             {9, now}};
        EXPECT_EQ(TakeIn(isCloudCopy), 3);
        EXPECT_THAT(user.userShopData.GetRunningOffers(),
                    ElementsAre(RunningOffer{3, 3540}, RunningOffer{4, 3600}, RunningOffer{5, 7200}));
        ExpectSavedAsMended(isCloudCopy);

        // They end one length of theirs from now.
        SetNow(TimeHelper::GetCurrentDateTime() + TimeSpan::FromSeconds(3601));
        EXPECT_THAT(user.userShopData.GetRunningOffers(), ElementsAre(RunningOffer{5, 3599}));
        SetNow(TimeHelper::GetCurrentDateTime() + TimeSpan::FromSeconds(3600));
        EXPECT_THAT(user.userShopData.GetRunningOffers(), testing::IsEmpty());
    }
}

} // namespace
} // namespace fizz
