#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class CommonButton;
class Image;
class ShopPackageItemElement;

// The screen of a shop row that sells a package: its banner, what it holds, and its price.
class PopupOffer : public PopupBase {
public:
    Ref<Image> banner;
    Ref<Label> descriptionText;
    std::vector<Ref<ShopPackageItemElement>> itemSlots;
    Ref<CommonButton> purchaseButton;

protected:
    void InitializePopup() override;
    void ShowOffer(const ShopTableData& row, Callback<> callBack);
    virtual void Purchase() = 0;

    ShopTableData _row;
    Callback<> _purchaseCallBack;

private:
    void SetTitleText();
};

// A package, granted whole at the tap.
class PopupPackage : public PopupOffer {
public:
    void ShowPackage(const ShopTableData& shopTableData, Callback<> callBack, Callback<> closecallBack);
    void ClosePopup() override;

private:
    void InitializePopup() override;
    void Purchase() override;

    Callback<> _closeCallBack;
};

// The membership. What it shows is not granted here: it is the daily reward, which the shop hands out.
class PopupMemberShip : public PopupOffer {
public:
    void ShowMemberShip(const ShopTableData& shopTableData, Callback<> callBack);

private:
    void Purchase() override;
};

} // namespace fizz
