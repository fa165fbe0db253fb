#pragma once

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"

namespace fizz {

struct PackageTableData;

// Shows one reward: an icon and a quantity or a time. A quantity of 1 and a time of 0 are left out.
class ItemSlot : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Label> itemQuantityText;

    // The value of the time-revenue item is seconds.
    void SetItemData(int itemIndex, int itemValue);
    void SetItemData(Sprite itemSprite, int itemValue);
    void SetItemData(int itemIndex, std::string_view itemValue);

    // A buff without a row shows as nothing.
    void SetBuffData(int buffIndex, int buffTime);
    void SetBuffData(int buffIndex, std::string_view buffTime);

    void SetOfflineRewardData(int itemIndex, int offlineTime);
    void SetPackageTableData(const PackageTableData& row);

private:
    void Show(Sprite icon, std::string_view text);
};

} // namespace fizz
