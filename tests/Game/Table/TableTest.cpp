/*
 * Feeds tables in three ways and checks what comes out: rows and keys handed to SetDataList, JSON
 * files written into a test folder, and the assets that a plain EngineTest finds. Tables is
 * reached through static calls and has two ways in. Create runs as a routine over engine steps,
 * while Create_Editor loads within the call and throws what goes wrong. GetTable is asked after
 * one of them has finished.
 */
#include "Engine/Assets/Assets.h"
#include "Game/Table/AllTables.h"
#include "Game/Table/TableKind.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

#include <fstream>

namespace fizz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, KeepsEveryRowButFindsTheFirstOfAKey)
{
    CustomerTable table;
    // Key n belongs to row n, so the fourth row has no key. It still counts, but GetData(13) gives
    // a default row.
    table.SetDataList({{7, 1}, {7, 2}, {12, 3}, {13, 4}}, {"7", "7", " +12"}, {});
    EXPECT_EQ(table.Count(), 4);
    EXPECT_THAT(table.GetKeys(), ElementsAre(7, 12));
    EXPECT_EQ(table.GetData(7).InviteCount, 1);
    EXPECT_EQ(table.GetData(13).Index, 0);

    // Empty key lists leave the earlier keys in place: 12 still means the third position, which
    // now holds {3, 7}.
    table.SetDataList({{1, 5}, {2, 6}, {3, 7}}, {}, {});
    EXPECT_EQ(table.GetData(12).InviteCount, 7);
}

TEST(Table, StoresColumnsUnderTheirNames)
{
    // The table argument is there just to deduce T, since WriteRow takes the row without its type.
    const auto stored = []<class T>(T, const T::Row& row) { return TableKind::Of(typeid(T)).WriteRow(&row); };
    // Profit and price are written as hex bytes, lowest first, in two's complement. 128 needs the
    // second byte, as 80 alone would mean -128.
    EXPECT_EQ(stored(ProductPriceTable(), {1, 2, 128, -1}).ToString(),
              R"({"_Index":1,"_Level":2,"_Profit":"8000","_Price":"ff"})");

    const Json thema =
        stored(MapThemaTable(), {.MaxStageCount = 5, .ThemaBannerImg = "Beach", .ProductUpgradeCost = 1.5f});
    EXPECT_EQ(thema["n_MaxStageCount"], Json(5));
    EXPECT_EQ(thema["s_ThemaBannerImg"], Json("Beach"));
    EXPECT_EQ(thema["f_ProductUpgradeCost"], Json(1.5));

    const Json costume = stored(CostumeTable(), {.Type = CostumeType::Body, .Grade = GradeType::Epic, .Category = 1});
    EXPECT_EQ(costume["_Type"], Json(2));
    EXPECT_EQ(costume["_Grade"], Json("Epic"));
    EXPECT_EQ(costume["_category"], Json(1));
}

class Registry : public test::EngineTest {
protected:
    Registry() : EngineTest({.contentFolder = test::Folder()}) {}

    static void WriteStages(std::string_view first, std::string_view second, std::string_view rows)
    {
        // The streams are temporaries that close at the end of their statements, so both files are
        // complete before a test loads them.
        std::filesystem::create_directories(test::Folder() / "Table");
        std::ofstream(test::Folder() / "Tables") << R"({"tableList":["Table/StageTable.json"]})";
        std::ofstream(test::Folder() / "Table/StageTable.json")
            << fmt::format(R"({{"mFirstKey":[{}],"mSecondKey":[{}],"mDataList":[{}]}})", first, second, rows);
    }
};

TEST_F(Registry, LoadsItsTablesAndDoublesNothingOnASecondLoad)
{
    WriteStages(R"("101","101")", R"("1","2")",
                R"({"_Stage":101,"_UnlockCost":null},{"_Stage":101,"_UnlockCost":"0001"})");
    Spawn().StartRoutine(Tables::Create());
    ASSERT_TRUE(StepUntil(Tables::IsCreate));
    Tables::Instance().Load();

    // Appending on the second Load() would give 4 rows.
    EXPECT_EQ(GetTable<StageTable>().GetStageData(101).size(), 2);
    // The bytes 00 01, lowest first, are 0x0100.
    EXPECT_EQ(GetTable<StageTable>().GetData({101, 2}).UnlockCost, 256);
    EXPECT_EQ(GetTable<StageTable>().GetStageCostFacilityCount(101), 1);
    EXPECT_THAT([] { GetTable<ADTable>(); }, ThrowsMessage<std::logic_error>(HasSubstr("ADTable")));
}

TEST_F(Registry, NamesTableRowAndCauseOfABrokenAssetAndStops)
{
    // Rows are counted from 1. Surplus keys are an error, although surplus rows are not.
    const std::array<const char*, 4> cases[] = {
        {R"("1","1.5")", R"("1","2")", "{},{}", "row 2: the key \"1.5\""},
        {R"("3","3")", R"("1","1")", "{},{}", "row 2: an earlier row"},
        {R"("1","2")", R"("1")", "{},{}", "row 2: the second part"},
        {R"("1","2")", R"("1","2")", "{}", "row 2: there is a key but no row"},
        {R"("1")", R"("1")", R"({"_Level":"one"})", "row 1: _Level"},
        {R"("1")", R"("1")", R"({"_UnlockCost":"801"})", "row 1: _UnlockCost"},
    };
    for (const auto& [first, second, rows, cause] : cases) {
        WriteStages(first, second, rows);
        EXPECT_THAT(Tables::Create_Editor, ThrowsMessage<TableError>(AllOf(HasSubstr("StageTable"), HasSubstr(cause))));
    }

    // The files of the last case are still there, so the routine meets the same bad _UnlockCost,
    // reports it and asks the engine to quit.
    test::ExpectError("StageTable");
    Spawn().StartRoutine(Tables::Create());
    Step(2);
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_FALSE(Tables::IsCreate());
}

using ShippedTables = test::EngineTest;

TEST_F(ShippedTables, AllLoad)
{
    Tables::Create_Editor();
    // These counts are exact and change with the assets.
    EXPECT_EQ(Tables::Instance().Count(), 56);
    EXPECT_EQ(GetTable<BuffTable>().Count(), 48);
}

} // namespace
} // namespace fizz
