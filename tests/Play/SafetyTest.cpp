#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/Cloud/SaveLoadManager.h"
#include "Game/UserData/SavedNumbers.h"
#include "Support/PlayTest.h"

#include <ctime>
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

    // Each price and costume level within its list, each slot wearing an owned costume of its own, and each timed
    // offer of a group that there is, begun already.
    void ExpectNothingImpossible()
    {
        using testing::AllOf, testing::Ge, testing::Le;
        for (const auto& [product, price] : user().userStageData.GetCurrentProducts()) {
            EXPECT_THAT(price.level, AllOf(Ge(1), Le(GetLastPriceLevel(product)))) << "product " << product;
        }
        const UserCostumeData& costumes = user().userCostumeData;
        const auto topOf = [](int costumeIndex) {
            return GetTable<CostumeUpgradeTable>().TopLevel(GetTable<CostumeTable>().GetData(costumeIndex).Grade);
        };
        for (const auto& [id, costume] : costumes.costumeInventoryData) {
            EXPECT_THAT(costume.costumeLevel, AllOf(Ge(1), Le(topOf(costume.costumeIndex)))) << "costume " << id;
        }
        for (const auto& [costumeIndex, level] : costumes.costumeHistoryLevelData) {
            EXPECT_LE(level, topOf(costumeIndex)) << "costume " << costumeIndex;
        }
        for (const auto& [slot, id] : costumes.equipedCostumeData) {
            if (id != 0) {
                ASSERT_TRUE(costumes.costumeInventoryData.contains(id)) << ToString(slot);
                EXPECT_EQ(GetTable<CostumeTable>().GetData(costumes.costumeInventoryData.at(id).costumeIndex).Type,
                          slot);
            }
        }
        for (const auto& [group, start] : user().userShopData.userTimingPackageRemainTimeData) {
            EXPECT_TRUE(GetTable<GroupTable>().Contains(group)) << "group " << group;
            EXPECT_LE(start, TimeHelper::GetUniversalTime()) << "group " << group;
        }
    }

    // Rewrites one field of a stored record, which holds each as a text of its own.
    static void Rewrite(Store& store, std::string_view key, std::string_view field,
                        const std::function<void(Json&)>& change)
    {
        Json record = Json::Parse(store.GetString(key));
        Json value = Json::Parse(record[field].AsString());
        change(value);
        record.Set(field, value.ToString());
        store.SetString(key, record.ToString());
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

TEST_F(SafetyTest, ASaveOrCloudCopyThatNamesWhatCannotBeGoesOnFromTheGoodCopyOrTheNearestSoundValues)
{
    // A common cap far past its grade's last level, worn on the head and on the body; a costume worn that is not owned;
    // and timed offers that begin in 2100, one of them of a group that there is not.
    constexpr int cap = 51001;
    const Json damagedCap =
        Json::Object{{"idNumber", 900}, {"costumeIndex", cap}, {"costumeLevel", 99}, {"costumeExp", 0}};
    const auto damageWorn = [](Json& worn) {
        worn.Set("Head", 900);
        worn.Set("Body", 900);
        worn.Set("Accessory", 901);
    };
    const int64_t later = DateTime(2100, 1, 1).Ticks();
    const Json damagedOffers = Json::Object{{"16001", later}, {"99999", later}};

    const auto expectAt = [&](int stage, int gems) {
        EXPECT_EQ(user().userStageData.stageIndex, stage);
        EXPECT_EQ(user().userStageData.themeIndex, ThemaOf(stage));
        EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems);
        EXPECT_EQ(user().GetItem(44003), 0);
        for (const GoodsType goods : EnumValues<GoodsType>()) {
            EXPECT_GE(user().GetGoods(goods), 0) << ToString(goods);
        }
        EXPECT_EQ(ValueOr(user().userCostumeData.equipedCostumeData, CostumeType::Head), 900);
        ExpectNothingImpossible();
    };
    // Writes the damage over what the last game left, into its good copy too or not, and starts a game on it.
    const auto damageAndStart = [&](const std::string& stageRecord, bool isCopyDamaged,
                                    std::optional<drive::Driver>& run) {
        {
            Store store(options.dataFolder);
            if (!isCopyDamaged) {
                store.RenewGoodCopy();
            }
            store.SetString("UserStage", stageRecord);
            store.SetString("UserGoods", R"({"goods":"{\"41001\":-5,\"41002\":-9}"})");
            store.SetString("UserItem", R"({"item":"{\"44003\":-2}"})");
            Rewrite(store, "UserCostume", "costumeInventoryData", [&](Json& owned) { owned.Set("900", damagedCap); });
            Rewrite(store, "UserCostume", "equipedCostumeData", damageWorn);
            Rewrite(store, "UserCostume", "costumeHistoryLevelData",
                    [&](Json& history) { history.Set(std::to_string(cap), 99); });
            Rewrite(store, "UserShop", "timingPackageRemainTime", [&](Json& offers) { offers = damagedOffers; });
            store.Flush(); // The first of a run renews the good copy, unless that was done.
        }
        run.emplace(options);
        run->Run("start");
    };
    int product = 0;
    {
        drive::Driver run(options);
        run.Run("start");
        run.Run("stage 102");
        run.Run("give 41001 7");
        product = std::ranges::find(GetTable<ProductTable>().DataList(), 102, &ProductTableData::Stage)->Index;
        run.Quit();
    }

    // Past the last stage of its theme, in a theme that does not exist, before the first stage of all, a stage of
    // another theme with a price level past the product's list, and no stage beside another theme and bought steps.
    const Json pastItsList = Json::Object{{std::to_string(product), Json::Object{{"Item1", 999}, {"Item2", 0}}}};
    const std::string damages[] = {
        R"({"stage":"106","thema":"1"})", R"({"stage":"4203","thema":"42"})", R"({"stage":"-3","thema":"-1"})",
        Json(Json::Object{{"stage", "102"}, {"thema", "3"}, {"productData", pastItsList.ToString()}}).ToString(),
        R"({"stage":"0","thema":"2","facilityRemainCost":"{\"5\":0}"})"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        std::optional<drive::Driver> run;
        damageAndStart(damage, false, run);
        expectAt(102, 7);
        run->Quit();
    }

    // Damaged in the good copy too, and without products to tell the stage, the first stage of the theme stands in,
    // or the first of all, from its start; a stage of the tables goes on in its own theme.
    for (const auto& [damage, stage] :
         {std::pair{damages[0], 101}, {damages[1], 101}, {damages[2], 101}, {damages[3], 102}, {damages[4], 201}}) {
        SCOPED_TRACE(damage);
        std::optional<drive::Driver> run;
        damageAndStart(damage, true, run);
        expectAt(stage, 0);
        if (damage == damages[4]) {
            EXPECT_THAT(user().userStageData.GetPurchasedFacilitys(), testing::Not(testing::Contains(5)));
        }
        run->Quit();
    }

    // A cloud copy is mended before it takes the record's place.
    Start();
    Run("open PopupMenu");
    Run("wait 0.5");
    for (const char* button : {"tap Account", "wait 0.5", "tap Google", "wait 0.5"}) {
        Run(button);
    }
    Json copy = Json::Parse(user().GetAllUserData());
    Json stageRecord = copy["userStageData"];
    stageRecord.Set("themeIndex", 7);
    stageRecord.Set("stageIndex", 9999);
    copy.Set("userStageData", stageRecord);
    copy.Set("_userGoodsData", Json::Object{{"41001", -3}, {"41002", -1}});
    copy.Set("_userItemInventoryData", Json::Object{{"44003", -1}});
    Json costumeRecord = copy["userCostumeData"];
    Json owned = costumeRecord["costumeInventoryData"];
    owned.Set("900", damagedCap);
    costumeRecord.Set("costumeInventoryData", owned);
    Json worn = costumeRecord["equipedCostumeData"];
    damageWorn(worn);
    costumeRecord.Set("equipedCostumeData", worn);
    copy.Set("userCostumeData", costumeRecord);
    Json shopRecord = copy["userShopData"];
    shopRecord.Set("userTimingPackageRemainTimeData", damagedOffers);
    copy.Set("userShopData", shopRecord);
    SaveLoadManager::Get().Send_SaveData(copy.ToString(), {});
    Run("wait 0.5");
    PopupManager::Instance()->CloseAllPopup();
    Run("open PopupDataLoad");
    Run("wait 0.5");
    Run("tap Load");
    Run("start");
    expectAt(101, 0);
    ExpectTheMartStillEarns();
}

TEST_F(SafetyTest, ADamagedSaveTakesTheLevelsWornCostumesAndOffersOfItsSoundGoodCopy)
{
    // The last game: two products at price level 20, a cap at level 3 on the head, and an offer running.
    constexpr int cap = 51001;
    constexpr int group = 16001;
    std::vector<int> products;
    int capId = 0;
    int64_t offerStart = 0;
    {
        drive::Driver run(options);
        run.Run("start");
        run.Run("stage 102");
        UserStageData& stage = user().userStageData;
        for (const ProductTableData& product : GetTable<ProductTable>().GetProductDataList(102).first(2)) {
            stage.AddCurrentProduct(product.Index);
            stage.SetProductPrice(product.Index, 20);
            products.push_back(product.Index);
        }
        user().userCostumeData.AddCostume(cap, 3, true, [&](int id) { capId = id; });
        user().userCostumeData.EquipCostume(capId);
        user().userShopData.AddTimingPackageRemainTime(GetTable<GroupTable>().GetData(group));
        offerStart = user().userShopData.userTimingPackageRemainTimeData.at(group);
        run.Run("wait 60");
        options.calendarStart = run.engine().clock().LocalNow();
        run.Quit();
    }

    // Only save.db is damaged: levels past what play reaches or below 1, a head that wears what it does not own, a
    // body that wears the cap, and the offer begun in the year 9507 beside one of a group that there is not.
    {
        Store store(options.dataFolder);
        store.RenewGoodCopy();
        Rewrite(store, "UserStage", "productData", [&](Json& levels) {
            for (const auto& [product, level] : {std::pair{products[0], 9999}, {products[1], -4}}) {
                levels.Set(std::to_string(product), Json::Object{{"Item1", level}, {"Item2", 0}});
            }
        });
        Rewrite(store, "UserCostume", "costumeInventoryData", [&](Json& owned) {
            owned.Set(
                std::to_string(capId),
                Json::Object{{"idNumber", capId}, {"costumeIndex", cap}, {"costumeLevel", 99}, {"costumeExp", 0}});
        });
        Rewrite(store, "UserCostume", "costumeHistoryLevelData",
                [&](Json& history) { history.Set(std::to_string(cap), 99); });
        Rewrite(store, "UserCostume", "equipedCostumeData", [&](Json& worn) {
            worn.Set("Head", 901);
            worn.Set("Body", capId);
        });
        const int64_t later = DateTime(9507, 1, 1).Ticks();
        Rewrite(store, "UserShop", "timingPackageRemainTime",
                [&](Json& offers) { offers = Json::Object{{std::to_string(group), later}, {"99999", later}}; });
        store.Flush();
    }
    drive::Driver run(options);
    run.Run("start");

    const UserStageData& stage = user().userStageData;
    for (const int product : products) {
        EXPECT_EQ(stage.GetProductLevel(product), 20) << "product " << product;
        EXPECT_EQ(stage.GetProductPrice(product), GetTable<ProductPriceTable>().GetProductProfit(
                                                      GetTable<ProductTable>().GetData(product).PriceIndex, 20));
    }
    const UserCostumeData& costumes = user().userCostumeData;
    EXPECT_EQ(costumes.costumeInventoryData.at(capId).costumeLevel, 3);
    EXPECT_EQ(costumes.GetCostumeHistoryLevel(cap), 3);
    EXPECT_EQ(ValueOr(costumes.equipedCostumeData, CostumeType::Head), capId);
    EXPECT_EQ(ValueOr(costumes.equipedCostumeData, CostumeType::Body), 0);
    EXPECT_THAT(user().userShopData.userTimingPackageRemainTimeData,
                testing::ElementsAre(testing::Pair(group, offerStart)));
    ExpectNothingImpossible();
}

TEST_F(SafetyTest, AStageThatCannotBeGoesOnWithItsOwnRecordAtTheGoodCopysStageOrElseAtTheStageOfItsProgress)
{
    // What belongs to a stage, as the record holds it.
    struct Progress {
        int stage = 0;
        std::vector<int> steps;
        std::vector<std::pair<int, int>> levels;
        int upgrade = 0;

        void ExpectEqual(const Progress& other) const
        {
            EXPECT_EQ(stage, other.stage);
            EXPECT_EQ(steps, other.steps);
            EXPECT_EQ(levels, other.levels);
            EXPECT_EQ(upgrade, other.upgrade);
        }
    };
    constexpr int upgrade = int(BuffType::AddCustomer);
    const auto progress = [&] {
        const UserStageData& stage = user().userStageData;
        Progress now{stage.stageIndex, stage.GetPurchasedFacilitys(), {}, user().GetMartStageUpgradeLevel(upgrade)};
        for (const auto& [product, level] : stage.GetCurrentProducts()) {
            now.levels.emplace_back(product, level.level);
        }
        return now;
    };
    // Buys the steps, sets the first products' price levels as far as play reaches, and buys the stage's upgrade.
    const auto play = [&](std::initializer_list<int> steps, std::initializer_list<int> levels, int upgrades) {
        UserStageData& stage = user().userStageData;
        for (const int step : steps) {
            stage.SetFacilityRemainCost(step, 0);
        }
        auto products = GetTable<ProductTable>().GetProductDataList(stage.stageIndex).begin();
        for (const int level : levels) {
            stage.AddCurrentProduct(products->Index);
            stage.SetProductPrice(products->Index, std::min(level, GetLastPriceLevel(products->Index)));
            ++products;
        }
        for (int bought = 0; bought < upgrades; ++bought) {
            user().AddMartStageUpgradeLevel(upgrade);
        }
    };

    // The stage number damaged beside a sound good copy, in both files, or a step of 103 that 102 had bought shown
    // as bought beside the copy at 102.
    enum class Damage { Stage, BothStages, Step };
    for (const Damage damage : {Damage::Stage, Damage::BothStages, Damage::Step}) {
        SCOPED_TRACE(int(damage));
        const bool isCopyDamaged = damage == Damage::BothStages;
        fs::remove_all(options.dataFolder);
        {
            drive::Driver run(options);
            run.Run("start");
            run.Run("stage 102");
            play({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17}, {20, 20, 5}, 1);
            run.Quit();
        }
        const fs::path copyAt102 = options.dataFolder.parent_path() / "copy-at-102.db";
        fs::copy_file(options.dataFolder / "save.good.db", copyAt102, fs::copy_options::overwrite_existing);
        Progress at102;
        Progress at103;
        {
            drive::Driver run(options);
            run.Run("start");
            at102 = progress();
            run.Run("stage 103");
            play({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {40, 40, 20, 16}, 3);
            run.Run("give 41001 7");
            at103 = progress();
            if (damage == Damage::Step) {
                user().userStageData.SetFacilityRemainCost(17, -100);
            } else {
                user().userStageData.stageIndex = 4203;
                user().userStageData.SaveStageData();
            }
            run.Quit();
        }
        // The quit wrote the damage into both files; the good copy of the last game goes back in its place.
        if (!isCopyDamaged) {
            fs::copy_file(copyAt102, options.dataFolder / "save.good.db", fs::copy_options::overwrite_existing);
        }
        ASSERT_EQ(at102.stage, 102);
        {
            drive::Driver run(options);
            run.Run("start");
            progress().ExpectEqual(damage == Damage::Stage ? at102 : at103);
            EXPECT_EQ(user().GetGoods(GoodsType::Dia), 7) << "The save's own";
            if (damage == Damage::Step) {
                EXPECT_EQ(user().userStageData.GetFacilityRemainCost(17),
                          GetTable<StageTable>().GetStageData(103)[16].UnlockCost)
                    << "The copy's step 17 is one of another stage";
            }
            ExpectNothingImpossible();
            run.Quit();
        }
        // Both files are written so.
        const Store store(options.dataFolder);
        const int stage = damage == Damage::Stage ? 102 : 103;
        for (const std::string& text : {store.GetString("UserStage"), *store.GoodCopyString("UserStage")}) {
            EXPECT_EQ(Json::Parse(text)["stage"], Json(std::to_string(stage)));
        }
    }
}

// The numbers that play stops at, each past its top in the save alone and in both files: the good copy's, or else the
// most that play reaches, and for a count of today's uses the day's limit, so that a gift taken is not given again;
// the time owed and the costume bank, which would pay their top out at once, hold nothing.
TEST_F(SafetyTest, ANumberPastWhatPlayReachesTakesTheGoodCopysOrElseTheTopAndTheStartStaysShort)
{
    constexpr int strawberry = 10211;
    constexpr int freeGift = 11031;
    const auto wrapped = [](std::string_view field) {
        return [field](Store& store, std::string_view key, const Json& value) {
            Rewrite(store, key, field, [&](Json& held) { held = value; });
        };
    };
    const auto mapped = [](int entry) {
        return [entry](Store& store, std::string_view key, const Json& value) {
            Json map = Json::Parse(store.GetString(key));
            map.Set(std::to_string(entry), value);
            store.SetString(key, map.ToString());
        };
    };
    const auto giftsToday = [](Store& store, std::string_view key, const Json& value) {
        Rewrite(store, key, "dailyPurchaseHistory", [&](Json& today) { today.Set(std::to_string(freeGift), value); });
    };
    struct Case {
        const char* key;
        std::function<void(Store&, std::string_view, const Json&)> damage;
        BigInt damaged;
        std::function<int64_t()> held;
        int64_t sound;  // As the game below leaves it.
        int64_t mended; // With no sound copy: the top, or 0 where the top would pay out what was never earned.
    };
    const Case cases[] = {
        {"UserOtherData", wrapped("piggyBankCount"), INT32_MAX, [] { return user().userOtherData.piggyBankCount; }, 34,
         500},
        {"UserOtherData", wrapped("adCostumeBankCount"), INT32_MAX,
         [] { return user().userOtherData.ADCostumeBankCount(); }, 3, 0},
        {"UserTime", wrapped("owedOfflineTime"), 100'000'000, [] { return user().userTimeData.OwedOfflineTime(); },
         7200, 0},
        {"UserProductJumpUpgrade", mapped(strawberry), 100'000, [] { return user().GetProductJumpUpgrade(strawberry); },
         3, 5},
        {"UserManagerUpgrade", mapped(int(BuffType::OfflineReward)), INT32_MAX,
         [] { return user().GetManagerUpgradeLevel(BuffType::OfflineReward); }, 2, 10},
        {"UserShop", giftsToday, INT32_MAX, [] { return user().userShopData.GetDailyPurchasd(freeGift); }, 1, 1},
        // Past the width of its field, a number is the end of its range, and then as above.
        {"UserShop", giftsToday, BigInt::Pow(2, 63), [] { return user().userShopData.GetDailyPurchasd(freeGift); }, 1,
         1},
        {"UserStage", wrapped("stage"), BigInt(INT32_MAX) + 1, [] { return user().userStageData.stageIndex; }, 102,
         101},
        {"UserStage_ProductCount", mapped(strawberry), 100'000,
         [] {
             const Json counts = Json::Parse(Engine::Get().store().GetString("UserStage_ProductCount"));
             return counts[std::to_string(strawberry)].AsInt64();
         },
         5, 8},
    };
    const auto play = [&] {
        fs::remove_all(options.dataFolder);
        drive::Driver run(options);
        run.Run("start");
        run.Run("stage 102");
        for (const int step : {1, 2, 3, 4}) {
            user().userStageData.SetFacilityRemainCost(step, 0);
        }
        user().userOtherData.piggyBankCount = 34;
        user().userOtherData.AddADCostumeCount(3);
        user().userTimeData.OweOfflineTime(7200, 7200);
        user().GetProductJumpUpgrade(strawberry);
        user().ProductJumpUpgrade(strawberry, 2);
        for (int level = 0; level < 2; ++level) {
            user().AddManagerUpgradeLevel(BuffType::OfflineReward);
        }
        user().userShopData.AddPurchaseHistory(GetTable<ShopTable>().GetData(freeGift), 1);
        user().userStageData.SetProductCount(strawberry, 5);
        run.Quit();
    };
    // The work of a start is the processor's time that it takes, which other programs on the machine do not stretch.
    const auto processorSeconds = [] { return double(std::clock()) / CLOCKS_PER_SEC; };
    const auto timedStart = [&] {
        const double begun = processorSeconds();
        drive::Driver run(options);
        run.Run("start");
        return processorSeconds() - begun;
    };
    play();
    const double soundStart = timedStart();

    for (const bool isCopyDamaged : {false, true}) {
        for (const Case& number : cases) {
            SCOPED_TRACE(fmt::format("{} at {}{}", number.key, number.damaged, isCopyDamaged ? ", both files" : ""));
            play();
            {
                Store store(options.dataFolder);
                if (!isCopyDamaged) {
                    store.RenewGoodCopy();
                }
                number.damage(store, number.key, Json(number.damaged));
                store.Flush();
            }
            drive::Driver run(options);
            const double begun = processorSeconds();
            run.Run("start");
            const double seconds = processorSeconds() - begun;
            run.Run("wait 2"); // For the shelf's stock to land.
            EXPECT_EQ(number.held(), isCopyDamaged ? number.mended : number.sound);
            EXPECT_LT(seconds, 2 * soundStart + 1) << "The start of a sound save takes " << soundStart << " s";
            run.Quit();
        }
    }
}

// Raises each number that play stops at to the most that it reaches: the highest value within its bounds, for every
// number whose bounds have a top, but for those whose top is where play begins.
class ToTheTop : public NumberWalk {
public:
    void Visit(std::string_view what, const std::string&, NumberRef value, std::optional<BigInt>,
               const Bounds& bounds) override
    {
        static constexpr std::string_view Beginnings[] = {"what is left to pay for step", "the state of the button",
                                                          "the next costume number", "the held step of"};
        const auto isBeginning = [&](std::string_view name) { return what.starts_with(name); };
        const BigInt held = value.Get();
        value.Set(BigInt(INT64_MAX));
        BigInt high = value.Get();
        value.Set(held);
        if (!bounds.isSound || bounds.IsSound(high) || std::ranges::any_of(Beginnings, isBeginning)) {
            return;
        }
        // What another number raised may have left below its bounds rises with it.
        BigInt low = bounds.IsSound(held) ? held : bounds.nearest(held);
        while (high - low > 1) {
            const BigInt middle = (low + high) / 2;
            (bounds.IsSound(middle) ? low : high) = middle;
        }
        value.Set(low);
        ++raised;
    }

    int raised = 0;
};

// A late player: stage 305 bought up, with every upgrade, the banks full, 25,200 s owed with the manager's bonus,
// costumes at their tops, today's spins and gifts taken, and 10^60 in money. The save loads as it was.
TEST_F(SafetyTest, ALatePlayersSaveAtEveryTopLoadsWithNothingMended)
{
    constexpr int stageId = 305;
    {
        drive::Driver run(options);
        run.Run("start");
        run.Run("stage 305");
        UserData& player = user();
        UserStageData& stage = player.userStageData;
        for (int step = 1; step <= std::ssize(GetTable<StageTable>().GetStageData(stageId)); ++step) {
            stage.SetFacilityRemainCost(step, 0);
        }
        for (const ProductTableData& product : GetTable<ProductTable>().GetProductDataList(stageId)) {
            stage.AddCurrentProduct(product.Index);
            stage.SetProductPrice(product.Index, GetLastPriceLevel(product.Index));
            player.GetProductJumpUpgrade(product.Index);
            stage.SetProductCount(product.Index, 1);
        }
        for (const auto& upgrade : GetTable<StageManagementUpgradeTable>().GetStageManagementUpgradeData(stageId)) {
            if (upgrade.TargetIndex > 0) {
                player.StageManagementIndividualUpgrade(upgrade.Index, upgrade.TargetIndex);
            } else {
                player.StageManagementUpgrade(upgrade.Index);
            }
        }
        for (const int buff : GetTable<UpgradeStageTable>().GetBuffList()) {
            player.AddMartStageUpgradeLevel(buff);
        }
        for (const int buff : GetTable<ManagerUpgradeTable>().GetBuffIndexList()) {
            player.AddManagerUpgradeLevel(buff);
        }
        for (const CostumeTableData& costume : GetTable<CostumeTable>().DataList()) {
            player.userCostumeData.AddCostume(costume.Index);
        }
        player.userOtherData.OnPurchaseMembership();
        player.userOtherData.OnUseDailyRoulette();
        player.userOtherData.AddPiggyBackCount();
        player.userOtherData.AddADCostumeCount(1);
        player.userTimeData.OweOfflineTime(60, 60);
        for (const ShopTableData& row : GetTable<ShopTable>().DataList()) {
            if (row.LimitedType == ShopLimitedType::Daily) {
                player.userShopData.AddPurchaseHistory(row, 1);
            }
        }
        IdMap<int> order;
        for (const ProductTableData& product : GetTable<ProductTable>().GetProductDataList(stageId)) {
            order[product.Index] = 1;
        }
        stage.SetNewVIPCustomerData(order);

        ToTheTop top;
        player.WalkNumbers(top, player);
        EXPECT_GT(top.raised, 100);
        player.SetGoods(GoodsType::Money, BigInt::Pow(10, 60));
        player.SaveAllUserData();
        for (const auto& [product, price] : stage.GetCurrentProducts()) {
            ASSERT_EQ(price.level, GetLastPriceLevel(product));
        }
        EXPECT_EQ(player.userTimeData.OwedOfflineTime(), 25'200);
        EXPECT_EQ(player.userOtherData.piggyBankCount, 500);
        run.Quit();
    }
    std::vector<std::string> mends;
    const log::Listener listener([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) {
            mends.emplace_back(line);
        }
    });
    for (int start = 0; start < 2; ++start) {
        drive::Driver run(options);
        run.Run("start");
        run.Run("wait 2");
        ASSERT_EQ(user().userStageData.stageIndex, stageId);
        EXPECT_EQ(user().userTimeData.OwedOfflineTime(), 25'200);
        EXPECT_EQ(user().userOtherData.piggyBankCount, 500);
        EXPECT_EQ(user().userOtherData.ADCostumeBankCount(), 20);
        EXPECT_EQ(user().GetGoods(GoodsType::Money), BigInt::Pow(10, 60));
        run.Quit();
    }
    EXPECT_THAT(mends, testing::IsEmpty());
}

// A hire as long as play makes it: the package that doubles hires, the manager's bonus at its top, and the three
// costumes that lengthen hires worn at their last level. The hire that the screen starts loads whole, twice.
TEST_F(SafetyTest, TheLongestHireThatPlayGivesLoadsUncut)
{
    constexpr int fish = 10111;
    constexpr BuffType longer = BuffType::AddAllEmployeeTime;
    Start();
    for (int level = 1; user().userStageData.GetProductLevel(fish) == 0; ++level) {
        StageObject::Current()->SetPurchasedObject(level, true, false, false);
    }
    user().SetGoods(GoodsType::Money, 1'000'000);
    user().AddItems(int(StepPackageRewardType::NPC), 1);
    for (int level = 0; level < std::ssize(GetTable<ManagerUpgradeTable>().GetBuffLevelList(int(longer))); ++level) {
        user().AddManagerUpgradeLevel(longer);
    }
    UserCostumeData& costumes = user().userCostumeData;
    for (const int costume : {51009, 52008, 54007}) {
        costumes.AddCostume(costume, UserCostumeData::TopLevelOf(costume));
        costumes.EquipCostume(costumes.FindCostume(costume));
    }
    Run("open PopupProductManagement");
    Run("wait 0.5");
    Run("tap Buttons/Pay");
    const int64_t seconds = GetHireSeconds(HireKind::Paid);
    ASSERT_EQ(seconds, 300 * (200 + 200 + 3 * 20) / 100);
    ASSERT_GE(HireManager::Instance()->RemainTime(fish, int(HireKind::Paid)), seconds - 1);
    Run("wait 3");

    std::vector<std::string> mends;
    const log::Listener listener([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) {
            mends.emplace_back(line);
        }
    });
    for (int start = 0; start < 2; ++start) {
        const int64_t left = HireManager::Instance()->RemainTime(fish, int(HireKind::Paid));
        EXPECT_GT(left, seconds - 10);
        Start();
        // Less the few seconds that a quit and a start take.
        EXPECT_THAT(HireManager::Instance()->RemainTime(fish, int(HireKind::Paid)),
                    testing::AllOf(testing::Ge(left - 5), testing::Le(left)));
    }
    EXPECT_THAT(mends, testing::IsEmpty());
}

TEST_F(SafetyTest, AnOfferRunningWhenTheClockIsSetBackIsThereAfterARestartAndStillEnds)
{
    constexpr int group = 16001;
    {
        drive::Driver run(options);
        run.Run("start");
        user().userShopData.AddTimingPackageRemainTime(GetTable<GroupTable>().GetData(group));
        run.Run("wait 60");
        options.calendarStart = run.engine().clock().LocalNow() - 2h;
        run.Quit();
    }
    Start();
    const int64_t length = GetTable<GroupTable>().GetData(group).LimitedDuration;
    const std::vector<RunningOffer> offers = user().userShopData.GetRunningOffers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].group, group);
    // The minute that it ran is not given back: the game's now stands where it had got to.
    EXPECT_THAT(offers[0].remainSeconds, testing::AllOf(testing::Le(length - 60), testing::Ge(length - 61)));

    // It ends once the clock is past that again and the rest of its time has gone by.
    Run("away 7200");
    Run(fmt::format("wait {}", length + 2));
    EXPECT_THAT(user().userShopData.userTimingPackageRemainTimeData, testing::IsEmpty());
}

// A game killed mid-play goes on from what it last saved: an offer started again with the clock set back has no more
// left than then, and the time that it ran is not given back.
TEST_F(SafetyTest, AnOfferKilledAndStartedWithTheClockSetBackHasNoMoreLeftThanItsSave)
{
    constexpr int group = 16002;
    Start();
    user().userShopData.AddTimingPackageRemainTime(GetTable<GroupTable>().GetData(group));
    Run("wait 600");
    const int64_t leftAtTheKill = user().userShopData.GetRunningOffers().at(0).remainSeconds;
    Kill();
    options.calendarStart = *options.calendarStart - 5min;
    Start();
    const std::vector<RunningOffer> offers = user().userShopData.GetRunningOffers();
    ASSERT_EQ(offers.size(), 1u);
    // The save is at most one interval of the saving behind the kill.
    EXPECT_THAT(offers[0].remainSeconds, testing::AllOf(testing::Ge(leftAtTheKill), testing::Le(leftAtTheKill + 30)));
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
