#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class Image;

// Holds the player up while a request runs. GameScene shows and closes it; the popup manager never lists it.
class PopupSmallLoading : public PopupBase {
public:
    Ref<Image> productImage;

    // Shows any product but the table's last.
    void RandomProduct();
};

} // namespace fizz
