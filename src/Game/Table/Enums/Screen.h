#pragma once

#include "Engine/Base/Enum.h"

// Screens, sound, effects, the tutorial and notifications.
namespace fizz {

// The display languages, named after their columns in the string table.
FIZZ_ENUM(Language, None = 0, _String_En = 1, _String_Ko = 2, _String_Ja = 3, _String_DE = 4, _String_ES = 5,
          _String_Fr = 6, _String_ID = 7, _String_pt_PT = 8, _String_th = 9, _String_vi = 10, _String_zh_CN = 11,
          _String_zh_TW = 12, _String_ru = 13);

// The colour schemes of the common button.
FIZZ_ENUM(CommonButtonColor, DISABLE = 0, ORANGE = 1, GREEN = 2, PINK = 3, RED = 4, WHITE = 5, YELLOW = 6, BROWN = 7,
          LIGHT_GREEN = 8);

// The HUD's feature buttons. A package's button has the id of its shop row.
FIZZ_ENUM(ButtonType, None = 0, ProductManagement = 101, StageManagementUpgrade = 102, Shop = 103, Costume = 104,
          VIP = 105, Step = 206, StageList = 207, Daily = 306, Roulettes = 307, ADBuff = 308, MailBox = 309,
          Starter = 10003, Turtle = 10004, Shark = 10002, RemoveInterstitialAD = 10001, RemoveAD = 10005,
          RemoveAD_Thema_1 = 10006, RemoveAD_Thema_2 = 10007, RemoveAD_Thema_3 = 10008, RemoveAD_Thema_4 = 10009);

// The red-dot badges. One that ends in Group stands for several others.
FIZZ_ENUM(ReddotType, None = 0, Package = 1, TimePackage = 2, Employment = 3, MeowBank = 4, ADCostumeBank = 5, Shop = 6,
          DailyShop = 7, Roulette = 8, UpgradeProduct = 9, UpgradeMart = 10, CostumeNewGet = 11, CostumeBook = 12,
          CostumeCombine = 13, StepPackage = 14, TimePackageGroup = 15, UpgradeGroup = 16, CostumeBookGroup = 17,
          CostumeCombineGroup = 18, CostumeGroup = 19, EventGroup = 20, UpdateProduct = 21, ProductPice = 22,
          NewProduct = 23, HireStaff = 24, UpgradeMakeTime = 25, StageMission = 26, StageTopMission = 27,
          DailyMission = 28, DailyProgress = 29, WeeklyProgress = 30, ProductManagementGroup = 31,
          StageMissionGroup = 32, DailyMissionGroup = 33, ShopManagementGroup = 34, ManagerUpgradeGroup = 35,
          ManagerUpgrade = 36);

FIZZ_ENUM(SFXType, None = 0, SFX_Player_Stack = 1, SFX_Player_Stack_Max = 2, SFX_Product_Display = 3, SFX_Walk = 4,
          SFX_Facility_Open = 5, SFX_Success = 6, SFX_Price_Upgrade = 7, SFX_Mart_Expand_Success = 8,
          SFX_Move_Stage = 9, SFX_Hire = 10, SFX_Get_Money = 11, SFX_Package = 12, SFX_Cashier_Force = 13,
          SFX_Costume_Upgrade_Success = 14, SFX_Vacuum = 15, SFX_Clock_Alarm = 16, SFX_Wakeup_Bird = 17, SFX_VIP = 18,
          SFX_Chicken = 19, SFX_Cow = 20, SFX_Machine = 21, SFX_Boiling = 22, SFX_Mixer = 23, SFX_Frying = 24,
          SFX_Microwave = 25, SFX_Microwave_Finish = 26, SFX_Fixed = 27, SFX_UI_Button_Click = 28,
          SFX_UI_Popup_Open = 29, SFX_UI_Popup_Close = 30, SFX_Bird_chirp = 31, SFX_Gacha_Open = 32,
          SFX_Gacha_Open_Unique = 33, SFX_Roulette = 34, SFX_Roulette_Open = 35, SFX_Buff = 36, SFX_Guard_Hire = 37,
          SFX_Milk = 38, SFX_Top_Mission_Complete = 39, SFX_Stage_Complete = 40, SFX_Thema_Complete = 41,
          SFX_Mission_Complete = 42);

// The pooled visual effects.
FIZZ_ENUM(VFX_Type, VFX_Smoke_02 = 0, VFX_Smoke_03 = 1, VFX_Buff_CH = 2, VFX_Buff_NPC = 3, VFX_Spawn_NPC = 4,
          VFX_Change_CH = 5, VFX_ForceMachine = 6, VFX_Buff_Machine = 7, VFX_Clock = 8);

// The steps of the tutorial on the screens.
FIZZ_ENUM(TutorialStep, None = 0, Control = 1, Upgrade_Price = 2, MartStatus = 3, Guard = 4, Upgrade_Mart = 5,
          Roulette = 6, Upgrade_StackMart = 7);

// The steps of the tutorial on the floor.
FIZZ_ENUM(TutorialStep_InGame, None = 0, Purchase_Counter = 1, Purchase_Display = 2, Purchase_Farm = 3, Stack = 4,
          Display = 5, Counter_GetMoney = 6);

// How a frame of a cutscene comes in.
FIZZ_ENUM(CutsceneFrameMoveType, None = 0, Left = 1, Right = 2, Up = 3, Down = 4, FadeIn = 5);

FIZZ_ENUM(TestModeType, None = 0, Collision = 1, Move = 2, Stage = 3);

// The kinds of notification: the key of its row, and its id.
FIZZ_ENUM(LocalPushType, None = 0, OfflineMax = 1, LocalTime12 = 2, TestPush = 1000);

} // namespace fizz
