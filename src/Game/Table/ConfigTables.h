#pragma once

#include "Game/Table/Enums/Screen.h"
#include "Game/Table/Enums/Shop.h"
#include "Game/Table/Table.h"

// Settings, texts, notifications, and when offers and buttons show.
namespace fizz {

struct ConfigTableData {
    std::string Key;
    float Value = 0;

    std::string GetKey() const { return Key; }
};

class ConfigTable : public Table<ConfigTableData, std::string> {
public:
    float GetValue(std::string_view key) const { return GetData(key).Value; }
};

// A text in every language.
struct StringTableData {
    int Index = 0; // Never 0.
    std::string String_Ko;
    std::string String_En;
    std::string String_Ja;
    std::string String_zh_CN;
    std::string String_zh_TW;
    std::string String_ES;
    std::string String_th;
    std::string String_vi;
    std::string String_ID;
    std::string String_DE;
    std::string String_Fr;
    std::string String_pt_PT;
    std::string String_Ru;

    // The column of a language; null for a value that is none of the thirteen.
    static std::string StringTableData::* ColumnOf(Language language);
};

class StringTable : public Table<StringTableData> {};

// The name of a kind of farm.
struct TagStringTableData {
    int Tag = 0;         // A TagStringType.
    int StringIndex = 0; // A text id.

    int GetKey() const { return Tag; }
};

class TagStringTable : public Table<TagStringTableData> {
public:
    int GetStringIndex(int tag) const { return GetData(tag).StringIndex; }
};

// The group of every country that has no row.
inline constexpr int DefaultCountryGroup = 1;

struct LangControlTableData {
    int Index = 0;
    std::string Language; // A country's two capital letters.
    int Group = 0;
};

class LangControlTable : public Table<LangControlTableData> {
public:
    int GetGroup(std::string_view country) const;
};

struct Table_LocalNotificationData {
    int Index = 0; // A LocalPushType.
    int Title = 0; // Both are text ids.
    int Content = 0;
};

class Table_LocalNotification : public Table<Table_LocalNotificationData> {};

// An offer that shows when the game starts.
struct StartPopupTableData {
    int Index = 0;
    int Order = 0;
    int Target = 0; // A country group.
    StartPopupType Type{};
    int PackageIndex = 0;        // A shop row; 0 for none.
    ShopConditionType ConType{}; // Only Close and Contain are conditions here.
    int ConValue = 0;            // The shop row that the condition is about.
};

class StartPopupTable : public GroupedTable<StartPopupTableData, &StartPopupTableData::Target> {
public:
    // A country group without rows has those of the default group.
    std::span<const Row> GetStartPopupData(int countryGroup) const;
};

// The values of ButtonShowState.
namespace ShowButtonState {
inline constexpr int Shown = 0;
inline constexpr int Locked = 1;
inline constexpr int Hidden = 2;
} // namespace ShowButtonState

// The state of a HUD button from a stage mission on.
struct ShowButtonTableData {
    int Index = 0;
    int ButtonID = 0; // A ButtonType.
    int MissionIndex = 0;
    int ButtonShowState = 0;  // A ShowButtonState.
    int IsOnEffect = 0;       // 1 a highlight, 2 the unlock animation.
    int ToastStringIndex = 0; // What the locked button says; 0 for its own text.
};

class ShowButtonTable : public GroupedTable<ShowButtonTableData, &ShowButtonTableData::ButtonID> {
public:
    std::span<const Row> GetButtonState(int buttonID) const { return Group(buttonID); }
    const Row& GetButtonFisrtState(int buttonID) const { return RowAt(Group(buttonID), 0); }
};

struct SampleTableData {
    int idx = 0;
    std::string name;

    KeyPair GetKey() const { return {idx, 0}; }
};

class SampleTable : public Table<SampleTableData, KeyPair> {};

} // namespace fizz
