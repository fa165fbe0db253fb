#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace fizz {

class Label;

// A short message that shows for a moment. Showing another starts its time again.
class ToastMessage : public Component {
public:
    Ref<Label> toastText;

    void ShowToastMessage(std::string text, std::string_view value0);
};

} // namespace fizz
