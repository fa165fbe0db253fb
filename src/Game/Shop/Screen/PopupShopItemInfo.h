#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class Image;

// Tells which box a draw ticket opens.
class PopupShopItemInfo : public PopupBase {
public:
    Ref<Image> itemIcon;
    Ref<Label> itemName;
    Ref<Label> itemDescription;

    void ShowTicketInfo(int itemId);
};

} // namespace fizz
