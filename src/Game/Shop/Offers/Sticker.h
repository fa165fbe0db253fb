#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Label.h"

#include <string_view>

namespace fizz {

// A word or two stuck on an offer: "+20%", or the id of a text such as "BEST". Without any it is hidden.
struct Sticker {
    Ref<Node> object;
    Ref<Label> text;

    void Show(std::string_view words) const;
};

} // namespace fizz
