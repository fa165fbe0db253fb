#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"

namespace fizz {

// A tab: a button with one look for chosen and one for not.
class SelectedButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> selectedImage;
    Ref<Image> unSelectedImage;

    bool IsSelected() const { return selectedImage->node().IsActive(); }
    void SetSelected(bool isSelected)
    {
        selectedImage->node().SetActive(isSelected);
        unSelectedImage->node().SetActive(!isSelected);
    }
};

} // namespace fizz
