/*
 * Answers questions about mission conditions from one constant table, in which a row ties a
 * condition to its report category and its way of counting. Two lookups go from a condition to one
 * of these traits and stop at the first matching row; two go the other way and gather the
 * conditions that share a trait. The public functions here just pick the column, and two private
 * templates do the searching. Nothing changes at run time, so the calls need no loading and may
 * come in any order.
 */
#include "Game/Table/MissionConditions.h"

#include <algorithm>

namespace fizz::MissionTypeHelper {
namespace {

using Category = MissionCategoryType;
using enum MissionConditionType;
using enum MissionType;

// One row of the table. The templates below reach the last two fields through member pointers, so
// a further trait needs a field here, a value in each row and a thin function, but no new search.
struct Traits {
    MissionConditionType condition;
    Category category;
    MissionType type;
};

// A condition belongs here once: a lookup stops at its first row, while the reverse lists would
// repeat it. The name alone does not settle the type: UPGRADE_COMPLETE is a Limit without saying
// so, and the conditions that end in _ALL are Normal. Categories carry their prefix because names
// such as DAILY_MISSION exist in both enums.
constexpr Traits Conditions[] = {
    {STAGE_MISSION, Category::STAGE_MISSION, Normal},
    {STAGE_TOP_MISSION_ACC, Category::STAGE_TOP_MISSION, ACC},
    {DAILY_MISSION, Category::DAILY_MISSION, Normal},
    {WEEKLY_MISSION, Category::WEEKLY_MISSION, Normal},
    {UNIT_UPGRADE, Category::UNIT_UPGRADE, Normal},
    {UNIT_UPGRADE_ALL, Category::UNIT_UPGRADE, Normal},
    {UNIT_UPGRADE_LIMIT, Category::UNIT_UPGRADE, Limit},
    {FACILITIES_UPGRADE, Category::FACILITIES_UPGRADE, Normal},
    {FACILITIES_UPGRADE_LIMIT, Category::FACILITIES_UPGRADE, Limit},
    {PRODUCT_UPGRADE_LEVEL, Category::PRODUCT_UPGRADE_LEVEL, Normal},
    {PRODUCT_UPGRADE_LEVEL_LIMIT, Category::PRODUCT_UPGRADE_LEVEL, Limit},
    {PRODUCT_UPGRADE_LEVEL_ALL, Category::PRODUCT_UPGRADE_LEVEL, Normal},
    {PRODUCT_UPGRADE_LEVEL_ACC, Category::PRODUCT_UPGRADE_LEVEL, ACC},
    {PRODUCT_UPGRADE_COUNT, Category::PRODUCT_UPGRADE_COUNT, Normal},
    {PRODUCT_UPGRADE_COUNT_LIMIT, Category::PRODUCT_UPGRADE_COUNT, Limit},
    {PRODUCT_UPGRADE_COUNT_ALL, Category::PRODUCT_UPGRADE_COUNT, Normal},
    {PRODUCT_UPGRADE_COUNT_ACC, Category::PRODUCT_UPGRADE_COUNT, ACC},
    {FACILITIES_UPGRADE_ALL, Category::FACILITIES_UPGRADE, Normal},
    {FACILITIES_UPGRADE_ACC, Category::FACILITIES_UPGRADE, ACC},
    {FACILITIES_OPEN, Category::FACILITIES_OPEN, Normal},
    {FACILITIES_OPEN_LIMIT, Category::FACILITIES_OPEN, Limit},
    {FACILITIES_OPEN_ACC, Category::FACILITIES_OPEN, ACC},
    {FACILITIES_OPEN_ALL, Category::FACILITIES_OPEN, Normal},
    {TAKE_TIP_ALL, Category::TAKE_TIP, Normal},
    {TAKE_TIP_ACC, Category::TAKE_TIP, ACC},
    {TAKE_GOODS, Category::TAKE_GOODS, Normal},
    {TAKE_GOODS_ACC, Category::TAKE_GOODS, ACC},
    {TAKE_GOODS_LIMIT, Category::TAKE_GOODS, Limit},
    {COSTUME_UPGRADE, Category::COSTUME_UPGRADE, Normal},
    {COSTUME_UPGRADE_ALL, Category::COSTUME_UPGRADE, Normal},
    {COSTUME_UPGRADE_LIMIT, Category::COSTUME_UPGRADE, Limit},
    {COSTUME_COMBINE, Category::COSTUME_COMBINE, Normal},
    {COSTUME_COMBINE_ALL, Category::COSTUME_COMBINE, Normal},
    {COSTUME_COMBINE_LIMIT, Category::COSTUME_COMBINE, Limit},
    {GACHA_TRY, Category::GACHA_TRY, Normal},
    {GACHA_TRY_ACC, Category::GACHA_TRY, ACC},
    {WATCH_ADS, Category::WATCH_ADS, Normal},
    {WATCH_ADS_ACC, Category::WATCH_ADS, ACC},
    {PURCHASE_PRODUCT, Category::PURCHASE_PRODUCT, Normal},
    {PURCHASE_PRODUCT_ALL, Category::PURCHASE_PRODUCT, Normal},
    {PURCHASE_PRODUCT_ACC, Category::PURCHASE_PRODUCT, ACC},
    {PLAY_TIME, Category::PLAY_TIME, Normal},
    {ATTENDANCE, Category::ATTENDANCE, Normal},
    {ATTENDANCE_ACC, Category::ATTENDANCE, ACC},
    {VIP_COMPLETE, Category::VIP_COMPLETE, Normal},
    {VIP_COMPLETE_ALL, Category::VIP_COMPLETE, Normal},
    {VIP_COMPLETE_ACC, Category::VIP_COMPLETE, ACC},
    {VIP_COMPLETE_LIMIT, Category::VIP_COMPLETE, Limit},
    {UPGRADE_COMPLETE, Category::UPGRADE_COMPLETE, Limit},
    {PRODUCT_SELL, Category::PRODUCT_SELL, Normal},
    {PRODUCT_SELL_ALL, Category::PRODUCT_SELL, Normal},
    {PRODUCT_DISPLAY, Category::PRODUCT_DISPLAY, Normal},
    {PRODUCT_DISPLAY_ALL, Category::PRODUCT_DISPLAY, Normal},
    {PRODUCT_STACK, Category::PRODUCT_STACK, Normal},
    {PRODUCT_STACK_ALL, Category::PRODUCT_STACK, Normal},
    {TRASH_DROP, Category::TRASH_DROP, Normal},
    {TRASH_DROP_ALL, Category::TRASH_DROP, Normal},
    {FACILITIES_OPEN_DISPLAY_LIMIT, Category::FACILITIES_OPEN_DISPLAY, Limit},
    {FACILITIES_OPEN_MAKER_LIMIT, Category::FACILITIES_OPEN_MAKER, Limit},
    {FACILITIES_OPEN_MAKER_ACC, Category::FACILITIES_OPEN_MAKER, ACC},
    {FACILITIES_OPEN_FIELD_LIMIT, Category::FACILITIES_OPEN_FIELD, Limit},
    {FACILITIES_OPEN_FIELD_ACC, Category::FACILITIES_OPEN_FIELD, ACC},
    {UNIT_HIRE, Category::UNIT_HIRE, Normal},
    {UNIT_HIRE_LIMIT, Category::UNIT_HIRE, Limit},
    {UNIT_HIRE_ACC, Category::UNIT_HIRE, ACC},
    {UPGRADE_STAGE_MANAGEMENT_LIMIT, Category::UPGRADE_STAGE_MANAGEMENT, Limit},
    {UPGRADE_STAGE_MANAGEMENT_ACC, Category::UPGRADE_STAGE_MANAGEMENT, ACC},
    {PRODUCT_UPGRADE_COMPLETE, Category::PRODUCT_UPGRADE_COMPLETE, Limit},
    {MANAGER_UPGRADE, Category::MANAGER_UPGRADE, Normal},
    {MANAGER_UPGRADE_LIMIT, Category::MANAGER_UPGRADE, Limit},
};

// Reads one trait of a condition; TAKE_TIP_ACC with &Traits::type gives ACC.
template <class T>
std::optional<T> Find(MissionConditionType condition, T Traits::* trait)
{
    const auto found = std::ranges::find(Conditions, condition, &Traits::condition);
    // The end test must come before the row is read. An absent condition gives an empty optional,
    // which the header's helpers turn into NONE, or treat as neither ACC nor non-Normal.
    return found != std::end(Conditions) ? std::optional(found->*trait) : std::nullopt;
}

template <class T>
std::vector<MissionConditionType> AllWith(T Traits::* trait, T value)
{
    std::vector<MissionConditionType> conditions;
    // The whole table is walked because rows of one category need not be neighbours:
    // FACILITIES_UPGRADE has two rows before the product upgrades and two after them. Matches keep
    // the table's order.
    for (const Traits& traits : Conditions) {
        if (traits.*trait == value) {
            conditions.push_back(traits.condition);
        }
    }
    return conditions;
}

} // namespace

std::optional<MissionCategoryType> GetCategory(MissionConditionType condition)
{
    return Find(condition, &Traits::category);
}

std::optional<MissionType> GetMissionType(MissionConditionType condition)
{
    return Find(condition, &Traits::type);
}

// TAKE_GOODS, for instance, gives TAKE_GOODS, TAKE_GOODS_ACC and TAKE_GOODS_LIMIT, in that order;
// a category without rows, such as NONE, gives an empty list.
std::vector<MissionConditionType> GetOptionTypesByCategory(MissionCategoryType category)
{
    return AllWith(&Traits::category, category);
}

std::vector<MissionConditionType> GetOptionTypesByMissionType(MissionType type)
{
    return AllWith(&Traits::type, type);
}

} // namespace fizz::MissionTypeHelper
