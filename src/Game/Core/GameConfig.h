#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/SystemLanguage.h"
#include "Engine/Tween/Ease.h"
#include "Game/Table/Enums.h"

#include <array>

// The game's fixed ids and its tuning settings.
namespace fizz::GameConfig {

inline constexpr int RareGachaIndex = 5003;

// Seconds of revenue; wherever it is shown or granted it counts as money.
inline constexpr int TimeRevenueIndex = 41003;

// The items that take advertisements away: for good, or within one theme.
inline constexpr int RemoveBannerADIndex = 44001;
inline constexpr int RemoveInterstitialADIndex = 44002;
inline constexpr int RemoveRewardADIndex = 44003;
inline constexpr int RemoveInterstitialAD_Chapter_Index = 44005;
inline constexpr int RemoveRewardAD_Chapter_Index = 44006;

// Vehicles.
inline constexpr int RobotCleanerIndex = 53010;
inline constexpr int CupidCloudIndex = 53401;
inline constexpr int VenusShellIndex = 53402;
inline constexpr int RodolpheIndex = 53403;

// Rows of the shop.
inline constexpr int CEOHangOutPackageIndex = 10001;
inline constexpr int NormalRemoveAdsPackageIndex = 10002;
inline constexpr int RobotCleanerPackageIndex = 10003;
inline constexpr int ADBoxShopIndex = 11001;
inline constexpr int MemberShipPackageIndex = 15001;

// Buying the facility with these two numbers opens the review popup.
inline constexpr int ReviewPopupStage = 1;
inline constexpr int ReviewPopupIndex = 22;

inline constexpr int TutorialCheckIndex = 6002;
inline constexpr int MaxItemLevel = 6;
inline constexpr int ShopIconCount = 2; // The most packages on offer at once.
inline constexpr int EventBtnStageOpen = 1;
inline constexpr int DailySeconds = 86400;
inline constexpr int StageMissionCount = 5;

// In degrees: from the grid to the world, and of a facility's box.
inline constexpr Vec3 WorldRotation{32.03f, 27.082f, -8.373f};
inline constexpr Vec3 TileRotation{32, 27, -8};

// How a product moves into a stack.
inline constexpr Ease StackEase = Ease::OutQuad;

// Developer switches.
inline constexpr bool TEST_AllFacilitys = false;
inline constexpr bool TEST_NoLimitStaffStamina = false;
inline constexpr bool TEST_NoLimitMachineStamina = false;
inline constexpr bool TEST_NoLimitGuard = false;

// A setting from the configuration table. One without a row is an error, and reads as 0.
float GetConfigData(std::string_view key);

// Every setting is a function of its own name: GameConfig::Const_Player_Speed().
#define FIZZ_SETTING(name)                                                                                             \
    inline float name()                                                                                                \
    {                                                                                                                  \
        return GetConfigData(#name);                                                                                   \
    }
#include "Game/Table/Settings.inc"
#undef FIZZ_SETTING

// The text ids of the loading tips.
std::array<float, 8> TipTextIndexes();

// None for an item that is no goods.
GoodsType GetGoodsType(int itemIndex);

// The item id of the cards that enhance a costume.
int GetCostumeCardItemIndex(GradeType gradeType, CostumeType costumeType);

// The language to start in: the one that the saved record gives, by the rule of the record's own load. It needs no
// loaded record.
Language GetCurrentLanguage();

// The display language that fits a device's.
Language GetSystemLanguage(SystemLanguage systemLanguage = DeviceLanguage());

// A saved language when it is one of the game's, or else the device's: before the record loads as after it.
Language GetUsableLanguage(Language saved);

// The country that six of the device languages stand for; "None" for the others.
std::string GetLanguageCode(SystemLanguage systemLanguage);

// What the typesetter knows a language by: "ja", "zh-TW".
std::string GetLanguageTag(Language language);

// Sets the typesetter for the texts of a language: Japanese and the two kinds of Chinese draw the same characters
// differently.
void TypesetIn(Language language);

// A language's name for itself.
std::string GetLanguageDisplayName(Language language);

} // namespace fizz::GameConfig
