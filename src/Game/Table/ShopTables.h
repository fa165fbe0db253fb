#pragma once

#include "Game/Table/Enums/Shop.h"
#include "Game/Table/Table.h"

// What the shop sells.
namespace fizz {

struct ShopTableData {
    int Index = 0; // Also the key of its purchase history, and a package's title.
    ShopCategoryType ShopCategory{};
    int Location = 0; // The section of the item tab.
    int ItemId = 0;   // An item, a draw box or a package.
    int ItemValue = 0;
    int UIItemValue = 0; // Above 0, the amount in the title; a badge then shows the true one.
    std::string Icon;
    std::string Banner;
    std::string Popup;   // Its popup's template key, without "KEY_".
    int Description = 0; // A text id.
    std::string TagString;
    ShopPriceType PriceType{};
    int PriceItem = 0; // The goods or the ticket that pays for it.
    int PriceValue = 0;
    ShopConditionType ConType{};
    int ConValue = 0;
    ShopLimitedType LimitedType{};
    int LimitedCount = 0;
    int LimitedCoolTime = 0; // Seconds between two draws paid by advertisement.
    std::string PurchaseKey; // The store's product id.
    int IsEnabled = 0;
    int AddPlace = 0; // The kind of carousel that also shows it.
};

class ShopTable : public Table<ShopTableData> {};

// What the store asks for a product.
struct StorePriceTableData {
    std::string Key; // The PurchaseKey of an offer.
    std::string Label;
    std::string Currency; // An ISO code.
    int Cents = 0;

    std::string GetKey() const { return Key; }
};

class StorePriceTable : public Table<StorePriceTableData, std::string> {};

// The values of a package row's ItemType.
namespace PackageItemType {
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view Buff = "Buff";
inline constexpr std::string_view OfflineReward = "OfflineReward";
} // namespace PackageItemType

// One thing in a package.
struct PackageTableData {
    int Index = 0;
    int PackageID = 0;
    std::string ItemType; // A PackageItemType.
    int ItemId = 0;       // An item or a buff.
    int ItemValue = 0;
    int ItemTime = 0;        // Seconds of a buff or of revenue.
    int BuffStage = 0;       // With 1, the buff lasts for the theme.
    int ItemStage = 0;       // With 1, the item is taken back after the theme.
    int Display = 0;         // Above 0, it is shown.
    std::string PackageIcon; // In place of the item's own.
    std::string PackageText; // A text id in decimal, in place of ItemId.
};

class PackageTable : public GroupedTable<PackageTableData, &PackageTableData::PackageID> {
public:
    std::span<const Row> GetPackageTableDatas(int packageIndex) const { return Group(packageIndex); }
};

// A group of offers that opens for a time.
struct GroupTableData {
    int Index = 0; // Also the text id of its name.
    GroupLimitedType LimitedType{};
    int LimitedCount = 0;
    std::string Popup;       // Its popup's template key, without "KEY_".
    std::string Icon;        // In the in-game UI atlas.
    int LimitedDuration = 0; // Seconds.
};

class GroupTable : public Table<GroupTableData> {};

struct GroupElementTableData {
    int Index = 0;
    int Group = 0;
    int ItemId = 0; // A package.
    int ItemValue = 0;
    std::string TagString;
    ShopPriceType PriceType{};
    int PriceItem = 0;
    int PriceValue = 0;
    std::string PurchaseKey;
};

class GroupElementTable : public GroupedTable<GroupElementTableData, &GroupElementTableData::Group> {
public:
    std::span<const Row> GetGroupElements(int groupIndex) const { return Group(groupIndex); }
};

// What opens a group.
struct GroupTimingTableData {
    int Index = 0;
    int Group = 0;
    GroupTimingConditionType Condition{};
    int ConValue = 0; // For RareGacha, the number of draws.
};

class GroupTimingTable : public GroupedTable<GroupTimingTableData, &GroupTimingTableData::Condition> {
public:
    std::span<const Row> GetGroupTimingData(GroupTimingConditionType condition) const { return Group(condition); }
};

struct StepPackageTableData {
    int Index = 0;
    int Group = 0; // The StepGroup of its steps.
    std::string Icon;
    StepPackageConditionType Condition{};
    int ConValue = 0; // A stage id.
};

class StepPackageTable : public GroupedTable<StepPackageTableData, &StepPackageTableData::Condition> {
public:
    std::span<const Row> GetStepPackageData(StepPackageConditionType condition) const { return Group(condition); }
};

// A step of a step package.
struct StepPackageElementTableData {
    int Index = 0;
    int StepGroup = 0;
    int PackageID = 0;
    int Display = 0;       // The number that it shows.
    int UnlockPackage = 0; // The step that must be bought first; 0 for none.
    int UserCheck = 0;     // 1 hides it from who skips rewarded advertisements, 2 from who does not.
    int IsTutorial = 0;
    ShopPriceType PriceType{}; // None is free.
    int PriceItem = 0;
    std::string PurchaseKey;
    int IsEnabled = 0;
    std::string ItemName; // For analytics.
};

class StepPackageElementTable
    : public GroupedTable<StepPackageElementTableData, &StepPackageElementTableData::StepGroup> {
public:
    // A copy, for the caller to thin out.
    std::vector<Row> GetStepPackageElementData(int stepGroup) const
    {
        const std::span<const Row> steps = Group(stepGroup);
        return {steps.begin(), steps.end()};
    }
};

// An item that the daily store may draw.
struct EventShopTableData {
    int Index = 0;
    int Slot = 0;
    int SlotRate = 0; // Its chance on one pass of the draw, in percent.
    int ItemId = 0;
    int ItemValue = 0;
    std::string TagString;
    ShopPriceType PriceType{};
    int PriceItem = 0;
    int PriceValue = 0;
    int IsEnabled = 0;
};

class EventShopTable : public Table<EventShopTableData> {};

} // namespace fizz
