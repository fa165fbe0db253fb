/*
 * Checks how table sources become the game's tables, and which faults are reported on the way. The
 * fixture's tests work on files: they add to or spoil a copy of the shipped sources, run
 * CompileTables, and read either the problems it returns or the assets and headers it wrote. The
 * Rules tests need no files: they put rows straight into a Draft, build Tables from it, and run
 * single checks, whose findings gather in the same Draft. In both, a good input must give no
 * problems, and a spoiled one must give the problem that names its cause.
 */
#include "Content/Tables/Compiler.h"

#include "Content/Tables/Curve.h"
#include "Content/Tables/Rules/Rules.h"
#include "Content/Tables/Texts.h"
#include "Engine/Assets/Assets.h"
#include "Game/Table/Enums/Goods.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fizz::content {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Curve, CarriesFractionsAndKnowsNoLimit)
{
    // The values are 10, 10.4, 10.816 and 11.24864, each rounded only when it is given out.
    // Rounding before the next step would keep the curve at 10 for ever.
    EXPECT_THAT(Curve::Parse("10 *1.04")->Values(4), ElementsAre(10, 10, 11, 11));
    // The factor comes before the addend: -1 * 2 - 1 = -3, then -3 * 2 - 1 = -7. The other order,
    // as in "1 +2 *3" below, is refused.
    EXPECT_THAT(Curve::Parse("-1 *2 - 1")->Values(3), ElementsAre(-1, -3, -7));
    EXPECT_EQ(Curve::Parse("1*10")->Values(31).back(), BigInt::Pow(10, 30));
    for (const char* text : {"", "5 +", "*2", "1 +2 *3", "x"}) {
        EXPECT_FALSE(Curve::Parse(text)) << text;
    }
}

// The shipped sources, which keep every rule, with a file or two more.
class Compiler : public testing::Test {
protected:
    // The members are set up before this body runs, so the folders are known by now. Each test
    // gets a fixture of its own and may spoil or remove sources without touching the shipped ones.
    Compiler() { fs::copy(FIZZ_CONTENT_SOURCES, folders.sources, fs::copy_options::recursive); }

    // The path is relative to the sources. A file that is already there is replaced, not added to,
    // which lets a test write a text for all languages and then change single ones.
    void Write(const fs::path& file, std::string_view text)
    {
        fs::create_directories((folders.sources / file).parent_path());
        std::ofstream(folders.sources / file) << text;
    }

    // A text that one language lacks is a problem, so a probe must be in all of them before a
    // compile can succeed.
    void WriteInEveryLanguage(std::string_view feature, std::string_view texts)
    {
        for (const std::string_view language : LanguageFolders) {
            Write(fmt::format("text/{}/{}.toml", language, feature), texts);
        }
    }

    const Folders folders{test::Folder() / "sources", test::Folder() / "assets", test::Folder() / "headers"};
};

TEST_F(Compiler, TurnsSourcesIntoTablesThatTheGameLoads)
{
    WriteInEveryLanguage("Probe", "ProbeHello = \"Hi {0}\"\nProbeBye = \"Ciao\"");
    // The id is given in the English file alone; the other languages set only the text and still
    // share the number.
    Write("text/en/Probe.toml", "ProbeHello = \"Hello {0}\"\nProbeBye = { id = 199999, text = \"Bye\" }");
    Write("text/de/Probe.toml", "ProbeHello = \"Hallo {0}\"\nProbeBye = \"Ade\"");
    // The columns may come in another order than in the table, and comments and blank lines are
    // skipped. In the quoted cell the comma is text and a doubled quote stands for one, which
    // gives a, "b".
    Write("tables/SampleTable/A.csv", "# Names\n_name, _idx\n\n\"a, \"\"b\"\"\", 901\nText::ProbeBye, 902");
    // One line makes three rows, for levels 1 to 3, and the price is a curve over them: 100, 150
    // and 225 times 10^18. That is more than 64 bits hold, so the price is compared as text below.
    Write("tables/UpgradeStageHireTable/B.csv",
          "_Stage, _Level, _BuyType, _BuyPrice\n999, 1..3, GoodsType::Dia, 100000000000000000000 *1.5");
    ASSERT_THAT(CompileTables(folders), IsEmpty());

    const Tables tables = Tables::Read(Assets(folders.assets));
    const StringTableData& hello = tables.GetTable<StringTable>()->GetData(IdOfTextName("ProbeHello"));
    EXPECT_EQ(hello.String_DE, "Hallo {0}");
    EXPECT_EQ(hello.String_Ko, "Hi {0}");
    EXPECT_EQ(tables.GetTable<SampleTable>()->GetData({901, 0}).name, "a, \"b\"");
    // A reference to a text becomes its id, and in a column of strings the digits of that id.
    EXPECT_EQ(tables.GetTable<SampleTable>()->GetData({902, 0}).name, "199999");

    // The 0 in the middle is the part of the key that the source has no column for.
    const UpgradeStageHireTableData& third = tables.GetTable<UpgradeStageHireTable>()->GetData(999, 0, 3);
    EXPECT_EQ(third.BuyType, 41001);
    EXPECT_EQ(third.BuyPrice.ToString(), "225000000000000000000");
    EXPECT_THAT(ReadFile(folders.headers / "Probe.h"), HasSubstr("int ProbeBye = 199999;"));
}

TEST_F(Compiler, ANewTextTouchesNoOtherFeaturesHeader)
{
    WriteInEveryLanguage("Probe", "ProbeHello = \"Hello\"");
    ASSERT_THAT(CompileTables(folders), IsEmpty());
    // An hour back is far enough that a header written anew could not carry the same time by
    // chance.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folders.headers / "Probe.h", longAgo);

    // The name sorts before Probe. If ids were handed out by position, ProbeHello would get
    // another one and its header would have to change.
    WriteInEveryLanguage("Aardvark", "Aardvark = \"First of all\"");
    ASSERT_THAT(CompileTables(folders), IsEmpty());
    EXPECT_EQ(fs::last_write_time(folders.headers / "Probe.h"), longAgo);
}

TEST_F(Compiler, RefusesATextThatALanguageLacksOrLeavesEmpty)
{
    // Korean has the file but an empty text, and Russian has no file at all. Both are told in one
    // problem, at the place of the English text.
    WriteInEveryLanguage("Probe", "ProbeHello = \"Hello\"");
    Write("text/ko/Probe.toml", "ProbeHello = \"\"");
    fs::remove(folders.sources / "text/ru/Probe.toml");
    EXPECT_THAT(CompileTables(folders),
                ElementsAre(HasSubstr("text/en/Probe.toml:1: error: ProbeHello has no text in ko, ru")));
}

TEST_F(Compiler, NamesFileLineAndCauseOfABrokenSourceAndWritesNothing)
{
    const std::array<const char*, 3> cases[] = {
        {"tables/ItemTable/Zz.csv", "\n_Index, _Colour", "no column \"_Colour\""},
        {"tables/ItemTable/Zz.csv", "_Index\n4x", "\"4x\" is no whole number"},
        {"tables/ItemTable/Zz.csv", "_Index\n1.5", "\"1.5\" is no whole number"},
        {"tables/ItemTable/Zz.csv", "_Index\n2147483648", "does not fit"},
        {"tables/ItemTable/Zz.csv", "_Index\n1, 2", "2 cells"},
        {"tables/ItemTable/Zz.csv", "_Index\nText::Nowhere", "there is no Text::Nowhere"},
        {"tables/ItemTable/Zz.csv", "_Index\n41001", "the key 41001 is already at"},
        {"tables/ItemTable/Zz.csv", "_Index\n49999", "ItemTable 49999: the text 49999 must exist"},
        {"tables/ItemTable/Zz.csv", "_Index, _Icon\n49999, Nothing", "the sprite \"Nothing\""},
        {"tables/SampleTable/Zz.csv", "_idx, _name\n1..2, a\n2, b\n2, c", "is already at"},
        {"tables/NPCTable/Zz.csv", "_Type\ncashier", "\"cashier\" is no StaffType"},
        {"tables/ProductPriceTable/Zz.csv", "_Index, _Level, _Profit\n9999, 1..2, 5", "9999/2: _Profit must rise"},
        {"text/en/Zz.toml", "\nGradeRare = \"Rare\"", "GradeRare is already at"},
        {"text/en/Zz.toml", "\n5013 = \"Common\"", "the key 5013 is already at"},
        {"text/en/Zz.toml", "\nBroken = \"", "string"},
        {"text/fr/Zz.toml", "\nGradeRare = \"Rare {0}\"", "placeholders"},
    };
    for (const auto& [file, text, cause] : cases) {
        Write(file, text);
        EXPECT_THAT(CompileTables(folders), Contains(AllOf(HasSubstr(fmt::format("{}:2", file)), HasSubstr(cause))));
        // A broken file that stayed would add its problems to those of the next case.
        fs::remove(folders.sources / file);
    }
    // No compile in this test succeeded, so not even the folder may have been made.
    EXPECT_FALSE(fs::exists(folders.assets));
}

// A product's picture is named in its stage by name, and the report names it so too.
TEST_F(Compiler, NamesThePictureThatAStagesProductLacks)
{
    std::string art = ReadFile(folders.sources / "art/Products/beach.svg");
    // 11 is the length of id="Orange". Should the sheet no longer have that id, find returns npos
    // and replace throws, so the test cannot pass on unchanged art.
    art.replace(art.find("id=\"Orange\""), 11, "id=\"Lemon\"");
    Write("art/Products/beach.svg", art);
    EXPECT_THAT(CompileTables(folders), Contains(AllOf(HasSubstr("stages/101.toml:5: error:"),
                                                       HasSubstr("the sprite \"Orange\" must exist in art/Products"))));
}

// A small stage that keeps the rules, to break one at a time.
struct Stage {
    static constexpr int Fish = 10111;

    // Each step from the third on is unlocked by the one before it, so one is on offer at a time.
    // Steps 2 to 4 cost 40 + 30 + 30 = 100, which is just what the starting money allows: at 101
    // the rules refuse step 4. 11102 is the trash can and 11101 the counter.
    std::vector<StageTableData> steps{
        {.Stage = 101, .Level = 1, .ValueId1 = 11102},
        {.Stage = 101, .Level = 2, .ValueId1 = 11101, .UnlockCost = 40},
        {.Stage = 101,
         .Level = 3,
         .ContentType = StepContent::Product,
         .ValueId1 = Fish,
         .UnlockLevel = 2,
         .UnlockCost = 30},
        {.Stage = 101,
         .Level = 4,
         .ContentType = StepContent::Product,
         .ValueId1 = Fish,
         .UnlockLevel = 3,
         .UnlockCost = 30},
        {.Stage = 101,
         .Level = 5,
         .ContentType = StepContent::Staff,
         .ValueId1 = 32001,
         .UnlockLevel = 4,
         .UnlockCost = 90},
    };
    NPCTableData cashier{.Index = 32001, .Type = StaffType::Cashier, .Group = 1};
    ProductTableData fish{.Index = Fish,
                          .Stage = 101,
                          .Name = Fish,
                          .Icon = Fish,
                          .MakeTime = 2,
                          .DisplayNpc = 31001,
                          .PriceIndex = 1,
                          .MaxLevel = 1,
                          .HireDisplayNpc = 1};
    std::vector<MissionTableData> missions;
    std::vector<StageManagementUpgradeTableData> upgrades{{.Index = 1, .StageIndex = 101}};
    // Mission 6 is the last by which this button may show; with 7 the rules report it.
    ShowButtonTableData shopShown{.Index = 3, .ButtonID = int(ButtonType::Shop), .MissionIndex = 6};

    Stage()
    {
        using enum MissionConditionType;
        // In the order of their index, five to a category: the first five belong to 1001, the
        // others to 1002. Mission n is missions[n - 1], which matters to the cases that spoil one.
        const std::tuple<MissionConditionType, int, int> goals[] = {{TRASH_DROP, 11102, 2},
                                                                    {FACILITIES_OPEN_LIMIT, 11101, 1},
                                                                    {FACILITIES_OPEN_DISPLAY_LIMIT, Fish, 1},
                                                                    {FACILITIES_OPEN_FIELD_LIMIT, Fish, 1},
                                                                    {PRODUCT_SELL, Fish, 5},
                                                                    {PRODUCT_SELL, Fish, 9},
                                                                    {PRODUCT_UPGRADE_LEVEL_ACC, Fish, 20},
                                                                    {UNIT_HIRE, Fish, 1},
                                                                    {PRODUCT_STACK, Fish, 5},
                                                                    {GACHA_TRY, 0, 1}};
        for (int index = 0; const auto& [condition, value, count] : goals) {
            ++index;
            missions.push_back({.Index = index,
                                .MissionCategory = index <= 5 ? 1001 : 1002,
                                .ConditionType = condition,
                                .ConditionValue = value,
                                .ConditionCount = count,
                                .RewardType = 49001,
                                .RewardValue = 1});
        }
    }

    void AddRows(Draft& draft) const
    {
        // The first argument carries only the type of the table. The rows cannot be used to deduce
        // it, and that is what lets callers pass them as plain braces. Lines count from 1 in each
        // call, so steps[3] is reported as stage:4.
        const auto add = [&]<class T>(T, const std::vector<typename T::Row>& rows) {
            for (int line = 1; const auto& row : rows) {
                draft.Add<T>(row, {"stage", line++});
            }
        };
        draft.AddSprite("Products", "10111");
        add(StringTable(), {{.Index = 1}, {.Index = Fish}, {.Index = 31001}, {.Index = 32001}});
        add(StringTable(), {{.Index = 11101}, {.Index = 11102}, {.Index = 11103}});
        add(MapThemaTable(), {{.ThemaIndex = 1, .ThemaTitle = 1, .MaxStageCount = 1, .ProductUpgradeCost = 1}});
        add(StageTypeTable(), {{.Index = 101}});
        add(StageListTable(), {{.Index = 101, .ThemaIndex = 1, .StageRewardID = 41001}});
        add(StageManagementUpgradeTable(), upgrades);
        add(ShowButtonTable(), {{.Index = 1, .ButtonID = int(ButtonType::StageManagementUpgrade)},
                                {.Index = 2, .ButtonID = int(ButtonType::Shop)},
                                shopShown});
        add(StageTable(), steps);
        add(NPCTable(), {cashier, {.Index = 31001, .Type = StaffType::Stocker}});
        add(ProductTable(), {fish});
        add(CustomerTable(), {{1, 3}});
        add(ProductJumpTable(), {{1, 20, 1, 6037, 2}});
        add(ProductHireTable(), {{.Index = 1, .GroupIndex = 1, .BuyType = 41001}});
        add(StageMissionTable(), missions);
        // 21 levels leave room for 20 upgrades, as many as mission 7 asks for. The values grow
        // with the level because a profit must rise.
        for (int level = 1; level <= 21; ++level) {
            add(ProductPriceTable(), {{1, level, level, level}});
        }
        const auto bar = [](int index, int count) {
            return MissionTableData{.Index = index,
                                    .MissionCategory = 101,
                                    .ConditionType = MissionConditionType::STAGE_TOP_MISSION_ACC,
                                    .GuideType = MissionGuideType::Ing,
                                    .ConditionCount = count,
                                    .RewardPosition = 100};
        };
        // Both bars end at 10, the stars that ten missions of one star each pay. When a mission
        // pays 2, the rules ask for all 11 and these rows fall short.
        add(StageTopMissionTable(), {bar(1001, 5), bar(1002, 10)});
        add(StageProgressTable(), {bar(1, 2), bar(2, 4), bar(3, 6), bar(4, 8), bar(5, 10)});
    }

    std::vector<std::string> Problems() const
    {
        // The order matters: the tables are built from the finished draft, and the checker works
        // on both. What it finds goes back into the draft, together with anything that building
        // the tables reported.
        Draft draft("content");
        AddRows(draft);
        const Tables tables = BuildTables(draft);
        Checker check(draft, tables);
        CheckStages(check);
        CheckProducts(check);
        CheckMissions(check);
        CheckButtons(check);
        return draft.Problems();
    }
};

TEST(Rules, CatchAStageThatCannotBeFinished)
{
    // The unspoiled stage must be free of problems, or a case below could pass on a problem that
    // was there before it.
    EXPECT_THAT(Stage().Problems(), IsEmpty());

    // Each case changes one thing and names a part of the message that must follow. Indices count
    // from 0, so steps[4] is step 5: unlocking it by step 2 puts it on offer together with step 3,
    // and unlocking step 3 by step 4 points forward instead of back.
    const std::pair<void (*)(Stage&), const char*> cases[] = {
        {[](Stage& s) { s.steps[3].UnlockCost = 31; },
         "stage:4: error: StageTable 101/4: the starting money must last"},
        {[](Stage& s) { s.steps[4].UnlockLevel = 2; }, "only one step may be on offer"},
        {[](Stage& s) { s.steps[2].UnlockLevel = 4; }, "an earlier step"},
        {[](Stage& s) { s.steps[1].ValueId1 = 0; }, "a counter must be bought"},
        {[](Stage& s) { s.steps[0].ValueId1 = 0; }, "a trash can must be bought"},
        {[](Stage& s) { s.cashier.Group = 2; }, "counter 2 must be bought before its cashier"},
        {[](Stage& s) { s.steps[4].ValueId1 = 31001; }, "the first staff room must be the cashier's"},
        {[](Stage& s) { s.steps[4].ContentType = 1; }, "a staff room 4"},
        {[](Stage& s) { s.upgrades.clear(); }, "must have management upgrades"},
        {[](Stage& s) { s.shopShown.MissionIndex = 7; }, "must show by mission 6"},
        {[](Stage& s) { s.fish.MakeTime = 0; }, "a _MakeTime"},
        {[](Stage& s) { s.fish.MaterialId1 = 10112; }, "the ingredient 10112"},
        {[](Stage& s) { s.missions.pop_back(); }, "exactly 5 missions"},
        {[](Stage& s) { s.missions[7].ConditionType = s.missions[2].ConditionType; },
         "stage:8: error: StageMissionTable 8: a Limit key"},
        {[](Stage& s) { s.missions[7].ConditionValue = 0; }, "only with an id"},
        {[](Stage& s) { s.missions[9].ConditionValue = 1; }, "only with the value 0"},
        {[](Stage& s) { s.missions[6].ConditionCount = 21; }, "at most 20 times"},
        {[](Stage& s) { s.missions[9].ConditionType = MissionConditionType::VIP_COMPLETE_ACC; }, "at most 0 times"},
        {[](Stage& s) { s.missions[1].ConditionType = MissionConditionType::FACILITIES_OPEN; }, "only once"},
        {[](Stage& s) { s.missions[0].ConditionCount = 3; }, "two pieces of litter"},
        {[](Stage& s) { s.missions[0].ConditionType = MissionConditionType::WATCH_ADS_ACC; }, "nothing ever reports"},
        {[](Stage& s) { s.missions[0].RewardValue = 2; }, "all 11 stars"},
    };
    for (const auto& [spoil, problem] : cases) {
        // A new stage for each case keeps one change from adding to the next. Other problems may
        // come along with the one looked for.
        Stage stage;
        spoil(stage);
        EXPECT_THAT(stage.Problems(), Contains(HasSubstr(problem)));
    }
}

// A row that sells a buff must be able to say what it gives.
TEST(Rules, RefuseAnUpgradeWhoseBuffHasNoValueType)
{
    const auto problems = [](int valueType) {
        Draft draft("content");
        draft.Add<BuffTable>({.Index = int(BuffType::AddCustomer), .ValueType = valueType}, {"buffs", 1});
        draft.Add<ManagerUpgradeTable>(
            {.Index = 601, .Level = 1, .BuffIndex = int(BuffType::AddCustomer), .BuffValue = 1, .BuyType = 41001},
            {"managers", 1});
        const Tables tables = BuildTables(draft);
        Checker check(draft, tables);
        CheckBuffs(check);
        return draft.Problems();
    };
    // The problem is placed at the row that sells the buff, not at the buff's own row.
    EXPECT_THAT(problems(3), Contains(AllOf(HasSubstr("managers:1"), HasSubstr("AddCustomer has no value type"))));
    // Only this one message must be absent; the few rows here need not satisfy other rules.
    EXPECT_THAT(problems(0), testing::Not(Contains(HasSubstr("no value type"))));
}

} // namespace
} // namespace fizz::content
