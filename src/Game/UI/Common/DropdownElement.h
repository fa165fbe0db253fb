#pragma once

#include "Game/UI/Common/CommonButton.h"

namespace fizz {

// A sort selector made of common buttons: one that shows the choice, and a list of them that it opens.
class DropdownElement : public Component {
public:
    Ref<CommonButton> currentButton;
    Ref<Node> sortListParent; // Optional: the list moves there, to be drawn over its surroundings.
    Ref<Node> sortListObject;
    std::vector<Ref<CommonButton>> sortListButtons;

    // The callback gets the place of the choice in the list.
    void Init(Callback<int> listButtonCallBack);

    // Shows a choice as the current one, and closes the list.
    void SetDropdownOrder(int order);

private:
    void ToggleList();
};

} // namespace fizz
