#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Render/Sprite.h"
#include "Game/Table/Enums/Screen.h"

#include <vector>

// What the staff rows of the older upgrade screens have in common.
namespace fizz {

class CommonButton;
class Image;
class Label;
struct StaffEntry;

// A staff member's picture and name, and the products that it handles.
struct StaffCard {
    Ref<Image> staffIcon;
    Ref<Image> staffIconDim; // In its place while it cannot work.
    Ref<Label> staffText;
    std::vector<Ref<Image>> productElements;
    std::vector<Ref<Image>> productDims;

    void Show(const StaffEntry& staff) const;
    void SetLit(bool isLit) const;
    void SetAssigendElements(const StaffEntry& staff) const;
};

// Gives a hire button its whole look, and its one action. An empty icon or text is left out.
void SetHireButton(CommonButton& button, CommonButtonColor scheme, Sprite icon, std::string_view text,
                   Callback<> onClick = {});

// The same for staff that cannot work yet, that can be hired for good, and that is.
void SetLockedButton(CommonButton& button);
void SetLastingHireButton(CommonButton& button, Callback<> onClick);
void SetWorkButton(CommonButton& button);

Sprite LoadWorkIcon();

} // namespace fizz
