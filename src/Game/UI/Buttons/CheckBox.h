#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"

namespace fizz {

// A button with a tick that its screen sets.
class CheckBox : public Component {
public:
    Ref<Image> checkImage;
    Ref<Button> button;

    void SetCheck(bool isCheck)
    {
        if (checkImage && button) {
            checkImage->node().SetActive(isCheck);
        }
    }
};

} // namespace fizz
