/*
 * Checks that missions can be reported, finished and paid out. The general rules run over the rows
 * of six tables that share one row type; then each stage is followed through its top rows to their
 * sets of missions, and lastly the daily and weekly bars are checked. Two totals tie tables
 * together: the stars paid by a stage's sets must equal its last star row, and the points of the
 * dailies limit what the bars may ask for. The count that a condition reached is carried from set
 * to set within a stage, so top rows must be visited in order.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/FacilityIds.h"
#include "Game/Table/MissionConditions.h"

namespace fizz::content {
namespace {

using enum MissionCategoryType;
using Mission = MissionTableData;
using Missions = std::span<const Mission>;

// A mission's key within its group.
using Condition = std::pair<MissionConditionType, int>;

// Used both as the size of each set and as the step between the counts of a stage's top rows, so
// the two must change together.
constexpr int SetSize = 5;

// Also serves as the projection with which missions of equal key are counted.
Condition ConditionOf(const Mission& mission)
{
    return {mission.ConditionType, mission.ConditionValue};
}

MissionCategoryType CategoryOf(const Mission& mission)
{
    return GetMissionCategoryType(mission.ConditionType);
}

bool IsEverReported(const Mission& mission)
{
    const MissionCategoryType category = CategoryOf(mission);
    // A mission of one of these categories could not be completed, since no report would advance
    // it. Taking goods is fine except for Money.
    return !IsOneOf(category, NONE, TAKE_TIP, WATCH_ADS, PURCHASE_PRODUCT, PLAY_TIME, ATTENDANCE) &&
           !(category == TAKE_GOODS && mission.ConditionValue == int(GoodsType::Money));
}

// A report must carry exactly a mission's value, and 0 is no wildcard.
void CheckValue(Checker& check, const Mission& mission)
{
    const MissionCategoryType category = CategoryOf(mission);
    // The two lists are opposites: the first needs an id, the second must have 0. A category in
    // neither list is not restricted here.
    if (IsOneOf(category, UNIT_HIRE, FACILITIES_OPEN_DISPLAY, FACILITIES_OPEN_MAKER, FACILITIES_OPEN_FIELD)) {
        check.That(mission, mission.ConditionValue != 0, "its condition is reported only with an id");
    } else if (IsOneOf(category, UPGRADE_STAGE_MANAGEMENT, UPGRADE_COMPLETE, MANAGER_UPGRADE, GACHA_TRY, STAGE_MISSION,
                       STAGE_TOP_MISSION, DAILY_MISSION, WEEKLY_MISSION)) {
        check.That(mission, mission.ConditionValue == 0, "its condition is reported only with the value 0");
    }
}

int PaidSteps(const Checker& check, int stage, int reportedId)
{
    // Counts the stage's steps that cost something. An id of 0 counts them all; another id counts
    // only the steps whose facility is reported under it, which is why ValueId1 goes through
    // AsReported before it is compared.
    return int(std::ranges::count_if(check.Get<StageTable>().Group(stage), [&](const StageTableData& step) {
        return step.UnlockCost > 0 && IsOneOf(reportedId, 0, FacilityId::AsReported(step.ValueId1));
    }));
}

int TopLevel(const Checker& check, const ProductTableData& product)
{
    // MaxLevel is a key of ProductJumpTable and not the level itself; the level stands in that
    // row's Lv.
    return check.Get<ProductJumpTable>().GetData(product.MaxLevel).Lv;
}

// The most that a stage can ever report to a mission; nothing when there is no end to it.
std::optional<int> MostReported(const Checker& check, int stage, const Mission& mission)
{
    const int value = mission.ConditionValue;
    const MissionCategoryType category = CategoryOf(mission);
    const int upgrades = check.Get<StageManagementUpgradeTable>().GroupSize(stage);
    switch (category) {
    case FACILITIES_OPEN:
    case FACILITIES_OPEN_DISPLAY:
    case FACILITIES_OPEN_MAKER:
    case FACILITIES_OPEN_FIELD:
        return PaidSteps(check, stage, value);
    case PRODUCT_UPGRADE_LEVEL:
    case PRODUCT_UPGRADE_COUNT: {
        // Opening a product counts as a level, but not as an upgrade.
        int levels = 0;
        // Value 0 takes all products of the stage, another value only that product. Two products
        // with top levels 50 and 100 give 150 levels, but only 49 + 99 = 148 upgrades.
        for (const ProductTableData& product : check.Get<ProductTable>().Group(stage)) {
            if (IsOneOf(value, 0, product.Index)) {
                levels += TopLevel(check, product) - (category == PRODUCT_UPGRADE_COUNT ? 1 : 0);
            }
        }
        return levels;
    }
    case PRODUCT_UPGRADE_COMPLETE:
        return 1;
    case UPGRADE_COMPLETE:
        // Completing the upgrades happens once, and not at all on a stage that has none.
        return std::min(upgrades, 1);
    case UPGRADE_STAGE_MANAGEMENT:
    case UNIT_UPGRADE:
    case FACILITIES_UPGRADE:
        return upgrades;
    case VIP_COMPLETE: {
        const auto steps = check.Get<StageTable>().Group(stage);
        // Without a VIP spot the stage reports 0, so a mission that asks for one fails; with a
        // spot there is no upper limit.
        const bool hasSpot = std::ranges::count(steps, FacilityId::VipSpot, &StageTableData::ValueId1) > 0;
        return hasSpot ? std::nullopt : std::optional(0);
    }
    default:
        // No limit is known for the other categories, so CheckCanBeDone does not test their count.
        return std::nullopt;
    }
}

void CheckCanBeDone(Checker& check, int stage, const Mission& mission)
{
    const ProductTableData& product = check.Get<ProductTable>().GetData(mission.ConditionValue);
    // A Stage of 0 passes because the value is looked up as a product whatever the category is,
    // and for many categories it does not name one.
    check.That(mission, IsOneOf(product.Stage, 0, stage), "its product must be one of stage {}", stage);
    // The limit is for the whole stage. If three paid steps can be reported, a count of 3 passes
    // and 4 is reported. Such a mission must also have a condition type that is not normal,
    // because the few reports may come before the mission's turn.
    if (const std::optional<int> most = MostReported(check, stage, mission)) {
        check.That(mission, mission.ConditionCount <= *most, "its stage reports this at most {} times", *most);
        check.That(mission, IsNonNormalTypeMission(mission.ConditionType),
                   "what can happen only once must be counted by a Limit or ACC condition");
    }
}

void CheckTutorialMissions(Checker& check)
{
    // Compares one fixed mission with what the tutorial expects of it. A value of 0 accepts
    // whatever value the mission has, as for the boat; the count must match exactly.
    const auto is = [&](int index, MissionCategoryType category, int value, int count, std::string_view what) {
        const Mission& mission = check.Get<StageMissionTable>().GetData(index);
        const bool holds = CategoryOf(mission) == category && mission.ConditionCount == count &&
                           IsOneOf(value, 0, mission.ConditionValue);
        check.Whole<StageMissionTable>(holds, "the tutorial needs mission {} to ask for {}", index, what);
    };
    is(TutorialMission::Litter, TRASH_DROP, FacilityId::TrashCan, 2, "two pieces of litter");
    is(TutorialMission::Counter, FACILITIES_OPEN, FacilityId::Counter, 1, "the counter");
    is(TutorialMission::Boat, FACILITIES_OPEN_FIELD, 0, 1, "the boat");
}

void CheckRows(Checker& check, Missions missions)
{
    for (const Mission& mission : missions) {
        check.That(mission, IsEverReported(mission), "nothing ever reports its condition");
        CheckValue(check, mission);
        check.That(mission, mission.ConditionCount > 0, "_ConditionCount must be above 0");
        // A value beyond 32 bits does not survive the conversion to int and back, so the
        // comparison fails for it.
        check.That(mission, mission.RewardValue == mission.RewardValue.ToInt(),
                   "a reward must fit 32 bits; pay large money as time revenue");
        // An empty target is allowed; otherwise the text must parse as a number.
        check.That(mission, mission.LinkedTarget.empty() || ParseInt(mission.LinkedTarget),
                   "_LinkedTarget must be a decimal number");
        check.OptionalText(mission, mission.TitleValue);
        // Type 0 stands for no reward, so there is no item to look up.
        if (mission.RewardType != 0) {
            check.Item(mission, mission.RewardType);
        }
    }
}

// The rows of one mission with several reward points.
void CheckBar(Checker& check, Missions points)
{
    // Rising counts put the reward points in order, so the last row has the highest one. The
    // checks of the star rows and of the bar positions use it as the end of the bar.
    check.Rising(points, &Mission::ConditionCount, "_ConditionCount");
    for (const Mission& point : points) {
        check.That(point, point.GuideType != MissionGuideType::None, "a row of a bar must have a guide type");
    }
}

// `reached` holds the count that each condition had in the stage's earlier sets. Gives the stars of the set.
BigInt CheckSet(Checker& check, int stage, Missions set, std::map<Condition, int>& reached)
{
    BigInt stars;
    for (const Mission& mission : set) {
        // The mission counts itself, so 1 means that its key is unique. When two share a key, both
        // are reported.
        check.That(mission, std::ranges::count(set, ConditionOf(mission), ConditionOf) == 1,
                   "the missions of a set must have different keys");
        check.That(mission, mission.GuideType == MissionGuideType::None, "a mission of a set has no guide type");
        check.That(mission, mission.RewardType == int(GoodsType::StarRating), "a mission of a set must pay stars");
        CheckCanBeDone(check, stage, mission);

        const auto type = MissionTypeHelper::GetMissionType(mission.ConditionType);
        // Stores this mission's count and gives the one before it, which is 0 for a key not met
        // yet. For an ACC key, counts of 10, 25 and 40 in successive sets pass, while 10 followed
        // by 10 is reported.
        const int before = std::exchange(reached[ConditionOf(mission)], mission.ConditionCount);
        // A Limit key that comes back would find an earlier count above 0, so its second use on
        // the stage is reported.
        check.That(mission, type != MissionType::Limit || before == 0, "a Limit key may occur only once a stage");
        check.That(mission, type != MissionType::ACC || mission.ConditionCount > before,
                   "the counts of an ACC key must rise");
        stars += mission.RewardValue;
    }
    return stars;
}

void CheckStage(Checker& check, int stage)
{
    // The stage comes from the table's own group keys, so there is a first row to report at.
    const Missions tops = check.Get<StageTopMissionTable>().Group(stage);
    check.That(tops[0], tops.size() >= 2, "a stage must have two or more top rows");

    BigInt stars;
    // Lives outside the loop so that keys are compared across the sets of one stage; the next
    // stage starts with an empty map.
    std::map<Condition, int> reached;
    for (int count = 0; const Mission& top : tops) {
        // The required counts run on over the stage: 5 for the first top row, 10 for the second,
        // 15 for the third.
        count += SetSize;
        check.That(top, top.ConditionCount == count && top.RewardPosition == 100,
                   "it must have the count {} and the position 100", count);
        // The division picks out 1000 to 1999, as each of these gives 1. Those ids are kept for
        // stage 101, but that stage may use others as well.
        check.That(top, top.Index > 0 && (top.Index / 1000 != 1 || stage == 101),
                   "_Index must be above 0, and in 1000 to 1999 only on stage 101");
        // A top row's Index is the group key of its missions, which is how a stage leads to its
        // sets.
        const Missions set = check.Get<StageMissionTable>().Group(top.Index);
        check.That(top, set.size() == SetSize, "its set must have exactly {} missions", SetSize);
        stars += CheckSet(check, stage, set, reached);
    }

    if (stage == StageId(1, 1)) {
        CheckTutorialMissions(check);
    }

    const Missions starRows = check.Get<StageProgressTable>().Group(stage);
    if (check.That(tops[0], starRows.size() == 5, "its stage must have five star rows")) {
        CheckBar(check, starRows);
        // With fewer stars asked for, some would be left over at the end; with more, the last
        // reward could not be reached.
        check.That(starRows.back(), starRows.back().ConditionCount == stars,
                   "the last star row must ask for all {} stars of the stage", stars);
    }
}

// `most` is what all the dailies pay in the bar's time.
void CheckPeriodicBar(Checker& check, Missions points, MissionCategoryType category, const BigInt& most)
{
    CheckBar(check, points);
    for (const Mission& point : points) {
        check.That(point, point.MissionCategory == DailyProgressTable::Category && points.size() >= 2,
                   "a bar must have category 1 and two or more rows");
        check.That(point, CategoryOf(point) == category, "its condition must be {}", category);
        // A point above what the dailies pay in this time could not be reached even by doing all
        // of them.
        check.That(point, point.ConditionCount <= most, "the dailies pay only {} points", most);
        // The position is the count in percent of the last row's, rounded down: counts 1, 2 and 3
        // give 33, 66 and 100. The divisor is at least 1 because a count of 0 is reported in
        // CheckRows but does not stop the checks.
        const int position = 100 * point.ConditionCount / std::max(points.back().ConditionCount, 1);
        check.That(point, point.RewardPosition == position, "_RewardPosition must be {}", position);
    }
}

void CheckDailies(Checker& check)
{
    // Dailies form one list without groups, so their keys must differ over the whole table. The
    // sum of their rewards is what one full day pays.
    const Missions dailies = check.Rows<DailyMissionTable>();
    BigInt points;
    for (const Mission& daily : dailies) {
        check.That(daily, daily.MissionCategory == DailyMissionTable::Category && daily.ConditionValue == 0,
                   "a daily must have category 1001 and value 0");
        check.That(daily, std::ranges::count(dailies, ConditionOf(daily), ConditionOf) == 1,
                   "dailies must have different keys");
        check.That(daily, daily.RewardType == int(GoodsType::DailyCount), "a daily must pay daily points");
        points += daily.RewardValue;
    }
    CheckPeriodicBar(check, check.Rows<DailyProgressTable>(), DAILY_MISSION, points);
    // The weekly bar has seven days to fill: dailies that pay 100 points a day allow counts up to
    // 700.
    CheckPeriodicBar(check, check.Rows<WeeklyProgressTable>(), WEEKLY_MISSION, points * 7);
}

} // namespace

// Runs the rules for single rows first, then those between rows and tables. A failed rule does not
// stop the later ones, so they must cope with rows already reported.
void CheckMissions(Checker& check)
{
    for (const Missions missions :
         {check.Rows<StageMissionTable>(), check.Rows<StageTopMissionTable>(), check.Rows<StageProgressTable>(),
          check.Rows<DailyMissionTable>(), check.Rows<DailyProgressTable>(), check.Rows<WeeklyProgressTable>()}) {
        CheckRows(check, missions);
    }
    // The index must rise over the whole table and not just within a set. CheckButtons relies on
    // this order when it takes the first row that needs a button as the earliest.
    check.Rising(check.Rows<StageMissionTable>(), &Mission::Index, "_Index");
    for (const Mission& mission : check.Rows<StageMissionTable>()) {
        // CheckStage reaches missions only through top rows, so a mission whose set has no top row
        // would otherwise miss the stage checks unnoticed.
        check.Key<StageTopMissionTable>(mission, mission.MissionCategory);
    }
    for (const int stage : check.Get<StageTopMissionTable>().GroupKeys()) {
        CheckStage(check, stage);
    }
    CheckDailies(check);
}

} // namespace fizz::content
