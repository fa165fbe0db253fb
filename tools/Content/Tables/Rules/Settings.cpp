/*
 * Checks that the settings in ConfigTable and the names in Game/Table/Settings.inc match in both
 * directions, then that the values keep their limits, and last the local notifications. The names
 * come from the same list that the preprocessor expands into AllSettings. CheckValues looks rows
 * up by key without asking whether they exist, so CheckSettings calls it only when no listed
 * setting lacks a row.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Offers.h"

namespace fizz::content {
namespace {

// Each FIZZ_SETTING entry of the included list turns into a quoted name and a comma, so
// FIZZ_SETTING(Time_Hire) would give "Time_Hire". A new entry there asks for a table row without a
// change here.
constexpr std::string_view AllSettings[] = {
#define FIZZ_SETTING(name) #name,
#include "Game/Table/Settings.inc"
#undef FIZZ_SETTING
};

// With 0 in one of these, something never moves, never ends or never shows.
constexpr std::string_view PositiveSettings[] = {"Const_Player_Speed",
                                                 "Const_Customer_Speed",
                                                 "Const_Staff_Speed",
                                                 "Const_Guard_Speed",
                                                 "Const_Player_Scale",
                                                 "Const_Product_Scale",
                                                 "Const_Product_Scale_Pop",
                                                 "Const_Player_Stack",
                                                 "Const_Staff_Stack",
                                                 "Const_Staff_Stamina",
                                                 "Const_SFX_Volume_Down",
                                                 "Time_Facility_Purchase_Pretime",
                                                 "Time_TrashCan_Pretime",
                                                 "Time_ATM_Pretime",
                                                 "Time_Hire",
                                                 "Time_Hire_ADS",
                                                 "Time_Offline_Money",
                                                 "Time_Offline_Money_Min",
                                                 "Time_UI_ToastMessage",
                                                 "Bonus_Money_Mission_Hold_Time",
                                                 "Bonus_Money_Routine_Time",
                                                 "Bonus_Money_Time",
                                                 "Bonus_Money_Reward_Time",
                                                 "Time_AD_Interstitial_CoolTime",
                                                 "Time_Interstitial_ad_Language_Target1"};

// Needs a row for each key it names. The caller's test covers only names in Settings.inc, so a key
// used here must be listed there too.
void CheckValues(Checker& check)
{
    // The return type is written out because a lambda would otherwise drop the reference and
    // return a copy of the row.
    const auto row = [&](std::string_view key) -> const ConfigTableData& {
        return check.Get<ConfigTable>().GetData(key);
    };
    // Equal values pass, and a failure is reported at the row of the lower setting.
    const auto atMost = [&](std::string_view key, std::string_view limit) {
        check.That(row(key), row(key).Value <= row(limit).Value, "it must not be above {}", limit);
    };

    for (const std::string_view key : PositiveSettings) {
        check.That(row(key), row(key).Value > 0, "it must be above 0");
    }
    for (const std::string_view key : {"Const_ProductType_Min", "Const_VIP_Customer_ProductType_Min"}) {
        check.That(row(key), row(key).Value >= 1, "it must be at least 1");
    }
    for (const std::string_view key : {"Const_ProductType_Max", "Const_ProductType_Max_B"}) {
        // This limit is strict: with a list maximum of 5, a type maximum of 4 passes and 5 fails.
        check.That(row(key), row(key).Value < check.Setting("Const_Customer_ProductList_Max"),
                   "it must be below Const_Customer_ProductList_Max, or nobody shops");
    }
    atMost("Const_VIP_Customer_ProductType_Min", "Const_VIP_Customer_ProductType_Max");
    atMost("Const_VIP_Customer_ProductType_Max", "Const_VIP_Customer_ProductList_Max");
    // The list maximum divided by the fewest pieces of one kind gives the most kinds in an order.
    // If LargestVipOrder were 3 and the minimum 2, a list of 7 would pass, as three kinds take 6,
    // but 8 would make room for a fourth. The rule ties two rows together, so it is reported for
    // the whole table.
    check.Whole<ConfigTable>(check.Setting("Const_VIP_Customer_ProductList_Max") <
                                 check.Setting("Const_VIP_Customer_ProductType_Min") * (LargestVipOrder + 1),
                             "a VIP's order must not hold more than {} kinds of product", LargestVipOrder);
    // Together these two also keep the minimum from lying above the maximum.
    atMost("Const_Main_Camera_Min", "Const_Main_Camera_Default");
    atMost("Const_Main_Camera_Default", "Const_Main_Camera_Max");
}

} // namespace

void CheckSettings(Checker& check)
{
    bool isComplete = true;
    for (const std::string_view key : AllSettings) {
        // The &= does not stop at the first false, so each missing setting is reported in one run.
        isComplete &=
            check.Whole<ConfigTable>(check.Get<ConfigTable>().Contains(key), "the setting {} must have a row", key);
    }
    for (const auto& setting : check.Rows<ConfigTable>()) {
        check.That(setting, std::ranges::count(AllSettings, setting.Key) > 0,
                   "it must be listed in Game/Table/Settings.inc");
        if (setting.Key.starts_with("Const_Loading_Tip_")) {
            // A float holds the small stated ids exactly, but not the ones that are made from names.
            constexpr float MostExact = 1 << 24;
            // A float has 24 bits for its digits, so 16777217 would already become 16777216. The
            // test also guards the cast below, which is undefined for a float too large for an
            // int.
            if (check.That(setting, std::abs(setting.Value) < MostExact, "a tip's text must state its id")) {
                check.Text(setting, int(setting.Value));
            }
        }
    }
    if (isComplete) {
        CheckValues(check);
    }

    for (const auto& notification : check.Rows<Table_LocalNotification>()) {
        // The cast accepts numbers that have no enumerator, so IsDefined has to ask.
        check.That(notification, IsDefined(LocalPushType(notification.Index)), "_Index must be a LocalPushType");
        check.Text(notification, notification.Title);
        check.Text(notification, notification.Content);
    }
}

} // namespace fizz::content
