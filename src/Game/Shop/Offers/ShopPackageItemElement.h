#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Table/ShopTables.h"

#include <span>
#include <vector>

namespace fizz {

class Button;
class ItemSlot;
class Label;

// One thing of a package in a slot. A tap on a costume or a draw ticket tells more about it.
class ShopPackageItemElement : public Component {
public:
    // Fills the slots in order and hides the rest. Rows beyond the last slot are not shown.
    static void Fill(const std::vector<Ref<ShopPackageItemElement>>& slots, std::span<const PackageTableData> rows);

    Ref<ItemSlot> itemSlots;
    Ref<Label> itemName; // This and the button may be empty.
    Ref<Button> itemButton;

    void SetPackageTableData(const PackageTableData& packageTableData);

private:
    void OnChangeLanguage();
    void ShowInfo();

    PackageTableData _packageTableData;
    bool _isInit = false;
};

} // namespace fizz
