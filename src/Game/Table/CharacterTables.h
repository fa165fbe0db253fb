#pragma once

#include "Game/Table/Enums/Stage.h"
#include "Game/Table/Table.h"

// The birds besides the player.
namespace fizz {

struct CustomerTableData {
    int Index = 0;       // A number of products on sale.
    int InviteCount = 0; // How many customers are inside at once with that many.
};

class CustomerTable : public Table<CustomerTableData> {};

struct NPCTableData {
    int Index = 0;
    StaffType Type{};
    MakerType SubType{};
    int Group = 0;          // A cashier's counter, from 1, in the order of purchase.
    std::string NoticeIcon; // Both in the UI icon atlas.
    std::string HireIcon;
    BirtColorType Prefab{};
    int HeadCostume = 0; // Worn by the guard and by customers; 0 for none.
    int BodyCostume = 0;
    int IsSuper = 0;
};

class NPCTable : public Table<NPCTableData> {
public:
    const std::string& GetHireNPCIcon(int index) const { return GetData(index).HireIcon; }
    const std::string& GetNoticeNPCIcon(int index) const { return GetData(index).NoticeIcon; }
};

} // namespace fizz
