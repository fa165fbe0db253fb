/*
 * Writes a small stage and its themes to the test folder, reads them back through a Draft, and
 * checks what comes out. A sound stage must give tables and a layout that agree with each other,
 * and missions with the right sets, values and targets. A stage with one passage changed must
 * instead leave a telling problem in the draft. Read comes first in each test, since it fills both
 * the draft from which BuildTables works and the assets that hold the layout.
 */
#include "Content/Tables/Stages/Stages.h"
#include "Content/Tables/Texts.h"
#include "Game/Table/AllTables.h"
#include "Game/Table/MissionTables.h"
#include "Game/Table/StageLayout.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fizz::content {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Each piece of scenery is the same sprite, "Tile", which Read adds to the draft before it reads
// the stages.
constexpr std::string_view Themes = R"([Beach]
color = "fff"
productUpgradeCost = 1
managementUpgradeCost = 1
trashChance = 0
trashCount = 0
clearReward = { goods = "Dia", count = 5 }
ground = "Tile"
water = "Tile"
shore = "Tile"
floor = "Tile"
fence = "Tile"
fencePost = "Tile"
trees = ["Tile"]
economy = { topLevel = 20, priceRule = "+1", levelCost = 2, levelCostRule = "*2", speedCost = 1, speedCostRule = "*2", hires = 1, hireCost = 9 }
)";

constexpr std::string_view Stage = R"(products = [
    { name = "Orange", farm = "Tree", time = 2, price = 1e30 },
    { name = "OrangeJuice", machine = "Juicer", from = ["Orange"], time = 3, price = 5, hires = 2 },
]
steps = [
    { buy = "Orange Farm", at = [2, 8], cost = 10 },
    { buy = "Orange Shelf", at = [2, 4] },
    { buy = "OrangeJuice Machine", at = [8, 8], after = "Orange Farm", visit = true },
    { buy = "OrangeJuice Shelf", at = [8, 4] },
]
floor = { land = [0, -3, 12, 10], door = [6, 0], start = [5, 2], fences = [[0, 0, 12, 0]] }
toys = { Tile = [[11, 2]] }
missions = [["Buy Orange Farm", "Sell 7 Orange"], ["Level 5 OrangeJuice", "Vip"]]
)";

class StageFiles : public testing::Test {
protected:
    // Reads the stage above as stage 101, with one passage replaced.
    void Read(std::string_view passage = "", std::string_view replacement = "")
    {
        // With both arguments empty, find gives 0 and nothing is replaced, so the stage is written
        // as it stands. Otherwise the first occurrence is replaced; a passage that does not occur
        // makes replace throw std::out_of_range, so a stale case cannot pass unnoticed.
        fs::create_directories(test::Folder() / "stages");
        // A test that calls Read again finds the link already there, and that error is dropped.
        fs::create_directory_symlink(fs::path(FIZZ_CONTENT_SOURCES) / "text", test::Folder() / "text", _ignored);
        std::string stage(Stage);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before ReadStages opens it.
        std::ofstream(test::Folder() / "stages/101.toml")
            << stage.replace(stage.find(passage), passage.size(), replacement);
        std::ofstream(test::Folder() / "stages/themes.toml") << Themes;

        // A fresh draft for each call keeps the problems of one case out of the next.
        draft = Draft(test::Folder());
        draft.AddSprite("World", "Tile");
        ReadTexts(draft);
        assets = ReadStages(draft);
    }

    Draft draft{{}};
    StageAssets assets;

private:
    std::error_code _ignored;
};

TEST_F(StageFiles, GiveRowsAndALayoutThatAgree)
{
    Read();
    const Tables tables = BuildTables(draft);
    ASSERT_THAT(draft.Problems(), IsEmpty());

    const ProductTableData& orange = tables.GetTable<ProductTable>()->GetData(10111);
    const ProductTableData& juice = tables.GetTable<ProductTable>()->GetData(10131);
    EXPECT_EQ(juice.MaterialId1, 10111);
    // The index follows the price and not the order in the file: juice costs 5 and comes before
    // the orange at 1e30.
    EXPECT_LT(juice.PriceIndex, orange.PriceIndex);
    EXPECT_EQ(tables.GetTable<StringTable>()->GetData(juice.Name).String_En, "Orange juice");
    // The double nearest to 1e30 is not exactly 10^30, so a plain conversion from double would
    // fail here.
    EXPECT_EQ(tables.GetTable<ProductPriceTable>()->GetProductProfit(orange.PriceIndex, 1), BigInt::Pow(10, 30));
    EXPECT_EQ(tables.GetTable<ProductHireTable>()->GroupSize(juice.HireMakerNpc), 2);

    const auto steps = tables.GetTable<StageTable>()->GetStageData(101);
    const StageLayout layout = ReadStageLayout(assets.at(StageLayoutAddress(StageTemplateAddress("Beach", 101))));
    // Compares length and order too: row n of the stage table and facility n of the layout must be
    // the same step.
    EXPECT_TRUE(
        std::ranges::equal(steps, layout.facilities, {}, &StageTableData::ValueId1, &FacilityPlacement::productIndex));
    // The machine names the Orange Farm, the first step, in "after", so it unlocks at 1 although
    // it stands third. The shelf below names nothing and waits for the three steps before it.
    EXPECT_EQ(steps[2].UnlockLevel, 1);
    EXPECT_EQ(steps[3].UnlockLevel, 3);
    EXPECT_EQ(layout.facilities[2].position, Vec2(8, 8));
}

TEST_F(StageFiles, MissionsGetTheirSetsValuesAndTargets)
{
    Read();
    const Tables tables = BuildTables(draft);
    std::vector<std::string> missions;
    for (const MissionTableData& row : tables.GetTable<StageMissionTable>()->DataList()) {
        missions.push_back(fmt::format("{} {}-{} x{} {}", row.MissionCategory, row.ConditionType, row.ConditionValue,
                                       row.ConditionCount, row.LinkedTarget));
    }
    EXPECT_THAT(missions, testing::ElementsAre(
                              "1001 FACILITIES_OPEN_FIELD_ACC-10111 x1 10111", "1001 PRODUCT_SELL-10111 x7 11101",
                              "1002 PRODUCT_UPGRADE_LEVEL_ACC-10131 x5 10131", "1002 VIP_COMPLETE_ALL-0 x1 34001"));
    // Counts the missions of both sets, 2 + 2, and not just the two of set 1002.
    EXPECT_EQ(tables.GetTable<StageTopMissionTable>()->GetConditionCount(1002), 4);
}

TEST_F(StageFiles, MistakesAreReportedAtTheirLine)
{
    // Each case holds a passage, its replacement and a part of the expected problem. Replacements
    // contain no line break, so the line numbers hold.
    const char* const cases[][3] = {
        {"visit = true", "vist = true", "101.toml:8: error: vist: there is no such key"},
        {"[\"Orange\"]", "[\"Lemon\"]", "101.toml:3: error: from: no product \"Lemon\""},
        {"at = [8, 4]", "at = [3, 4]", "101.toml:9: error: the OrangeJuice Shelf must keep off the Orange Shelf"},
        {"[[11, 2]]", "[[2, 3.3]]", "101.toml:7: error: a place of the Orange Shelf at 2.00, 3.38 must be free"},
        {"[[0, 0, 12, 0]]", "[[0, 6, 12, 6]]", "101.toml:6: error: a place of the Orange Farm"},
        {"\"OrangeJuice Shelf\"", "\"Orange Shelf 2\"", "Orange must have exactly one shelf"},
        {"\"Orange Shelf\", at = [2, 4] },", "\"Atm\", at = [2, 4], cost = 1 },", "the ATM must be free"},
        {"steps = [", "steps = [{ buy = \"Orange Farm 2\", at = [5, 8] },", "a farm and its shelf must come before"},
        {"Buy Orange Farm", "Buy Orange Shelf", "no mission hears of a free step"},
        {"Sell 7", "Sing 7", "no mission starts with \"Sing\""},
        {"Level 5 OrangeJuice", "Level 5", "write \"Level <count> <product>\""},
    };
    for (const auto& [passage, replacement, problem] : cases) {
        Read(passage, replacement);
        // One slip may cause several problems, so it is enough that one of them matches.
        // BuildTables is not called: reading alone must find these.
        EXPECT_THAT(draft.Problems(), Contains(HasSubstr(problem)));
    }
}

} // namespace
} // namespace fizz::content
