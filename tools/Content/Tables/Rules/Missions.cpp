#include "Content/Tables/Rules/Rules.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz::content {
namespace {

using Mission = MissionTableData;
using Missions = std::span<const Mission>;

// A mission's key within its group.
using Condition = std::pair<MissionConditionType, int>;

constexpr int SetSize = 5;

Condition ConditionOf(const Mission& mission)
{
    return {mission.ConditionType, mission.ConditionValue};
}

bool IsEverReported(const Mission& mission)
{
    const std::string name = ToString(mission.ConditionType);
    const auto isKind = [&](std::string_view kind) { return name.starts_with(kind); };
    return !std::ranges::any_of(
               std::array{"NONE", "TAKE_TIP", "WATCH_ADS", "PURCHASE_PRODUCT", "PLAY_TIME", "ATTENDANCE"}, isKind) &&
           !(isKind("TAKE_GOODS") && mission.ConditionValue == int(GoodsType::Money));
}

void CheckRows(Checker& check, Missions missions)
{
    for (const Mission& mission : missions) {
        check.That(mission, IsEverReported(mission), "nothing ever reports its condition");
        check.That(mission, mission.ConditionCount > 0, "_ConditionCount must be above 0");
        check.That(mission, mission.RewardValue == mission.RewardValue.ToInt(),
                   "a reward must fit 32 bits; pay large money as time revenue");
        check.That(mission, mission.LinkedTarget.empty() || ParseInt(mission.LinkedTarget),
                   "_LinkedTarget must be a decimal number");
        check.OptionalText(mission, mission.TitleValue);
        if (mission.RewardType != 0) {
            check.Item(mission, mission.RewardType);
        }
    }
}

// The rows of one mission with several reward points.
void CheckBar(Checker& check, Missions points)
{
    check.Rising(points, &Mission::ConditionCount, "_ConditionCount");
    for (const Mission& point : points) {
        check.That(point, point.GuideType != MissionGuideType::None, "a row of a bar must have a guide type");
    }
}

// `reached` holds the count that each condition had in the stage's earlier sets. Gives the stars of the set.
BigInt CheckSet(Checker& check, Missions set, std::map<Condition, int>& reached)
{
    using enum MissionConditionType;
    BigInt stars;
    for (const Mission& mission : set) {
        check.That(mission, std::ranges::count(set, ConditionOf(mission), ConditionOf) == 1,
                   "the missions of a set must have different keys");
        check.That(mission, mission.GuideType == MissionGuideType::None, "a mission of a set has no guide type");
        check.That(mission, mission.RewardType == int(GoodsType::StarRating), "a mission of a set must pay stars");
        check.That(mission, !IsOneOf(mission.ConditionType, FACILITIES_OPEN, PRODUCT_UPGRADE_LEVEL),
                   "what can happen only once must be counted by a Limit or ACC condition");

        const std::string name = ToString(mission.ConditionType);
        const int before = std::exchange(reached[ConditionOf(mission)], mission.ConditionCount);
        check.That(mission, !name.ends_with("_LIMIT") || before == 0, "a Limit key may occur only once a stage");
        check.That(mission, !name.ends_with("_ACC") || mission.ConditionCount > before,
                   "the counts of an ACC key must rise");
        stars += mission.RewardValue;
    }
    return stars;
}

void CheckStage(Checker& check, int stage)
{
    const Missions tops = check.Get<StageTopMissionTable>().Group(stage);
    check.That(tops[0], tops.size() >= 2, "a stage must have two or more top rows");

    BigInt stars;
    std::map<Condition, int> reached;
    for (int count = 0; const Mission& top : tops) {
        count += SetSize;
        check.That(top, top.ConditionCount == count && top.RewardPosition == 100,
                   "it must have the count {} and the position 100", count);
        check.That(top, top.Index > 0 && (top.Index / 1000 != 1 || stage == 101),
                   "_Index must be above 0, and in 1000 to 1999 only on stage 101");
        const Missions set = check.Get<StageMissionTable>().Group(top.Index);
        check.That(top, set.size() == SetSize, "its set must have exactly {} missions", SetSize);
        stars += CheckSet(check, set, reached);
    }

    const Missions starRows = check.Get<StageProgressTable>().Group(stage);
    if (check.That(tops[0], starRows.size() == 5, "its stage must have five star rows")) {
        CheckBar(check, starRows);
        check.That(starRows.back(), starRows.back().ConditionCount == stars,
                   "the last star row must ask for all {} stars of the stage", stars);
    }
}

void CheckPeriodicBar(Checker& check, Missions points)
{
    CheckBar(check, points);
    for (const Mission& point : points) {
        check.That(point, point.MissionCategory == DailyProgressTable::Category && points.size() >= 2,
                   "a bar must have category 1 and two or more rows");
        const int position = 100 * point.ConditionCount / std::max(points.back().ConditionCount, 1);
        check.That(point, point.RewardPosition == position, "_RewardPosition must be {}", position);
    }
}

void CheckDailies(Checker& check)
{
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
    for (const Mission& point : check.Rows<DailyProgressTable>()) {
        check.That(point, point.ConditionValue != int(GoodsType::DailyCount) || point.ConditionCount <= points,
                   "the dailies pay only {} points", points);
    }
    CheckPeriodicBar(check, check.Rows<DailyProgressTable>());
    CheckPeriodicBar(check, check.Rows<WeeklyProgressTable>());
}

} // namespace

void CheckMissions(Checker& check)
{
    for (const Missions missions :
         {check.Rows<StageMissionTable>(), check.Rows<StageTopMissionTable>(), check.Rows<StageProgressTable>(),
          check.Rows<DailyMissionTable>(), check.Rows<DailyProgressTable>(), check.Rows<WeeklyProgressTable>()}) {
        CheckRows(check, missions);
    }
    check.Rising(check.Rows<StageMissionTable>(), &Mission::Index, "_Index");
    for (const Mission& mission : check.Rows<StageMissionTable>()) {
        check.Key<StageTopMissionTable>(mission, mission.MissionCategory);
    }
    for (const int stage : check.Get<StageTopMissionTable>().GroupKeys()) {
        CheckStage(check, stage);
    }
    CheckDailies(check);
}

} // namespace fizz::content
