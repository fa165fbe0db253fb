/*
 * Holds the text keys by which PrefabManager finds its templates. Code that registers a template
 * and code that asks for a copy can share a constant, so that a misspelt name fails to compile
 * instead of being an unknown key while the game runs. Apart from KEY_Product_Bubble_Inhouse, the
 * text of each constant repeats its name. Pooled objects and popups lie in separate maps: a key
 * given only to RegisterPrefab is unknown to AddPopup, and one given only to RegisterPopup is
 * unknown to GetPrefab.
 */
#pragma once

// The names under which PrefabManager keeps its templates.
namespace fizz {

// On the floor.
inline constexpr const char* KEY_Customer = "KEY_Customer";
// The text must stay unique within its map: registering a second template under it replaces the
// first, together with that pool's list of idle copies.
inline constexpr const char* KEY_Product = "KEY_Product";
inline constexpr const char* KEY_Staff = "KEY_Staff";
// A pool apart from KEY_Staff. A copy taken under this key and given back under KEY_Staff would
// join that pool and be handed out from there later, since KillPrefab does not check which key a
// copy was made under.
inline constexpr const char* KEY_Staff_Guard = "KEY_Staff_Guard";
inline constexpr const char* KEY_Trash = "KEY_Trash";
inline constexpr const char* KEY_EventObject = "KEY_EventObject";
inline constexpr const char* KEY_Diamond = "KEY_Diamond";
inline constexpr const char* KEY_Stage_Fens_Right = "KEY_Stage_Fens_Right";
inline constexpr const char* KEY_Stage_Fens_Bottom = "KEY_Stage_Fens_Bottom";
// A text key like the others here. The templates of RegisterEffect are kept by VFX_Type instead,
// and no text finds them.
inline constexpr const char* KEY_Effect_Sprite = "KEY_Effect_Sprite";

// Bubbles.
inline constexpr const char* KEY_PurchaseBubble = "KEY_PurchaseBubble";
inline constexpr const char* KEY_ADBubble = "KEY_ADBubble";
inline constexpr const char* KEY_Product_Bubble_Customer = "KEY_Product_Bubble_Customer";
// There is no falling back to KEY_Product_Bubble_Customer: if nothing is registered under this
// exact text, GetPrefab logs an error and gives null.
inline constexpr const char* KEY_Product_Bubble_VIPCustomer = "KEY_Product_Bubble_VIPCustomer";
inline constexpr const char* KEY_Product_Bubble_Machine = "KEY_Product_Bubble_Machine";
// The text is shorter than the constant's name, and lookups go by the text: the literal
// "KEY_Product_Bubble_Inhouse" would not match it. Use the constant on both sides.
inline constexpr const char* KEY_Product_Bubble_Inhouse = "KEY_Product_Inhouse";
inline constexpr const char* KEY_CashierBubble = "KEY_CashierBubble";
inline constexpr const char* KEY_TipBoxBubble = "KEY_TipBoxBubble";
inline constexpr const char* KEY_UI_Bubble_Product_Price = "KEY_UI_Bubble_Product_Price";
inline constexpr const char* KEY_UI_Bubble_Counter_Money = "KEY_UI_Bubble_Counter_Money";

// Rows, tiles and buttons.
inline constexpr const char* KEY_UI_Element_Upgrade_Price = "KEY_UI_Element_Upgrade_Price";
inline constexpr const char* KEY_UI_Element_Upgrade_Employ = "KEY_UI_Element_Upgrade_Employ";
inline constexpr const char* KEY_UI_Element_Upgrade_Mart = "KEY_UI_Element_Upgrade_Mart";
inline constexpr const char* KEY_UI_Shop_ItemElement = "KEY_UI_Shop_ItemElement";
inline constexpr const char* KEY_UI_Slot_CostumeCard = "KEY_UI_Slot_CostumeCard";
inline constexpr const char* KEY_UI_List_CostumeBuff_Element = "KEY_UI_List_CostumeBuff_Element";
inline constexpr const char* KEY_UI_Slot_Costume = "KEY_UI_Slot_Costume";
inline constexpr const char* KEY_Tutorial_Hand = "KEY_Tutorial_Hand";
inline constexpr const char* KEY_Tutorial_Arrow = "KEY_Tutorial_Arrow";
inline constexpr const char* KEY_UI_Slot_Item = "KEY_UI_Slot_Item";
inline constexpr const char* KEY_UI_BTN_Package = "KEY_UI_BTN_Package";
inline constexpr const char* KEY_UI_BTN_TimePackage = "KEY_UI_BTN_TimePackage";
inline constexpr const char* KEY_UI_Element_Upgrade_Stage_Mart = "KEY_UI_Element_Upgrade_Stage_Mart";
// Starts with the whole of the key above, which causes no mix-up, because the map compares
// complete texts.
inline constexpr const char* KEY_UI_Element_Upgrade_Stage_Mart_Employ = "KEY_UI_Element_Upgrade_Stage_Mart_Employ";
inline constexpr const char* KEY_Interactive_Button = "KEY_Interactive_Button";
inline constexpr const char* KEY_UI_Mail_Element = "KEY_UI_Mail_Element";
inline constexpr const char* KEY_UI_List_StageList_Element = "KEY_UI_List_StageList_Element";
inline constexpr const char* KEY_UI_List_ThemaList_Element = "KEY_UI_List_ThemaList_Element";
inline constexpr const char* KEY_UI_Element_Mission = "KEY_UI_Element_Mission";
inline constexpr const char* KEY_UI_Element_Stage_Mission = "KEY_UI_Element_Stage_Mission";
inline constexpr const char* KEY_UI_BTN_Stage_Reward = "KEY_UI_BTN_Stage_Reward";
inline constexpr const char* KEY_UI_BTN_Stage_ProgressBar_Reward = "KEY_UI_BTN_Stage_ProgressBar_Reward";
inline constexpr const char* KEY_UI_BTN_Mission_Reward = "KEY_UI_BTN_Mission_Reward";
inline constexpr const char* KEY_UI_Element_Upgrade_Stage_Management = "KEY_UI_Element_Upgrade_Stage_Management";
inline constexpr const char* KEY_UI_BTN_Product_Management = "KEY_UI_BTN_Product_Management";
inline constexpr const char* KEY_UI_Element_Product_Detail = "KEY_UI_Element_Product_Detail";
inline constexpr const char* KEY_UI_Element_Upgrade_Product_Price = "KEY_UI_Element_Upgrade_Product_Price";
inline constexpr const char* KEY_UI_Element_Upgrade_Product_MakeTime = "KEY_UI_Element_Upgrade_Product_MakeTime";
inline constexpr const char* KEY_UI_Element_Upgrade_Hire_NPC = "KEY_UI_Element_Upgrade_Hire_NPC";
inline constexpr const char* KEY_UI_Element_DailyMission = "KEY_UI_Element_DailyMission";
inline constexpr const char* KEY_UI_BTN_Periodic_Mission_Reward = "KEY_UI_BTN_Periodic_Mission_Reward";
inline constexpr const char* KEY_UI_Element_Upgrade_Manager = "KEY_UI_Element_Upgrade_Manager";
inline constexpr const char* KEY_UI_Element_ProductInfo = "KEY_UI_Element_ProductInfo";
inline constexpr const char* KEY_UI_Element_Step = "KEY_UI_Element_Step";
inline constexpr const char* KEY_UI_BTN_Move_Stage = "KEY_UI_BTN_Move_Stage";

// Popups.
inline constexpr const char* KEY_UI_Popup_MemberShip = "KEY_UI_Popup_MemberShip";
inline constexpr const char* KEY_UI_Popup_TimingPackage = "KEY_UI_Popup_TimingPackage";
// A key in its own right, not a prefix that stands for the longer package keys below; each of
// those needs a registration of its own.
inline constexpr const char* KEY_UI_Popup_Package = "KEY_UI_Popup_Package";
inline constexpr const char* KEY_UI_Popup_Package_Starter = "KEY_UI_Popup_Package_Starter";
inline constexpr const char* KEY_UI_Popup_Package_Shark = "KEY_UI_Popup_Package_Shark";
inline constexpr const char* KEY_UI_Popup_Package_Turtle = "KEY_UI_Popup_Package_Turtle";
inline constexpr const char* KEY_UI_Popup_OfflineReward = "KEY_UI_Popup_OfflineReward";
inline constexpr const char* KEY_UI_Popup_GetItem = "KEY_UI_Popup_GetItem";
inline constexpr const char* KEY_UI_Popup_Tutorial = "KEY_UI_Popup_Tutorial";
inline constexpr const char* KEY_UI_Popup_Normal = "KEY_UI_Popup_Normal";
inline constexpr const char* KEY_UI_Popup_GuardInfo = "KEY_UI_Popup_GuardInfo";
inline constexpr const char* KEY_UI_Popup_StepPackage = "KEY_UI_Popup_StepPackage";
// Differs from KEY_UI_Popup_GetItem in one word only. If both are registered, taking one for the
// other logs nothing and simply shows the other template.
inline constexpr const char* KEY_UI_Full_GetItem = "KEY_UI_Full_GetItem";
inline constexpr const char* KEY_UI_Popup_InfoStep = "KEY_UI_Popup_InfoStep";
inline constexpr const char* KEY_UI_Popup_Account = "KEY_UI_Popup_Account";
inline constexpr const char* KEY_UI_Popup_ChangeLanguage = "KEY_UI_Popup_ChangeLanguage";
inline constexpr const char* KEY_UI_Popup_Coupon = "KEY_UI_Popup_Coupon";
inline constexpr const char* KEY_UI_Popup_Inquiry = "KEY_UI_Popup_Inquiry";
inline constexpr const char* KEY_UI_Popup_StageClear = "KEY_UI_Popup_StageClear";
inline constexpr const char* KEY_UI_Popup_StoryCutscene = "KEY_UI_Popup_StoryCutscene";
inline constexpr const char* KEY_UI_Popup_Mail = "KEY_UI_Popup_Mail";
inline constexpr const char* KEY_UI_Popup_MoveStage = "KEY_UI_Popup_MoveStage";
inline constexpr const char* KEY_UI_Popup_Item_Info = "KEY_UI_Popup_Item_Info";
// The number has two digits, so a key put together from the number 1 must pad it to "01".
// KEY_UI_Popup_Tutorial, without a number, is a separate key.
inline constexpr const char* KEY_UI_Popup_Tutorial_01 = "KEY_UI_Popup_Tutorial_01";
inline constexpr const char* KEY_UI_Popup_Tutorial_02 = "KEY_UI_Popup_Tutorial_02";
inline constexpr const char* KEY_UI_Popup_Tutorial_03 = "KEY_UI_Popup_Tutorial_03";
// Not a short form of KEY_UI_Popup_OfflineReward; the two are looked up separately.
inline constexpr const char* KEY_UI_Popup_Offline = "KEY_UI_Popup_Offline";
inline constexpr const char* KEY_UI_Popup_ADReward = "KEY_UI_Popup_ADReward";
// Has no "KEY_" in its name or its text, so code that builds or filters keys by that prefix would
// miss it.
inline constexpr const char* Popup_GachaSelect = "Popup_GachaSelect";

} // namespace fizz
