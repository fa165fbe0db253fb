/*
 * Turns the mission lists of a stage file into rows of three tables. ReadMissions walks the sets,
 * and AddMission reads each mission's text into a Goal, through ReadPurchase for a "Buy" and
 * through ReadVerb for the rest. Each set also gets a top mission that asks for the total up to
 * its end, and AddStarRows spreads the stars of all missions over five rewards. The stage's steps,
 * facilities and products must have been read before, as missions name them.
 */
#include "Content/Tables/Stages/StageFile.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/FacilityIds.h"
#include "Game/Table/MissionTables.h"

// The mission sets of a stage, and the top mission and the star bar that follow from them.
namespace fizz::content {

namespace {

using enum MissionConditionType;

constexpr int FirstStage = StageId(1, 1);
constexpr int StarsPerMission = 1;
constexpr int StarRows = 5;
constexpr int GemsPerSet = 5; // Times the theme's number; the last set pays double.

// What a mission asks for. The value and count become the row's condition, the target its
// LinkedTarget.
struct Goal {
    MissionConditionType condition;
    std::string_view title; // The text Goal<title>.
    int value = 0;
    int target = 0;
    int count = 1;
};

// What a mission's first word can be. Whatever cannot be done again and again is counted over the whole stage.
struct Verb {
    std::string_view word;
    // An empty form is one that the verb refuses: Hire needs a product, Litter takes none.
    std::optional<Goal> plain;
    std::optional<Goal> ofProduct = {}; // The product is its value, and its target unless it has one.
};

const Verb Verbs[] = {
    {"Sell", Goal{PRODUCT_SELL_ALL, "SellAny", 0, FacilityId::Counter},
     Goal{PRODUCT_SELL, "Sell", 0, FacilityId::Counter}},
    {"Shelve", {}, Goal{PRODUCT_DISPLAY, "Stock"}},
    {"Collect", {}, Goal{PRODUCT_STACK, "Collect"}},
    {"Litter", Goal{TRASH_DROP, "Litter", FacilityId::TrashCan, FacilityId::TrashCan}},
    {"Level", {}, Goal{PRODUCT_UPGRADE_LEVEL_ACC, "Level"}},
    {"Levels", Goal{PRODUCT_UPGRADE_COUNT_ACC, "Levels"}},
    {"TopLevel", Goal{PRODUCT_UPGRADE_COMPLETE, "TopLevels"}, Goal{PRODUCT_UPGRADE_COMPLETE, "TopLevel"}},
    {"Hire", {}, Goal{UNIT_HIRE_ACC, "Hire"}},
    {"Upgrades", Goal{UPGRADE_STAGE_MANAGEMENT_ACC, "Upgrades"}},
    {"AllUpgrades", Goal{UPGRADE_COMPLETE, "AllUpgrades"}},
    {"StaffUpgrades", Goal{UNIT_UPGRADE_LIMIT, "StaffUpgrades"}},
    {"MachineUpgrades", {}, Goal{FACILITIES_UPGRADE_ACC, "MachineUpgrades"}},
    {"Manager", Goal{MANAGER_UPGRADE_LIMIT, "Manager"}},
    {"Vip", Goal{VIP_COMPLETE_ALL, "Vip", 0, FacilityId::VipSpot}},
    {"Draw", Goal{GACHA_TRY_ACC, "Draw"}},
    {"Enhance", Goal{COSTUME_UPGRADE_LIMIT, "Enhance"}},
    {"Combine", Goal{COSTUME_COMBINE_LIMIT, "Combine"}},
    {"Gems", Goal{TAKE_GOODS_ACC, "Gems", int(GoodsType::Dia)}},
};

// "Sell 20 Fish", "Vip 2", "Hire Orange".
Goal ReadVerb(const StageFile& stage, std::span<const std::string_view> words, const Entry& entry)
{
    const Verb* verb = std::ranges::find(Verbs, words[0], &Verb::word);
    if (verb == std::end(Verbs)) {
        entry.Fail("no mission starts with \"{}\"", words[0]);
    }
    // The count may be left out. "Sell 20 Fish" gives 20 and leaves "Fish"; in "Hire Orange" the
    // second word is no number, so it is the product and the count is 1.
    const std::optional<int> count = words.size() > 1 ? ParseInt(words[1]) : std::nullopt;
    const std::span<const std::string_view> rest = words.subspan(count ? 2 : 1);
    std::optional<Goal> goal = rest.empty() ? verb->plain : verb->ofProduct;
    // "Hire 2" fails because the verb has no plain form, "Litter 3 Fish" because it has none with
    // a product.
    if (!goal || rest.size() > 1) {
        entry.Fail("write \"{} <count>{}\"", verb->word, verb->ofProduct ? " <product>" : "");
    }
    goal->count = count.value_or(1);
    if (!rest.empty()) {
        goal->value = stage.ProductNamed(rest[0], entry).row.Index;
        // Sell keeps the counter as its target; Shelve has none of its own and so links to the
        // product.
        goal->target = goal->target != 0 ? goal->target : goal->value;
    }
    return *goal;
}

// Chooses the condition and the title; ReadPurchase sets value, target and count afterwards.
// isFirst changes just the title, and valueId matters for staff alone, where it tells the first
// cashier from a staff room.
Goal PurchaseGoal(FacilityType type, int valueId, bool isFirst, const Entry& entry)
{
    switch (type) {
    case FacilityType::Farm:
        return {FACILITIES_OPEN_FIELD_ACC, isFirst ? "Farm" : "NextFarm"};
    case FacilityType::Maker:
        return {FACILITIES_OPEN_MAKER_ACC, isFirst ? "Machine" : "NextMachine"};
    case FacilityType::Display:
        return {FACILITIES_OPEN_DISPLAY_LIMIT, "Shelf"};
    case FacilityType::Counter:
        return {FACILITIES_OPEN_ACC, isFirst ? "Counter" : "NextCounter"};
    case FacilityType::TrashCan:
        return {FACILITIES_OPEN_ACC, "TrashCan"};
    case FacilityType::Staff:
        return {FACILITIES_OPEN_ACC, valueId == FacilityId::FirstCashier ? "Cashier" : "StaffRoom"};
    case FacilityType::VIPCustomer:
        return {FACILITIES_OPEN_LIMIT, "VipSpot"};
    default:
        entry.Fail("no mission hears of that purchase");
    }
}

// "Buy Fish Farm 2" is done with the second fish farm that is paid for.
Goal ReadPurchase(const StageFile& stage, std::string_view stepName, const Entry& entry)
{
    const auto typeOf = [&](const StageTableData& step) {
        // Levels count from 1 and facilities from 0, in the same order.
        return PlanOf(stage.layout.facilities[size_t(step.Level) - 1].kind).type;
    };
    const StageTableData& bought = stage.StepNamed(stepName, entry).row;
    if (bought.UnlockCost == 0) {
        entry.Fail("no mission hears of a free step");
    }
    // Counts the paid steps up to this one that share its type and ValueId1. With such farms at
    // levels 2 (free), 5 and 9, the one at 9 gets the count 2 and the title NextFarm.
    const int count = int(std::ranges::count_if(stage.steps, [&](const StageFile::Step& step) {
        return step.row.Level <= bought.Level && step.row.UnlockCost > 0 && step.row.ValueId1 == bought.ValueId1 &&
               typeOf(step.row) == typeOf(bought);
    }));
    Goal goal = PurchaseGoal(typeOf(bought), bought.ValueId1, count == 1, entry);
    goal.value = FacilityId::AsReported(bought.ValueId1);
    goal.target = bought.ValueId1;
    goal.count = count;
    return goal;
}

void AddMission(const StageFile& stage, int index, int set, const Entry& entry)
{
    // The blank belongs to the prefix, and what follows is the step's whole name, blanks included:
    // "Buy Fish Farm 2" looks for "Fish Farm 2".
    constexpr std::string_view Buy = "Buy ";
    const std::string text = entry.Text();
    const Goal goal = text.starts_with(Buy) ? ReadPurchase(stage, text.substr(Buy.size()), entry)
                                            : ReadVerb(stage, Split(text, ' '), entry);
    stage.draft.Add<StageMissionTable>({.Index = index,
                                        .MissionCategory = set,
                                        .ConditionType = goal.condition,
                                        .ConditionValue = goal.value,
                                        .ConditionCount = goal.count,
                                        .RewardType = int(GoodsType::StarRating),
                                        .RewardValue = StarsPerMission,
                                        .TitleValue = stage.TextNamed(fmt::format("Goal{}", goal.title), entry),
                                        .LinkedTarget = std::to_string(goal.target)},
                                       entry.Where());
}

MissionGuideType GuideOf(int number, int count)
{
    // Tested before the last, so the only set of a stage is a First.
    if (number == 1) {
        return MissionGuideType::First;
    }
    return number == count ? MissionGuideType::Last : MissionGuideType::Ing;
}

void AddStarRows(const StageFile& stage, int stars, const Entry& entry)
{
    for (int number = 1; number <= StarRows; ++number) {
        // The stars are multiplied before they are divided, so 12 of them give the counts 2, 4, 7,
        // 9 and 12 at the positions 20 to 100. The last row thus asks for all the stars.
        stage.draft.Add<StageProgressTable>({.Index = stage.id * 100 + number,
                                             .MissionCategory = stage.id,
                                             .ConditionType = STAGE_MISSION,
                                             .GuideType = GuideOf(number, StarRows),
                                             .ConditionCount = stars * number / StarRows,
                                             .RewardPosition = 100 * number / StarRows,
                                             .RewardType = int(GoodsType::Dia),
                                             .RewardValue = number},
                                            entry.Where());
    }
}

} // namespace

// The first stage's ids are small, for the tutorial and the rule on advertisements to know them by.
void ReadMissions(StageFile& stage)
{
    const std::vector<Entry> sets = stage.file["missions"].Items();
    // Other stages count from their id times 100, so a stage 12 would start both at 1201. Missions
    // and sets may share numbers, as they go into different tables. Past 100 missions, the numbers
    // would run into those of the next id.
    const int firstMission = stage.id == FirstStage ? 1 : stage.id * 100 + 1;
    const int firstSet = stage.id == FirstStage ? 1001 : stage.id * 100 + 1;

    // Runs on through the sets and is not reset between them. It numbers the missions and is the
    // total that each top mission asks for: sets of 3 and 4 missions ask for 3 and then 7.
    int count = 0;
    for (int position = 0; position < std::ssize(sets); ++position) {
        const Entry& set = sets[size_t(position)];
        for (const Entry& mission : set.Items()) {
            // The set's number goes in as the mission's category and is the Index of the top
            // mission below, which ties the two together.
            AddMission(stage, firstMission + count++, firstSet + position, mission);
        }
        // At theme number 2, three sets pay 10, 10 and 20.
        const bool isLast = position + 1 == std::ssize(sets);
        stage.draft.Add<StageTopMissionTable>({.Index = firstSet + position,
                                               .MissionCategory = stage.id,
                                               .ConditionType = STAGE_TOP_MISSION_ACC,
                                               .GuideType = GuideOf(position + 1, int(sets.size())),
                                               .ConditionCount = count,
                                               .RewardPosition = 100,
                                               .RewardType = int(GoodsType::Dia),
                                               .RewardValue = GemsPerSet * ThemaOf(stage.id) * (isLast ? 2 : 1),
                                               .TitleValue = stage.TextNamed("MissionSet", set)},
                                              set.Where());
    }
    // Without missions there are no star rows, which would otherwise all ask for 0 stars.
    if (count > 0) {
        AddStarRows(stage, count * StarsPerMission, stage.file["missions"]);
    }
}

} // namespace fizz::content
