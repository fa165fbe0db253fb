#pragma once

#include "Game/Table/Enums/Goods.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class BigInt;
class CommonButton;
class Image;

// Tells the player how much of some goods is missing, and can lead to the shop for gems.
class PopupLackItem : public PopupBase {
public:
    Ref<Image> lackIcon;
    Ref<Label> lackAmountText;
    Ref<CommonButton> moveShopButton;

    // `needed` is the whole price. The callback runs only when the player leaves by the button.
    void ShowLackItemPopup(GoodsType goods, const BigInt& needed, Callback<> closeCallback, bool isShowShop);

    void OnClickClose() override;

private:
    void InitializePopup() override;
    void OnClickMoveShop();

    GoodsType _goodsType = GoodsType::None;
    Callback<> _closeCallback;
    bool _isShowShop = false;
    bool _isClicked = false;
};

} // namespace fizz
