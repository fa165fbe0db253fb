/*
 * Puts impossible values into a player's record, takes the record in as a save or as a cloud copy,
 * and checks what each value is mended to. The tests write the damage through the fixture's
 * references, then call TakeIn, which returns how many warnings that gave. The expected counts are
 * exact, so a silent mend fails a test as much as a needless one. ExpectSavedAsMended then
 * restarts without saving, which tells something only after TakeIn has left its result in the
 * store.
 */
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
    // Three themes of five stages each exist for every test here: 101 to 105, 201 to 205 and 301
    // to 305. Numbers such as 106, 107 and 300 are therefore stages that cannot be.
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
            // The record is written out and read straight back, and only the warnings of that
            // round trip count.
            return CountWarnings([&] { EXPECT_TRUE(user.SetAllUserData(user.GetAllUserData())); });
        }
        // The damage has to reach the store first, because Restart throws away what is in memory.
        user.SaveAllUserData();
        return Restart();
    }

    // As Reload, and tells how many warnings the start gave.
    int Restart()
    {
        // An almost empty record takes the place of the one in memory, so that values found after
        // the load come from the store. It stands outside CountWarnings, so the result is about
        // the load alone.
        EXPECT_TRUE(user.SetAllUserData(R"({"userStageData":{}})"));
        return CountWarnings([&] { user.LoadAllUserData(); });
    }

    // A save that was mended at the start is saved so: the next start finds nothing to mend.
    void ExpectSavedAsMended(bool isCloudCopy)
    {
        if (!isCloudCopy) {
            // Nothing saves between TakeIn and this start. A mend made only in memory would be
            // lost here, and the same damage would be counted again.
            EXPECT_EQ(Restart(), 0);
        }
    }

    // Goes by the level alone and ignores the text, so an unrelated warning during the run counts
    // too.
    static int CountWarnings(const std::function<void()>& run)
    {
        int warnings = 0;
        // The listener needs a name: an unnamed one would end with its own statement, before run
        // is called.
        const log::Listener listener(
            [&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
        run();
        return warnings;
    }

    // These refer to the record itself, so after a load or a cloud copy they show the new values
    // without being taken again.
    UserStageData& stage = user.userStageData;
    UserCostumeData& costumes = user.userCostumeData;
};

// Without a good copy, as here, a stage that cannot be gives way to one that the record shows reached.
TEST_F(DamagedRecordTest, AStageThatCannotBeGoesOnWhereTheRecordShowsThePlayerWasWithWhatBelongsThere)
{
    test::SetRows<ProductTable>({{.Index = 5, .Stage = 203}, {.Index = 6, .Stage = 203}, {.Index = 7, .Stage = 102}});
    test::SetRows<UpgradeStageTable>({{.UpgradeStageType = 1, .Level = 1, .ValueId1 = 5, .ValueId2 = Revenue}});
    struct Case {
        const char* what;
        int theme;
        int stage;
        std::vector<int> products;
        // The stage expected afterwards. Its theme is not listed, as ThemaOf derives it.
        int mended;
        bool keepsProgress;
    };
    // Where the stage does not exist, the products decide first: 5 and 6 are both of stage 203,
    // which wins over theme 1 and stage 4203. Products 5 and 7 are of two stages and settle
    // nothing, so the first stage of the named theme is taken, or 101 if there is no such theme.
    const Case cases[] = {
        {"a stage of another theme: its own theme", 3, 102, {}, 102, true},
        {"past the last stage of its theme: the theme's first", 1, 106, {}, 101, false},
        {"of no stage in the theme that it names", 3, 107, {}, 301, false},
        {"in a theme that does not exist: the first of all", 42, 4203, {}, 101, false},
        {"before the first stage of all", -1, -3, {}, 101, false},
        {"before the first stage of its theme", 3, 300, {}, 301, false},
        {"with the products of one stage: that stage", 1, 4203, {5, 6}, 203, true},
        {"with the products of two stages: the theme's first", 1, 4203, {5, 7}, 101, false},
        {"no stage beside the progress of one", 2, 0, {}, 201, false},
        {"no stage beside the products of one", 1, 0, {7}, 102, true},
        {"sound", 2, 203, {5}, 203, true},
    };
    for (const bool isCloudCopy : Ways) {
        for (const auto& [what, theme, stageId, products, mended, keepsProgress] : cases) {
            SCOPED_TRACE(testing::Message() << what << (isCloudCopy ? ", copy" : ""));
            stage = {};
            // The upgrades are not part of the stage data, so emptying that alone would carry them
            // into the next case.
            user.ResetUpgradeStageData();
            for (const int product : products) {
                stage.AddCurrentProduct(product);
            }
            // A remaining cost of 0 means bought. Facility 0 is in the list from the start, so
            // kept progress shows two facilities and a fresh stage one.
            stage.SetFacilityRemainCost(1, 0);
            user.AddMartStageUpgradeLevel(Revenue);
            // Writing the two fields directly lets them contradict each other, whereas
            // ChangeStageIndex sets the theme along with the stage.
            stage.themeIndex = theme;
            stage.stageIndex = stageId;
            // Both halves are needed. Theme 3 with stage 102 keeps its stage, but the theme
            // becomes 1, so that case still has to give a warning.
            const bool isSound = mended == stageId && ThemaOf(mended) == theme;
            EXPECT_EQ(TakeIn(isCloudCopy), isSound ? 0 : 1);
            EXPECT_EQ(stage.stageIndex, mended);
            EXPECT_EQ(stage.themeIndex, ThemaOf(mended));
            // The stage's steps, products and upgrades go with it, or it starts afresh.
            EXPECT_EQ(stage.GetPurchasedFacilitys().size(), keepsProgress ? 2u : 1u);
            EXPECT_EQ(stage.GetCurrentProducts().size(), keepsProgress ? products.size() : 0u);
            EXPECT_EQ(user.GetMartStageUpgradeLevel(Revenue), keepsProgress ? 1 : 0);
            ExpectSavedAsMended(isCloudCopy);
        }
    }
}

TEST_F(DamagedRecordTest, ANewPlayersRecordIsNoDamage)
{
    for (const bool isCloudCopy : Ways) {
        stage = {};
        user.ResetUpgradeStageData();
        // Stage 0 is damage only beside progress or products, as in the cases above. Alone it is
        // how a record begins, and it has to stay 0 without a warning.
        EXPECT_EQ(TakeIn(isCloudCopy), 0);
        EXPECT_EQ(stage.stageIndex, 0);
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
    // The top level in play is this row's Lv, 2. The product's MaxLevel of 1 is not itself that
    // level, and level 3 of the price list is out of reach.
    test::SetRows<ProductJumpTable>({{.Index = 1, .Lv = 2}});
    // A sound stage that owns both products, so that only their levels can give warnings.
    stage.ChangeStageIndex(101);
    stage.AddCurrentProduct(5);
    stage.AddCurrentProduct(6);
    struct Case {
        int level;
        int mended;
        int price;
    };
    for (const bool isCloudCopy : Ways) {
        // Going from 3 to 2 shows that a row in the price list is not enough to make a level
        // valid.
        for (const auto& [level, mended, price] : {Case{9, 2, 9}, {3, 2, 9}, {0, 1, 7}, {-4, 1, 7}, {2, 2, 9}}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (isCloudCopy ? ", copy" : ""));
            stage.SetProductPrice(5, level, false);
            stage.SetProductPrice(6, -level, false); // It has no list: only a level below 1 is wrong.
            const int mendedOfNoList = std::max(-level, 1);
            // One warning for each product mended. Level 9 gives two, as 5 goes to 2 and 6 goes
            // from -9 to 1; level -4 gives one, as 6 then has a valid 4; level 2 gives one, for
            // product 6 at -2.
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
    // The number of rows of a grade is its top level: 3 for the cap, whose Common grade is written
    // "Normal" here, and 1 for the scooter.
    test::SetRows<CostumeUpgradeTable>({{.Index = 1, .Grade = "Normal"},
                                        {.Index = 2, .Grade = "Normal"},
                                        {.Index = 3, .Grade = "Normal"},
                                        {.Index = 4, .Grade = "Rare"}});
    for (const bool isCloudCopy : Ways) {
        SCOPED_TRACE(isCloudCopy ? "copy" : "save");
        // Each entry holds its own id, the costume and the level. 7 comes down to 3, while 0 and
        // -2 come up to 1.
        costumes.costumeInventoryData = {{1, {1, Cap, 7}}, {2, {2, Cap, 0}}, {3, {3, Scooter, -2}}, {4, {4, Cap, 3}}};
        // Costume 4 is owned but belongs on the head, and 99 is not owned, so the body and the
        // accessory slot both end at 0, which means empty.
        costumes.equipedCostumeData = {
            {CostumeType::Head, 1}, {CostumeType::Body, 4}, {CostumeType::Accessory, 99}, {CostumeType::Vehicle, 3}};
        costumes.costumeHistoryLevelData = {{Cap, 9}, {Scooter, 1}};
        // Three costume levels, two slots and the cap's level of 9 in the history.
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
        // 10 and twice 1 for the two levels above the first. The unmended level 7 would give 16,
        // so the buff must be counted from the mended level.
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
        // Read anew in each round, because the end of the round before has moved the clock.
        const int64_t now = TimeHelper::GetUniversalTime();
        // Despite the name, the values are the moments at which the offers began, in ticks. Offer
        // 3 began 60 seconds ago and has 3600 - 60 = 3540 seconds left.
        user.userShopData.userTimingPackageRemainTimeData = {{3, now - 60 * TimeSpan::TicksPerSecond},
                                                             {4, now + TimeSpan::TicksPerSecond},
                                                             {5, DateTime(9507, 1, 1).Ticks()},
                                                             {9, now}};
        // Offers 4 and 5 begin too late, if only by a second, and group 9 has no row.
        EXPECT_EQ(TakeIn(isCloudCopy), 3);
        EXPECT_THAT(user.userShopData.GetRunningOffers(),
                    ElementsAre(RunningOffer{3, 3540}, RunningOffer{4, 3600}, RunningOffer{5, 7200}));
        ExpectSavedAsMended(isCloudCopy);

        // They end one length of theirs from now.
        SetNow(TimeHelper::GetCurrentDateTime() + TimeSpan::FromSeconds(3601));
        // Offer 5 has 7200 - 3601 = 3599 seconds left. Offer 4 needs the odd second to be gone, as
        // an offer with 0 seconds left still runs.
        EXPECT_THAT(user.userShopData.GetRunningOffers(), ElementsAre(RunningOffer{5, 3599}));
        SetNow(TimeHelper::GetCurrentDateTime() + TimeSpan::FromSeconds(3600));
        EXPECT_THAT(user.userShopData.GetRunningOffers(), testing::IsEmpty());
    }
}

} // namespace
} // namespace fizz
