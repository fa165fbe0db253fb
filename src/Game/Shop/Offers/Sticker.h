#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Label.h"

#include <string_view>

namespace fizz {

// A word or two stuck on an offer, as its row writes it: "BEST", "+20%". Without any it is hidden.
struct Sticker {
    Ref<Node> object;
    Ref<Label> text;

    void Show(std::string_view words) const
    {
        object->SetActive(!words.empty());
        text->SetText(words);
    }
};

} // namespace fizz
