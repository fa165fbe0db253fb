#pragma once

#include "Engine/Base/Enum.h"

// The codes of analytics events, which carry the members' names.
namespace fizz {

// What gems were spent on; from 6000 on, the buff that was bought.
FIZZ_ENUM(SpendGemType, None = 0, open_box = 1, open_box_NTicket = 2, open_box_RTicket = 3, time_warp = 4,
          player_stack = 6002, worker_stack = 6014, worker_stamina = 6015, worker_move = 6013, vip_reward = 6017,
          vip_timeplus = 6018, atm_reward = 6026, machine_stamina = 6020, offline_reward = 6023, offline_time = 6024,
          facility_speedup = 6021, facility_stackup = 6033, customer_add = 6041, worker_add = 6042);

// The rewarded offers, by their key in the advertisement table.
FIZZ_ENUM(ADRewardLogType, None = 0, shop_box = 5001, money_puls = 81001, guard = 82001, move_p = 83001, move_c = 83002,
          move_s = 83003, speed_m = 83004, vip = 84010, offline = 85011, money_x2 = 86001, hire_part1 = 87001,
          hire_part2 = 87002, hire_part3 = 87003, hire_farmer1 = 87004, hire_chef1 = 87005, hire_chef2 = 87006,
          hire_chef3 = 87007, roulette = 48001, fill_vip = 48002, step2 = 17002, step3 = 17003, step5 = 17005,
          step7 = 17007, step9 = 17009);

// What a rewarded advertisement was watched for.
FIZZ_ENUM(RecordBuffType, pp_speed_up = 83001, income_up = 83004, guest_up = 83005, staff_speed_up = 83003,
          clerk_hire = 88001, off_rew_up = 85011, draw = 88002, open_pkg = 88003, roulette = 88004, vip_supply = 88005,
          vip_reward = 84010, vip_call = 88006, vip_add_time = 88007, guest_speed = 83002, interstitial = 90000,
          bonus_money = 90001);

// The publisher's numbers of the placements. Two share 3014, which is reported as vip_add_time.
FIZZ_ENUM(RecordBuffType_Kenro, pp_speed_up = 3001, guest_speed = 3002, staff_speed_up = 3003, income_up = 3004,
          guest_up = 3005, clerk_hire = 3006, off_rew_up = 3007, draw = 3008, open_pkg = 3009, roulette = 3010,
          vip_reward = 3011, vip_supply = 3012, vip_call = 3013, vip_add_time = 3014, interstitial = 2001,
          bonus_money = 3014);

FIZZ_ENUM(RecordGradeType, common = 5002, rare = 5003, epic = 5004);

// The event names of shop purchases.
FIZZ_ENUM(RecordIAPType, iap_dia = 41001, iap_pkg = 7000);

FIZZ_ENUM(RecordPackageType, starter = 7001, shark = 7002, turtle = 7003, remove_ad = 7004);

// The manager upgrades, by buff id.
FIZZ_ENUM(RecordManagerBuffType, Offline_reward = 6023, Offline_max_Time = 6024, vip_customer_cool_time = 6019,
          vip_customer_reward = 6017, customer_speed = 6016, add_customer = 6034, upgrade_price_sale = 6039,
          add_all_employee_time = 6032, machine_speed = 6021);

} // namespace fizz
