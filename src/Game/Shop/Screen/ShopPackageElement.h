#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Game/Shop/Offers/Sticker.h"
#include "Game/Table/ShopTables.h"

#include <vector>

namespace fizz {

class Image;
class ShopPackageItemElement;

// A package's card: a page of the carousel, or the membership's.
class ShopPackageElement : public Component {
public:
    Ref<Image> packageBackground;
    Ref<Label> packageText;
    Ref<Label> packageDesText;  // In place of the slots, for a package that displays nothing.
    Ref<Label> packageCostText; // May be empty.
    std::vector<Ref<ShopPackageItemElement>> itemSlots;
    Sticker sticker;

    // For the row that it shows already, only the texts are renewed.
    void SetElement(const ShopTableData& shopTableData, Callback<> purchaseCallBack);

    // Opens the package's screen; one that has none is granted at once.
    void OnClick();

private:
    ShopTableData _row;
    Callback<> _purchaseCallBack;
};

} // namespace fizz
