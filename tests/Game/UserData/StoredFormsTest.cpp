#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/TimeHelper.h"
#include "Game/UserData/SavedNumbers.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using Texts = std::map<std::string, std::string>;

// A player some way into the game, key by key. No two fields of one record share a value where they can help it.
const Texts Player = {
    {"UserGoods", R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":10}"})"},
    {"UserItem", R"({"item":"{\"44003\":1,\"31011\":0}"})"},
    {"UserCouponeData",
     R"([{"id":"WELCOME","title":"0000","description":"선물 \"A\"","rewards":[{"type":"goods","id":"dia","count":50}],)"
     R"("isConsumed":true,"isDeleted":false,"expiredAt":"2024-06-01T00:00:00Z","canSearch":true,)"
     R"("consumedAt":"2024-05-14T09:30:00.1234567+09:00"}])"},
    {"UserMartStageUpgrade", R"({"6001":2})"},
    {"UserProductMakeTimeUpgrade", R"({"11":3})"},
    {"UserHireNpcUpgrade", R"({"31001":4})"},
    {"UserStageManagementUpgrade", R"({"9":true,"2":false})"},
    {"UserStageManagementIndividualUpgrade", R"({"5":true})"},
    {"UserButtonShow", R"({"103":1,"101":0})"},
    {"UserManagerUpgrade", R"({"6000":7})"},
    {"UserProductJumpUpgrade", R"({"11":12})"},
    {"UserADSHireTime", R"({"496017":90})"},
    {"UserMartStageHireUpgrade", R"({"31001":5})"},
    {"InhouseRewardData", R"({"1":true})"},
    {"UserCount", R"({"interaction":"{\"5003\":6}"})"},
    {"SimpleLog", R"({"log":"[\"m_tutorial_Guard\"]"})"},
    {"SimpleLogCount", R"({"count":"{\"Roulette\":2,\"RewardAD\":8}"})"},
    {"UserMissionGroupData",
     R"({"DailyMission":{"PRODUCT_SELL-0":{"count":3,"completeList":[true,false],"isLoaded":false,)"
     R"("missionDataIndex":0,"holdIndex":-1}}})"},
    {"UserStage", R"({"stage":"203","thema":"2","isGetReward":"true","stageReward":"[1,0]",)"
                  R"("facilityRemainCost":"{\"3\":0,\"1\":15}","productData":"{\"11\":{\"Item1\":1,\"Item2\":7}}",)"
                  R"("vipCustomerData":"{\"11\":{\"Item1\":4,\"Item2\":3}}","vipDuration":"60","visitcustomer":"21",)"
                  R"("visitvipcustomer":"22","visitincomecustomer":"23","visitvipincomecustomer":"24",)"
                  R"("customerbuyproduct":"{\"11\":25}"})"},
    {"UserStage_ProductCount", R"({"11":26})"},
    {"UserCostume", R"({"idNumber":"9","costumeInventoryData":"{\"8\":{\"idNumber\":8,\"costumeIndex\":50001,)"
                    R"(\"costumeLevel\":2,\"costumeExp\":3}}",)"
                    R"("equipedCostumeData":"{\"Head\":8,\"Body\":0,\"Accessory\":0,\"Vehicle\":0}",)"
                    R"("costumeHistoryLevelData":"{\"50001\":4}"})"},
    {"UserTutorial", R"({"clearedTutorials":"[4,1]","clearedInGameTutorials":"[3]"})"},
    {"UserSetting", R"({"isSFXOn":"false","isBGMOn":"true","isHaptic":"true","isAlarm":"false","language":"9"})"},
    {"UserShop",
     R"({"purchaseHistory":"{\"10003\":{\"Item1\":1,\"Item2\":638513712000000001}}",)"
     R"("dailyPurchaseHistory":"{\"11001\":2}","currentStageTimingPackage":"[3]","disposableTimingPackage":"[4]",)"
     R"("timingPackageRemainTime":"{\"5\":638513270000000005}","lookBookBuffHistory":"{\"6\":true}",)"
     R"("themaOnlyPackage":"[{\"Item1\":2,\"Item2\":7}]","isUniversalTime":"true"})"},
    {"UserOtherData",
     R"({"lastDailyRouletteTime":"638513712000000031","usedFreeRouletteCount":"0","usedADRouletteCount":"33",)"
     R"("piggyBankCount":"34","piggyBankStep":"2","isMembershipPurchased":"true",)"
     R"("dailyMembershipReceivedTime":"638513712000000035","adCostumeBankCount":"36",)"
     R"("isAdCostumeBankReceived":"false","adCostumeBankGetTime":"638513712000000037",)"
     R"("adCostumeBankClothIndex":"1","dailystoreitem":"{\"38\":false}","dailystoretime":"638513712000000039",)"
     R"("lookbookreward":"{\"40\":true}","logincount":"41","guardfree":"42","isUniversalTime":"true",)"
     R"("rouletteDayTime":"638513712000000043"})"},
    {"UserTime", R"({"recentAccessTime":"638513712000000003","adHistoryData":"{\"1\":638513712000000051}",)"
                 R"("weeklyReferenceTime":"638513712000000052","dayReferenceTime":"638513712000000053",)"
                 R"("isUniversalTime":"true","owedOfflineTime":"54",)"
                 R"("latestSeenTime":"638513712000000055"})"},
};

// The same player as one text.
const std::string WholePlayer =
    R"({"_userGoodsData":{"41002":18446744073709551616123,"41001":10},"_userItemInventoryData":{"44003":1,"31011":0},)"
    R"("_userMartStageUpgradeData":{"6001":2},"_userProductMakeTimeUpgradeData":{"11":3},)"
    R"("_userHireNpcUpgradeData":{"31001":4},"_userCouponeData":)" +
    Player.at("UserCouponeData") +
    R"(,"_userStageManagementUpgradeData":{"9":true,"2":false},"_userStageManagementIndividualUpgradeData":{"5":true},)"
    R"("_userButtonShowData":{"103":1,"101":0},"_userManagerUpgradeData":{"6000":7},"_userADSHireTimeData":{"496017":90},)"
    R"("_userProductJumpUpgradeData":{"11":12},"_userMartStageHireUpgradeData":{"31001":5},)"
    R"("userStageData":{"themeIndex":2,"stageIndex":203,"isGetReward":true,"stageRewards":[1,0],)"
    R"("_facilityRemainCostData":{"3":0,"1":15},"_currentProductData":{"11":{"Item1":1,"Item2":7}},)"
    R"("_currentProductCount":{"11":26},"visitCustomer":21,"visitVipCustomer":22,"vipCustomerIncome":24,)"
    R"("customerIncome":23,"_buyProductList":{"11":25},"_vipCustomerProductData":{"11":{"Item1":4,"Item2":3}},)"
    R"("vipDuration":60},"userCostumeData":{"_currentIDNumber":9,"costumeHistoryLevelData":{"50001":4},)"
    R"("costumeInventoryData":{"8":{"idNumber":8,"costumeIndex":50001,"costumeLevel":2,"costumeExp":3}},)"
    R"("equipedCostumeData":{"Head":8,"Body":0,"Accessory":0,"Vehicle":0}},)"
    R"("userTimeData":{"recentAccessTime":638513712000000003,"_adHistoryData":{"1":638513712000000051},)"
    R"("dayReferenceTime":638513712000000053,"weeklyReferenceTime":638513712000000052,"isUniversalTime":true,)"
    R"("owedOfflineTime":54,"latestSeenTime":638513712000000055},)"
    R"("userTutorialData":{"_clearedTutorials":[4,1],"_clearedInGameTutorials":[3]},)"
    R"("userSettingData":{"isSFXOn":false,"isBGMOn":true,"isHaptic":true,"isAlarm":false,"userlanguage":9,)"
    R"("IsSFXOn":false,"IsBGMOn":true,"IsHaptic":true,"IsAlarm":false,"UserLanguage":9},)"
    R"("userShopData":{"userPurchaseHistory":{"10003":{"Item1":1,"Item2":638513712000000001}},)"
    R"("userDailyPurchaseHistory":{"11001":2},"lookBookBuffHistory":{"6":true},)"
    R"("themaOnlyPurchaseHistory":[{"Item1":2,"Item2":7}],"userCurrentStageGroupData":[3],)"
    R"("userTimingPackageRemainTimeData":{"5":638513270000000005},"userDisposableTimingData":[4],"isUniversalTime":true},)"
    R"("userOtherData":{"_loginCount":41,"_lastDailyRouletteTime":638513712000000031,"_usedFreeRouletteCount":0,)"
    R"("_usedADRouletteCount":33,"_lastDailyStoreTime":638513712000000039,"_dailyStoreItem":{"38":false},)"
    R"("_lookBookRewardList":{"40":true},"_piggyBankCount":34,"_piggyBankStep":2,"_adCostumeBankCount":36,)"
    R"("_isAdCostumeBankReceived":false,"_adCostumeBankGetTime":638513712000000037,"_adCostumeBankClothIndex":1,)"
    R"("_adGuardFree":42,"_isMembershipPurchased":true,"_dailyMembershipReceivedTime":638513712000000035,)"
    R"("_rouletteDayTime":638513712000000043,"_isUniversalTime":true,"LastDailyRouletteTime":638513712000000031,)"
    R"("UsedFreeRouletteCount":0,"UsedADRouletteCount":33,"LoginCount":41},"_userInteractionCountData":{"5003":6},)"
    R"("_userInhouseRewardData":{"1":true},"_userSimpleLogData":["m_tutorial_Guard"],)"
    R"("_userLogCount":{"Roulette":2,"RewardAD":8},"_userMissionGroupData":)" +
    Player.at("UserMissionGroupData") + "}";

const std::string BackupKey = "UserDataBackup";

Texts StoredTexts(const Store& store)
{
    Texts texts;
    for (const auto& [key, text] : Player) {
        texts[key] = store.GetString(key);
    }
    return texts;
}

// The rows and settings by which every value of the player is one that a game can make, and no higher than play
// reaches: a membership's two free spins, the price jumps of one reward of 11 and the shelf of a raise of 18.
void SetPlayersRows()
{
    test::SetSettings({{"Const_Roulette_Count_Max", 40},
                       {"Const_Cat_Bank_Step3_Max", 500},
                       {"Const_ADBank_RewardCount", 40},
                       {"Time_Offline_Money", 7200},
                       {"Time_Hire", 300},
                       {"Time_Hire_ADS", 60},
                       {"Const_Upgrade_Staff_Count", 5},
                       {"Const_VIP_Customer_ProductType_Max", 5}});
    test::SetRows<ProductTable>({{.Index = 11, .Stage = 203, .PriceIndex = 1, .MaxLevel = 1, .UpradeMakeTime = 1}});
    test::SetRows<ProductPriceTable>({{.Index = 1, .Level = 1, .Profit = 7}, {.Index = 1, .Level = 2, .Profit = 9}});
    test::SetRows<ProductJumpTable>(
        {{.Index = 1, .Lv = 2, .Jump = 1, .RewardType = int(BuffType::ProductPrice), .RewardValue = 11}});
    test::SetRows<ProductMakeTimeTable>({{.Index = 1, .GroupIndex = 1, .Level = 0},
                                         {.Index = 2, .GroupIndex = 1, .Level = 1},
                                         {.Index = 3, .GroupIndex = 1, .Level = 2},
                                         {.Index = 4, .GroupIndex = 1, .Level = 3}});
    test::SetRows<UpgradeStageTable>(
        {{.UpgradeStageType = 1, .Level = 1, .ValueId2 = 6001},
         {.UpgradeStageType = 1, .Level = 2, .ValueId2 = 6001},
         {.UpgradeStageType = 1, .Level = 1, .ValueId1 = 18, .ValueId2 = int(BuffType::AddDisplayStack)}});
    std::vector<ManagerUpgradeTableData> managers;
    for (int level = 1; level <= 7; ++level) {
        managers.push_back({.Index = level, .Level = level, .BuffIndex = 6000});
    }
    test::SetRows<ManagerUpgradeTable>(managers);
    test::SetRows<ShopTable>({{.Index = 11001, .LimitedType = ShopLimitedType::Daily, .LimitedCount = 3}});
    test::SetStages({203});
    test::SetRows<StageTable>({{.Stage = 203, .Level = 1, .UnlockCost = 20},
                               {.Stage = 203, .Level = 2, .UnlockCost = 30},
                               {.Stage = 203, .Level = 3, .UnlockCost = 5}});
    test::SetRows<CostumeTable>({{.Index = 50001, .Type = CostumeType::Head, .Grade = GradeType::Common}});
    test::SetRows<CostumeUpgradeTable>(std::vector<CostumeUpgradeTableData>(4, {.Grade = "Normal", .CostCard = 5}));
    test::SetRows<GroupTable>({{.Index = 5, .LimitedDuration = 86400}});
}

// Starts a game on the store in the folder, after writing these texts into it, and gives what the load wrote back.
Texts StartOn(const std::filesystem::path& folder, const Texts& texts = {})
{
    Engine engine({.dataFolder = folder});
    engine.clock().SetCalendar(std::chrono::local_days(std::chrono::year(2024) / 5 / 15));
    SetPlayersRows();
    for (const auto& [key, text] : texts) {
        engine.store().SetString(key, text);
    }
    UserData::Instance().LoadAllUserData();

    Texts written = StoredTexts(engine.store());
    written[BackupKey] = engine.store().GetString(BackupKey);
    return written;
}

// The same on a new store.
Texts StartWith(const Texts& texts, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    return StartOn(folder, texts);
}

TEST(StoredForms, AreWrittenBackByteForByte)
{
    Texts written = StartWith(Player, test::Folder());
    EXPECT_EQ(written.extract(BackupKey).mapped(), WholePlayer);
    EXPECT_EQ(written, Player);
}

TEST(StoredForms, AFirstRunWritesEveryKeyAndNeverReadsTheBackup)
{
    const Texts written = StartWith({{BackupKey, WholePlayer}}, test::Folder());
    EXPECT_EQ(written.at("UserGoods"), R"({"goods":"{}"})");
    EXPECT_THAT(written.at("UserSetting"), testing::Not(testing::HasSubstr("false")));
    EXPECT_THAT(written, testing::Each(testing::Pair(testing::_, testing::Not(testing::IsEmpty()))));
}

TEST(StoredForms, OneBadTextCostsOnlyItsOwnRecordAndSurvivesInACopy)
{
    const std::filesystem::path folder = test::Folder() / "game";
    const Texts firstRun = StartWith({}, folder);
    Texts sound = Player;
    sound[BackupKey] = WholePlayer;

    for (const auto& [key, text] : sound) {
        const std::string cutShort = text.substr(0, text.size() - 2);
        const std::string wrongType = text.starts_with('[') ? R"({"a":1})" : "[1]";
        for (const std::string& bad : {std::string(), std::string("null"), cutShort, wrongType}) {
            SCOPED_TRACE(key + " = " + bad);
            Texts damaged = sound;
            damaged[key] = bad;
            Texts written = StartWith(damaged, folder);

            Texts expected = sound;
            expected[key] = firstRun.at(key);
            if (key == "UserStage") {
                expected["UserStage_ProductCount"] = "{}";
            }
            expected.erase(BackupKey);
            written.erase(BackupKey);
            ASSERT_EQ(written, expected);

            const bool wasUnreadable = key != BackupKey && (bad == cutShort || bad == wrongType);
            ASSERT_EQ(exists(folder / "save.damaged-1.db"), wasUnreadable);
            if (wasUnreadable) {
                const std::filesystem::path rescue = folder / "rescue";
                create_directory(rescue);
                rename(folder / "save.damaged-1.db", rescue / "save.db");
                ASSERT_EQ(Store(rescue).GetString(key), bad);
            }
        }
    }
}

TEST(StoredForms, ATextThatTheDiskDamagedSinceTheGoodCopyIsReadFromThatCopy)
{
    const std::filesystem::path folder = test::Folder() / "game";
    const std::string cutShort = Player.at("UserStage").substr(0, 40);
    {
        Store store(folder);
        for (const auto& [key, text] : Player) {
            store.SetString(key, text);
        }
        store.Flush(); // The first of a run, which renews the good copy.
        store.SetString("UserStage", cutShort);
        store.SetString("UserCostume", "[1]");
        store.Flush();
    }
    Texts written = StartOn(folder);
    written.erase(BackupKey);
    EXPECT_EQ(written, Player);
    const std::filesystem::path rescue = test::Folder() / "rescue";
    create_directory(rescue);
    rename(folder / "save.damaged-1.db", rescue / "save.db");
    EXPECT_EQ(Store(rescue).GetString("UserStage"), cutShort);
}

TEST(StoredForms, AFaultLateInAWrapperLeavesNothingOfItsEarlierMembers)
{
    const Texts written = StartWith({{"UserTutorial", R"({"clearedTutorials":"[4]","clearedInGameTutorials":"[1,"})"},
                                     {"UserGoods", R"({"goods":"{\"41001\":1.5}"})"}},
                                    test::Folder());
    EXPECT_EQ(written.at("UserTutorial"), R"({"clearedTutorials":"[]","clearedInGameTutorials":"[]"})");
    EXPECT_FALSE(exists(test::Folder() / "save.damaged-2.db"));
}

// The numbers of a stored text: in a wrapper, those of the texts of its members. The keys of maps are names.
int CountNumbers(const Json& value, bool isWrapper = false)
{
    if (value.IsInteger()) {
        return 1;
    }
    int count = 0;
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) {
            count += CountNumbers(item);
        }
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            count +=
                isWrapper && member.IsString() ? CountNumbers(Json::Parse(member.AsString())) : CountNumbers(member);
        }
    }
    return count;
}

// Every number of the record in the order of the walk, with its bounds, or one of them set to another value.
class Numbers : public NumberWalk {
public:
    struct Number {
        std::string name;
        BigInt value;
        Bounds bounds;
    };

    explicit Numbers(std::optional<std::pair<size_t, BigInt>> damage = {}) : _damage(std::move(damage)) {}

    void Visit(std::string_view what, const std::string& key, NumberRef value, std::optional<BigInt>,
               const Bounds& bounds) override
    {
        if (_damage && _damage->first == numbers.size()) {
            value.Set(_damage->second);
        }
        numbers.push_back({fmt::format("{} {}", what, key), value.Get(), bounds});
        // Values that no play makes: one below the bounds and one above, where there are such that the number holds.
        std::vector<BigInt>& damage = damages.emplace_back();
        const BigInt held = value.Get();
        for (const BigInt& candidate : {BigInt(-5), BigInt(0), BigInt(1), BigInt(INT32_MAX), BigInt(INT64_MAX)}) {
            value.Set(candidate);
            if (value.Get() == candidate && !bounds.IsSound(candidate)) {
                damage.push_back(candidate);
            }
        }
        value.Set(held);
    }

    std::vector<Number> numbers;
    std::vector<std::vector<BigInt>> damages; // By place.

private:
    std::optional<std::pair<size_t, BigInt>> _damage;
};

// A game on the store in the folder, as of 15 May 2024, with the rows that make the player's values sound.
struct Game {
    explicit Game(const std::filesystem::path& folder) : engine({.dataFolder = folder})
    {
        engine.clock().SetCalendar(std::chrono::local_days(std::chrono::year(2024) / 5 / 15));
        SetPlayersRows();
    }

    // Starts it, and tells how many warnings that gave.
    int Start()
    {
        int warnings = 0;
        const log::Listener listener(
            [&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
        user.LoadAllUserData();
        return warnings;
    }

    Engine engine;
    UserData& user = UserData::Instance();
};

// The text with its one `from` in place of `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(StoredForms, ANumberPastItsFieldsWidthIsTheEndOfItsRangeMendedByItsBoundsBesideTheRestOfItsRecord)
{
    // Each number as the key's text and as the whole record hold it: sound, past its width, and mended. Neither form
    // has a good copy here, so the nearest sound value stands in: the piggy bank's top, the day's limit of gifts, the
    // end of an item count's range, and 0 for a count or a length below 0.
    struct Form {
        const char* sound;
        const char* damaged;
        const char* mended;
    };
    const struct {
        const char* key;
        Form saved, whole;
    } cases[] = {
        {"UserOtherData",
         {R"("piggyBankCount":"34")", R"("piggyBankCount":"2147483648")", R"("piggyBankCount":"500")"},
         {R"("_piggyBankCount":34)", R"("_piggyBankCount":2147483648)", R"("_piggyBankCount":500)"}},
        {"UserShop",
         {R"({\"11001\":2})", R"({\"11001\":2147483648})", R"({\"11001\":3})"},
         {R"({"11001":2})", R"({"11001":2147483648})", R"({"11001":3})"}},
        {"UserItem",
         {R"(\"44003\":1)", R"(\"44003\":9223372036854775808)", R"(\"44003\":2147483647)"},
         {R"("44003":1)", R"("44003":9223372036854775808)", R"("44003":2147483647)"}},
        {"UserItem",
         {R"(\"44003\":1)", R"(\"44003\":-2147483649)", R"(\"44003\":0)"},
         {R"("44003":1)", R"("44003":-2147483649)", R"("44003":0)"}},
        {"UserStage",
         {R"("visitcustomer":"21")", R"("visitcustomer":"-2147483649")", R"("visitcustomer":"0")"},
         {R"("visitCustomer":21)", R"("visitCustomer":-2147483649)", R"("visitCustomer":0)"}},
        {"UserTime",
         {R"("owedOfflineTime":"54")", R"("owedOfflineTime":"-9223372036854775809")", R"("owedOfflineTime":"0")"},
         {R"("owedOfflineTime":54)", R"("owedOfflineTime":-9223372036854775809)", R"("owedOfflineTime":0)"}},
        // A key past its width names no row, as one within it may: the entry stays under the end of the range.
        {"UserItem",
         {R"(\"31011\":0)", R"(\"2147483648\":0)", R"(\"2147483647\":0)"},
         {R"("31011":0)", R"("2147483648":0)", R"("2147483647":0)"}},
    };
    const std::filesystem::path folder = test::Folder() / "game";
    for (const auto& [key, saved, whole] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", key, saved.damaged));
        Texts damaged = Player;
        damaged[key] = Replaced(Player.at(key), saved.sound, saved.damaged);
        Texts written = StartWith(damaged, folder);
        EXPECT_FALSE(exists(folder / "save.damaged-1.db")) << "The record was read";

        Texts expected = Player;
        expected[key] = Replaced(Player.at(key), saved.sound, saved.mended);
        EXPECT_EQ(written.extract(BackupKey).mapped(), Replaced(WholePlayer, whole.sound, whole.mended));
        EXPECT_EQ(written, expected);

        Game game(folder);
        game.Start();
        ASSERT_TRUE(game.user.SetAllUserData(Replaced(WholePlayer, whole.sound, whole.damaged))) << "A cloud copy";
        EXPECT_EQ(game.user.GetAllUserData(), Replaced(WholePlayer, whole.sound, whole.mended));
    }
}

// A costume's row past its width is read as the end of the range, which names no costume: the slot that wears it would
// be emptied and the costume lost. It takes the good copy's row, as every other number of the costume does.
TEST(StoredForms, ACostumesRowPastItsWidthTakesTheGoodCopysRow)
{
    for (const char* wide : {"2147483648", "9223372036854775808", "-9223372036854775809"}) {
        SCOPED_TRACE(wide);
        const std::filesystem::path folder = test::Folder() / wide;
        {
            Store store(folder);
            for (const auto& [key, text] : Player) {
                store.SetString(key, text);
            }
            store.Flush(); // The first of a run, which renews the good copy.
            store.SetString("UserCostume", Replaced(Player.at("UserCostume"), R"(\"costumeIndex\":50001)",
                                                    fmt::format(R"(\"costumeIndex\":{})", wide)));
            store.Flush();
        }
        EXPECT_EQ(StartOn(folder).at("UserCostume"), Player.at("UserCostume"));
    }
}

// A save damaged after its good copy was made takes what it lacks from the copy: a record, member or value that is
// missing, null or empty, a number too wide for its field or outside its bounds, a costume whose row names none, the
// worn costume's entry, and an entry of a map that play only adds to. Without a copy, what the save's own form reads
// as fresh stays so. An entry of a stage's map is no sign of damage: entering a stage, even the one played, empties it.
TEST(StoredForms, WhatADamagedSaveLacksTheGoodCopyHolds)
{
    const std::string costume = R"(\"costumeIndex\":50001,\"costumeLevel\":2,\"costumeExp\":3}}",)"
                                R"("equipedCostumeData":"{\"Head\":8)";
    const std::string owned = R"("costumeInventoryData":"{\"8\":{\"idNumber\":8,\"costumeIndex\":50001,)"
                              R"(\"costumeLevel\":2,\"costumeExp\":3}}",)"
                              R"("equipedCostumeData":"{\"Head\":8)";
    const auto unworn = [](std::string_view inventory) {
        return fmt::format(R"("costumeInventoryData":"{}","equipedCostumeData":"{{\"Head\":0)", inventory);
    };
    const std::string goods = R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":10}"})";
    const std::string product = R"("productData":"{\"11\":{\"Item1\":1,\"Item2\":7}}",)";
    const struct {
        const char* what;
        const char* key;
        std::string sound, damaged;
        std::string withCopy, withoutCopy; // In place of `sound` after the start.
    } cases[] = {
        {"a costume's row below every row", "UserCostume", costume,
         R"(\"costumeIndex\":-1,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":8)", costume,
         R"(\"costumeIndex\":-1,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"a costume's row above every row", "UserCostume", costume,
         R"(\"costumeIndex\":99999,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":8)", costume,
         R"(\"costumeIndex\":99999,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"a costume's row at 0", "UserCostume", costume,
         R"(\"costumeIndex\":0,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":8)", costume,
         R"(\"costumeIndex\":0,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"a costume's row null", "UserCostume", costume,
         R"(\"costumeIndex\":null,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":8)", costume,
         R"(\"costumeIndex\":0,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"a costume's row removed", "UserCostume", costume,
         R"(\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":8)", costume,
         R"(\"costumeIndex\":0,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"a costume's row past its width", "UserCostume", costume,
         R"(\"costumeIndex\":9223372036854775808,\"costumeLevel\":2,\"costumeExp\":3}}",)"
         R"("equipedCostumeData":"{\"Head\":8)",
         costume,
         R"(\"costumeIndex\":2147483646,\"costumeLevel\":2,\"costumeExp\":3}}","equipedCostumeData":"{\"Head\":0)"},
        {"the worn costume's entry removed", "UserCostume", owned,
         R"("costumeInventoryData":"{}","equipedCostumeData":"{\"Head\":8)", owned, unworn("{}")},
        {"the costumes removed", "UserCostume", owned, R"("equipedCostumeData":"{\"Head\":8)", owned, unworn("{}")},
        {"the costumes null", "UserCostume", owned, R"("costumeInventoryData":null,"equipedCostumeData":"{\"Head\":8)",
         owned, unworn("{}")},
        {"the costumes empty", "UserCostume", owned, R"("costumeInventoryData":"","equipedCostumeData":"{\"Head\":8)",
         owned, unworn("{}")},
        {"the goods empty", "UserGoods", goods, R"({"goods":""})", goods, R"({"goods":"{}"})"},
        {"the goods null", "UserGoods", goods, R"({"goods":null})", goods, R"({"goods":"{}"})"},
        {"the goods removed", "UserGoods", goods, "{}", goods, R"({"goods":"{}"})"},
        {"the goods' record removed", "UserGoods", goods, "", goods, R"({"goods":"{}"})"},
        {"gems null", "UserGoods", goods, R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":null}"})", goods,
         R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":0}"})"},
        {"gems removed", "UserGoods", goods, R"({"goods":"{\"41002\":18446744073709551616123}"})", goods,
         R"({"goods":"{\"41002\":18446744073709551616123}"})"},
        {"gems below 0", "UserGoods", goods, R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":-5}"})", goods,
         R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":0}"})"},
        {"an item removed", "UserItem", R"(\"44003\":1,)", "", R"(\"44003\":1,)", ""},
        {"a button removed", "UserButtonShow", R"({"103":1,"101":0})", R"({"101":0})", R"({"103":1,"101":0})",
         R"({"101":0})"},
        {"a button null", "UserButtonShow", R"({"103":1,)", R"({"103":null,)", R"({"103":1,)", R"({"103":0,)"},
        {"the prices null", "UserStage", product, R"("productData":null,)", product, R"("productData":"{}",)"},
        {"the prices removed", "UserStage", product, "", product, R"("productData":"{}",)"},
        {"a price level above its bounds", "UserStage", product,
         R"("productData":"{\"11\":{\"Item1\":99,\"Item2\":7}}",)", product,
         R"("productData":"{\"11\":{\"Item1\":2,\"Item2\":9}}",)"},
        {"a price level past its width", "UserStage", product,
         R"("productData":"{\"11\":{\"Item1\":-9223372036854775809,\"Item2\":7}}",)", product,
         R"("productData":"{\"11\":{\"Item1\":1,\"Item2\":7}}",)"},
        {"the guards free past their width", "UserOtherData", R"("guardfree":"42")",
         R"("guardfree":"9223372036854775808")", R"("guardfree":"42")", R"("guardfree":"2147483647")"},
        {"a mission null", "UserMissionGroupData", Player.at("UserMissionGroupData"),
         R"({"DailyMission":{"PRODUCT_SELL-0":null}})", Player.at("UserMissionGroupData"),
         R"({"DailyMission":{"PRODUCT_SELL-0":{"count":0,"completeList":[],"isLoaded":false,"missionDataIndex":0,)"
         R"("holdIndex":-1}}})"},
        {"a group of missions removed", "UserMissionGroupData", Player.at("UserMissionGroupData"), "{}",
         Player.at("UserMissionGroupData"), "{}"},
        // A stage's map is emptied as a stage is entered, even the one that is played.
        {"a stage's upgrade removed", "UserStageManagementUpgrade", R"({"9":true,"2":false})", R"({"2":false})",
         R"({"2":false})", R"({"2":false})"},
    };
    const std::filesystem::path folder = test::Folder() / "game";
    for (const auto& [what, key, sound, damaged, withCopy, withoutCopy] : cases) {
        SCOPED_TRACE(what);
        Texts damagedPlayer = Player;
        damagedPlayer[key] = sound == Player.at(key) ? damaged : Replaced(Player.at(key), sound, damaged);
        const auto expected = [&](const std::string& mended) {
            Texts texts = Player;
            texts[key] = sound == Player.at(key) ? mended : Replaced(Player.at(key), sound, mended);
            return texts;
        };

        std::filesystem::remove_all(folder);
        {
            Store store(folder);
            for (const auto& [name, text] : Player) {
                store.SetString(name, text);
            }
            store.Flush(); // The first of a run, which renews the good copy.
            for (const auto& [name, text] : damagedPlayer) {
                store.SetString(name, text);
            }
            store.Flush();
        }
        Texts written = StartOn(folder);
        written.erase(BackupKey);
        EXPECT_EQ(written, expected(withCopy)) << "With the good copy";

        written = StartWith(damagedPlayer, folder);
        written.erase(BackupKey);
        EXPECT_EQ(written, expected(withoutCopy)) << "Without a good copy";
    }
}

// A save put back from a backup is played as it is: the good copy that it does not hold is kept aside, and what the
// copy holds besides, a record or an entry, is another history's, which the backup never lost.
TEST(StoredForms, ASavePutBackFromABackupTakesNoEntriesOfTheCopyKeptAside)
{
    const std::filesystem::path folder = test::Folder() / "game";
    const std::filesystem::path backup = test::Folder() / "backup.db";
    {
        Store store(folder);
        for (const auto& [key, text] : Player) {
            if (key != "UserButtonShow") {
                store.SetString(key, text);
            }
        }
        store.Flush();
    }
    std::filesystem::copy_file(folder / "save.db", backup);
    {
        Store store(folder);
        store.SetString("UserButtonShow", Player.at("UserButtonShow"));
        store.SetString("UserItem", R"({"item":"{\"44003\":1,\"31011\":0,\"45001\":3}"})");
        store.SetString("UserGoods", R"({"goods":"{\"41002\":18446744073709551616123,\"41001\":10,\"49001\":7}"})");
        store.RenewGoodCopy();
        store.Flush();
    }
    std::filesystem::copy_file(backup, folder / "save.db", std::filesystem::copy_options::overwrite_existing);

    Texts written = StartOn(folder);
    written.erase(BackupKey);
    Texts expected = Player;
    expected["UserButtonShow"] = "{}";
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(exists(folder / "save.damaged-1.db")) << "The copy was kept aside";
}

// A time record of the older form kept local time, which the load moves to universal time. A last access too wide for
// its field is no moment of the calendar, so it stays as it was saved and is mended as in today's form: by the good
// copy's, of either form, or else by now, never by the calendar's end.
TEST(StoredForms, AnOlderTimeRecordsLastAccessPastItsWidthTakesTheGoodCopys)
{
    const std::string older = Replaced(Player.at("UserTime"), R"("isUniversalTime":"true",)", "");
    const std::string wide = Replaced(older, "638513712000000003", "9223372036854775808");
    const std::filesystem::path folder = test::Folder() / "game";
    struct Moments {
        int64_t lastAccess, latestSeen, day, week, now;
    };
    const auto start = [&](const std::string& saved, const std::optional<std::string>& copy) {
        std::filesystem::remove_all(folder);
        {
            Store store(folder);
            for (const auto& [key, text] : Player) {
                store.SetString(key, key == "UserTime" ? copy.value_or(saved) : text);
            }
            store.Flush(); // The first of a run, which renews the good copy.
            store.SetString("UserTime", saved);
            store.Flush();
        }
        Game game(folder);
        game.engine.clock().SetUtcOffset(std::chrono::hours(9));
        game.Start();
        const UserTimeData& time = game.user.userTimeData;
        return Moments{time.recentAccessTime, time.latestSeenTime, time.dayReferenceTime, time.weeklyReferenceTime,
                       TimeHelper::GetUniversalTime()};
    };
    const int64_t local = 638513712000000003;
    const int64_t universal = local - 9 * TimeSpan::TicksPerHour;
    const Moments sound = start(older, older);
    ASSERT_EQ(sound.lastAccess, universal);

    const struct {
        const char* what;
        std::optional<std::string> copy;
        int64_t lastAccess;
    } cases[] = {
        {"beside a good copy of the older form", older, universal},
        {"beside a good copy of today's form", Player.at("UserTime"), local},
    };
    for (const auto& [what, copy, lastAccess] : cases) {
        SCOPED_TRACE(what);
        const Moments mended = start(wide, copy);
        EXPECT_EQ(mended.lastAccess, lastAccess);
        EXPECT_EQ(mended.latestSeen, sound.latestSeen);
        EXPECT_EQ(mended.day, sound.day);
        EXPECT_EQ(mended.week, sound.week);
        EXPECT_EQ(mended.now, sound.now);
    }
    const Moments alone = start(wide, {});
    // Without a good copy, now stands in, and the clock goes on from where the sound record holds it.
    EXPECT_EQ(alone.now, sound.now);
    EXPECT_LE(alone.lastAccess, alone.now);
    EXPECT_EQ(alone.day, sound.day);
    EXPECT_EQ(alone.week, sound.week);
}

TEST(StoredForms, EveryNumberThatNoPlayMakesTakesTheGoodCopysOrElseASoundOne)
{
    const std::filesystem::path folder = test::Folder() / "game";
    Numbers listed;
    {
        Game game(folder);
        for (const auto& [key, text] : Player) {
            game.engine.store().SetString(key, text);
        }
        EXPECT_EQ(game.Start(), 0) << "A sound save passes untouched";
        game.user.WalkNumbers(listed, game.user);
        for (const Numbers::Number& number : listed.numbers) {
            EXPECT_TRUE(number.bounds.IsSound(number.value)) << number.name;
        }
    }
    int stored = 0;
    for (const auto& [key, text] : Player) {
        const Json record = Json::Parse(text);
        const auto isText = [](const auto& member) { return member.second.IsString(); };
        stored += CountNumbers(record, record.IsObject() && std::ranges::all_of(record.AsObject(), isText));
    }
    ASSERT_EQ(std::ssize(listed.numbers), stored) << "Every number that the save holds is walked";

    for (size_t place = 0; place < listed.numbers.size(); ++place) {
        const Numbers::Number& number = listed.numbers[place];
        for (const BigInt& damage : listed.damages[place]) {
            SCOPED_TRACE(fmt::format("{} at {}", number.name, damage));
            const auto damageIt = [&](UserData& user) {
                Numbers damaged({{place, damage}});
                user.WalkNumbers(damaged, user);
            };
            {
                // Damaged in the save after its good copy was made.
                Game game(folder);
                game.Start();
                game.engine.store().RenewGoodCopy();
                damageIt(game.user);
                game.user.SaveAllUserData();
            }
            Game game(folder);
            game.Start();
            Numbers mended;
            game.user.WalkNumbers(mended, game.user);
            EXPECT_EQ(mended.numbers.at(place).value, number.value) << "The good copy's";

            // A cloud copy has no good copy.
            damageIt(game.user);
            ASSERT_TRUE(game.user.SetAllUserData(game.user.GetAllUserData()));
            mended.numbers.clear();
            game.user.WalkNumbers(mended, game.user);
            const Numbers::Number& near = mended.numbers.at(place);
            EXPECT_TRUE(near.bounds.IsSound(near.value)) << near.value;
        }
        for (const BigInt& damage : listed.damages[place]) {
            SCOPED_TRACE(fmt::format("{} at {} in both files", number.name, damage));
            {
                Game game(folder);
                game.Start();
                Numbers damaged({{place, damage}});
                game.user.WalkNumbers(damaged, game.user);
                game.user.SaveAllUserData();
                game.engine.store().RenewGoodCopy();
            }
            Game game(folder);
            game.Start();
            Numbers mended;
            game.user.WalkNumbers(mended, game.user);
            const Numbers::Number& near = mended.numbers.at(place);
            EXPECT_TRUE(near.bounds.IsSound(near.value)) << near.value;
            // The mend may have moved others with it: the player as it was, for the next damage.
            ASSERT_TRUE(game.user.SetAllUserData(WholePlayer));
            game.user.SaveAllUserData();
        }
    }
}

// Where damage lies: in the save after its good copy was made, in both files, in a cloud copy, or nowhere.
enum class Damaged { InSave, InBoth, InCloudCopy, Nowhere };

// What a damaged record comes back as. The game in the folder, on `rows`, plays `before` and then `after` with its good
// copy made in between, and takes `damage` where it lies; it starts again, and `check` looks at it. A save that was
// mended is saved so: the next start finds nothing to mend.
struct DamageCase {
    std::function<void()> rows;
    std::function<void(UserData&)> before, after, damage, check;
    int warnings = 1;

    void Run(const std::filesystem::path& folder, Damaged where) const
    {
        {
            Game game(folder);
            rows();
            game.Start();
            before(game.user);
            if (where == Damaged::InBoth) {
                damage(game.user);
            }
            game.user.SaveAllUserData();
            game.engine.store().RenewGoodCopy();
            if (where == Damaged::InSave) {
                damage(game.user);
            }
            after(game.user);
            game.user.SaveAllUserData();
        }
        {
            Game game(folder);
            rows();
            int warned = game.Start();
            if (where == Damaged::InCloudCopy) {
                damage(game.user);
                const log::Listener listener(
                    [&](log::Level level, std::string_view) { warned += level == log::Level::Warning; });
                ASSERT_TRUE(game.user.SetAllUserData(game.user.GetAllUserData()));
                game.user.SaveAllUserData();
            }
            EXPECT_EQ(warned, where == Damaged::Nowhere ? 0 : warnings);
            check(game.user);
        }
        Game game(folder);
        rows();
        EXPECT_EQ(game.Start(), 0) << "Saved as mended";
    }
};

// A stage damaged into another of the tables holds the other's progress, which goes back to its own stage: that of
// the good copy when the copy is sound, with the copy's record, or else the stage that the products name. Where the
// progress shows no stage, the theme starts afresh at its first.
TEST(StoredForms, AStageDamagedIntoAnotherGoesBackToTheStageOfItsProgress)
{
    const auto rows = [] {
        test::SetSettings({{"Const_Stage_InitMoney", 0}});
        test::SetStages({101, 102, 103, 104, 105, 201});
        test::SetRows<ProductTable>({{.Index = 7, .Stage = 102}, {.Index = 8, .Stage = 105}});
        std::vector<StageTableData> steps;
        for (const auto& [stage, count] : {std::pair{101, 2}, {102, 4}, {105, 5}}) {
            for (int level = 1; level <= count; ++level) {
                steps.push_back({.Stage = stage, .Level = level, .UnlockCost = 10});
            }
        }
        test::SetRows<StageTable>(std::move(steps));
    };
    struct Case {
        const char* what;
        int played;
        std::vector<int> products;
        int damagedTo;
        Damaged where;
        int mended;
        std::vector<int> bought; // Step 2 was bought after the good copy was made.
    };
    const Case cases[] = {
        {"in the save: the good copy's, with its record", 102, {7}, 105, Damaged::InSave, 102, {0, 1, 3}},
        {"in both files: the products', with the save's record", 102, {7}, 105, Damaged::InBoth, 102, {0, 1, 3, 2}},
        {"in a cloud copy: the products'", 102, {7}, 105, Damaged::InCloudCopy, 102, {0, 1, 3, 2}},
        {"to an earlier stage", 102, {7}, 101, Damaged::InBoth, 102, {0, 1, 3, 2}},
        {"into another theme", 102, {7}, 201, Damaged::InCloudCopy, 102, {0, 1, 3, 2}},
        {"to a stage with fewer steps, before any product", 105, {}, 101, Damaged::InBoth, 101, {0}},
        {"a stage just entered, before its products", 105, {}, 105, Damaged::Nowhere, 105, {0, 1, 3, 2}},
        {"a stage of its own products", 105, {8}, 105, Damaged::Nowhere, 105, {0, 1, 3, 2}},
    };
    for (size_t place = 0; const auto& [what, played, products, damagedTo, where, mended, bought] : cases) {
        SCOPED_TRACE(what);
        const DamageCase damaged{
            .rows = rows,
            .before =
                [&](UserData& user) {
                    user.userStageData.ChangeStageIndex(played);
                    for (const int product : products) {
                        user.userStageData.AddCurrentProduct(product);
                    }
                    user.userStageData.SetFacilityRemainCost(1, 0);
                    user.userStageData.SetFacilityRemainCost(3, 0);
                },
            .after = [](UserData& user) { user.userStageData.SetFacilityRemainCost(2, 0); },
            .damage =
                [&](UserData& user) {
                    user.userStageData.stageIndex = damagedTo;
                    user.userStageData.themeIndex = ThemaOf(damagedTo);
                },
            .check =
                [&](UserData& user) {
                    EXPECT_EQ(user.userStageData.stageIndex, mended);
                    EXPECT_EQ(user.userStageData.themeIndex, ThemaOf(mended));
                    EXPECT_EQ(user.userStageData.GetPurchasedFacilitys(), bought);
                },
        };
        damaged.Run(test::Folder() / fmt::format("stage{}", place++), where);
    }
}

// Taking a costume out removes the entry of its number, so an entry that holds another's number would take that one
// with it. It takes the good copy's entry, or else its own number.
TEST(StoredForms, ACostumeWhoseNumberIsNotItsKeyTakesTheGoodCopysEntryOrElseItsKey)
{
    constexpr int Cap = 50001;
    constexpr int Shirt = 51001;
    const auto rows = [] {
        test::SetRows<CostumeTable>({{.Index = Cap, .Type = CostumeType::Head, .Grade = GradeType::Common},
                                     {.Index = Shirt, .Type = CostumeType::Body, .Grade = GradeType::Common}});
        test::SetRows<CostumeUpgradeTable>(std::vector<CostumeUpgradeTableData>(4, {.Grade = "Normal", .CostCard = 5}));
    };
    struct Case {
        const char* what;
        CostumeUserData damaged; // In place of the first cap's entry.
        Damaged where;
        int first; // What the first entry holds then.
    };
    const Case cases[] = {
        {"the shirt's number, in the save: the good copy's", {2, Cap, 1}, Damaged::InSave, Cap},
        {"the shirt's whole entry, in the save: the good copy's", {2, Shirt, 1}, Damaged::InSave, Cap},
        {"the shirt's number, in both files: its own", {2, Cap, 1}, Damaged::InBoth, Cap},
        {"a number past the last, in a cloud copy: its own", {9, Cap, 1}, Damaged::InCloudCopy, Cap},
        {"the shirt's whole entry, in both files: a shirt of its own", {2, Shirt, 1}, Damaged::InBoth, Shirt},
    };
    for (size_t place = 0; const auto& [what, damagedEntry, where, first] : cases) {
        SCOPED_TRACE(what);
        const DamageCase damaged{
            .rows = rows,
            .before = [](UserData& user) { user.userCostumeData.AddCostumes({Cap, Shirt, Cap}); },
            .after = [](UserData&) {},
            .damage = [&](UserData& user) { user.userCostumeData.costumeInventoryData[1] = damagedEntry; },
            .check =
                [&](UserData& user) {
                    UserCostumeData& costumes = user.userCostumeData;
                    for (const auto& [id, costume] : costumes.costumeInventoryData) {
                        EXPECT_EQ(costume.idNumber, id);
                    }
                    EXPECT_EQ(costumes.costumeInventoryData.at(1).costumeIndex, first);
                    // Spent as material, it goes alone.
                    costumes.RemoveCostumes({1});
                    EXPECT_EQ(costumes.FindCostume(Shirt), 2);
                    EXPECT_EQ(costumes.FindCostume(Cap), 3);
                },
        };
        damaged.Run(test::Folder() / fmt::format("costume{}", place++), where);
    }
}

// The boot reads the saved language ahead of the record, by the rule of the record's own load: the save's when it can
// be read and is one of ours, else the good copy's, else the device's. A member that cannot be read costs only itself:
// the other options stay as they were saved, and an option that cannot be read takes the good copy's, or is on.
TEST(StoredForms, TheSavedLanguageIsReadAlikeAheadOfTheRecordAndByIt)
{
    setenv("LANGUAGE", "fr", 1);
    const auto settings = [](std::string_view language, std::string_view music) {
        return fmt::format(R"({{"isSFXOn":"false","isBGMOn":"{}","isHaptic":"false","isAlarm":"false",)"
                           R"("language":"{}"}})",
                           music, language);
    };
    const struct {
        const char* saved;
        const char* copied;
        Language language;
    } cases[] = {
        {"77", "4", Language::_String_DE}, {"+4", "+4", Language::_String_Fr}, {"+4", "4", Language::_String_DE},
        {"4", "77", Language::_String_DE}, {"77", "+4", Language::_String_Fr}, {"0", "", Language::_String_Fr},
        {"2", "4", Language::_String_Ko},
    };
    const std::filesystem::path folder = test::Folder() / "game";
    for (const auto& [saved, copied, language] : cases) {
        for (const char* music : {"false", "loud"}) {
            SCOPED_TRACE(fmt::format("{} over {}, music {}", saved, copied, music));
            std::filesystem::remove_all(folder);
            {
                Store store(folder);
                store.SetString("UserSetting", settings(copied, "false"));
                store.Flush(); // The first of a run, which renews the good copy.
                store.SetString("UserSetting", settings(saved, music));
                store.Flush();
            }
            Game game(folder);

            EXPECT_EQ(GameConfig::GetCurrentLanguage(), language);
            game.Start();
            const UserSettingData& loaded = game.user.userSettingData;
            EXPECT_EQ(loaded.UserLanguage(), language);
            EXPECT_FALSE(loaded.IsSFXOn() || loaded.IsHaptic() || loaded.IsAlarm());
            EXPECT_FALSE(loaded.IsBGMOn()) << "The good copy's";
        }
    }

    // Neither file holds an option that can be read: it is on, as in a first run.
    std::filesystem::remove_all(folder);
    Game game(folder);
    game.engine.store().SetString("UserSetting", settings("3", "loud"));
    game.Start();
    EXPECT_TRUE(game.user.userSettingData.IsBGMOn());
    EXPECT_FALSE(game.user.userSettingData.IsSFXOn());
    EXPECT_EQ(game.user.userSettingData.UserLanguage(), Language::_String_Ja);
    unsetenv("LANGUAGE");
}

class LoadTest : public test::RecordTest, public Object {};

TEST_F(LoadTest, MembersThatAreEmptyOrMissingReadAsFresh)
{
    store.SetString("UserCostume", R"({"idNumber":"","equipedCostumeData":"null","costumeInventoryData":)"
                                   R"("{\"4\":{\"idNumber\":4,\"costumeIndex\":50001,\"costumeLevel\":3}}"})");
    store.SetString("UserMissionGroupData", R"({"A":null,"B":{"K-0":null,"L-0":{"count":2,"completeList":null}}})");
    store.SetString("UserSetting", R"({"isSFXOn":"true","language":"77"})");
    Reload();

    EXPECT_EQ(user.userCostumeData.equipedCostumeData.size(), 4u);
    EXPECT_EQ(user.userCostumeData.GetCostumeHistoryLevel(50001), 3);
    user.userCostumeData.AddCostume(50002);
    EXPECT_EQ(user.userCostumeData.FindCostume(50002), 5);

    EXPECT_TRUE(user.LoadMissionGroupData("A")->empty());
    EXPECT_TRUE(user.LoadMissionGroupData("B")->at("K-0")->isLoaded);
    EXPECT_FALSE(user.LoadMissionGroupData("B")->at("L-0")->IsHold());

    EXPECT_TRUE(user.userSettingData.IsSFXOn());
    EXPECT_EQ(user.userSettingData.UserLanguage(), GameConfig::GetSystemLanguage());
    EXPECT_FALSE(exists(test::Folder() / "save.damaged-1.db"));
}

TEST_F(LoadTest, ACloudCopyReplacesTheContentsAndKeepsListenersAndBoosts)
{
    SetPlayersRows();
    BigInt shownGems;
    int languageChanges = 0;
    user.AddGoodsChangeCallback(GoodsType::Dia, this, [&](const BigInt& gems) { shownGems = gems; });
    user.userSettingData.AddChangeLanguageEvent(this, [&] { ++languageChanges; });
    user.AddBoostBuff(BuffType::PlayerSpeed, 50);
    user.AddCurrentCostumeBuff(BuffType::PlayerSpeed, 5);
    user.userTimeData.HireStaff(1);
    user.AddItems(45001, 3);
    const auto heldMissions = user.LoadMissionGroupData("DailyMission");
    (*heldMissions)["OLD-0"] = std::make_shared<MissionSaveData>();
    user.SaveMissionGroupData("DailyMission", heldMissions);

    // The copy was made an hour ago, by another device's clock, whose latest moment is not this one's.
    SetNow({2024, 5, 15, 13});
    ASSERT_TRUE(user.SetAllUserData(WholePlayer));
    user.SaveAllUserData();

    Texts copied = Player;
    copied["UserTime"] =
        Replaced(Player.at("UserTime"), "638513712000000055", std::to_string(TimeHelper::GetUniversalTime()));
    EXPECT_EQ(StoredTexts(store), copied);
    EXPECT_FALSE(store.HasUnflushedChanges());
    EXPECT_EQ(shownGems, 10);
    EXPECT_EQ(user.GetBuff(BuffType::PlayerSpeed), 50);
    EXPECT_TRUE(user.EquipCostumeBuffs().empty());
    EXPECT_FALSE(user.userTimeData.IsHired(1));
    EXPECT_TRUE(heldMissions->contains("OLD-0"));
    user.userSettingData.SetLanguage(Language::_String_Ko);
    EXPECT_EQ(languageChanges, 1);
}

TEST_F(LoadTest, ACloudCopyThatIsNoRecordChangesNothing)
{
    user.AddGoods(GoodsType::Dia, 5);
    const std::string before = user.GetAllUserData();
    for (const char* copy : {"", "null", "{}", "[", R"({"_userGoodsData":{},"userStageData":{},"userShopData":3})"}) {
        EXPECT_FALSE(user.SetAllUserData(copy)) << copy;
        EXPECT_EQ(user.GetAllUserData(), before);
    }
}

} // namespace
} // namespace fizz
