#pragma once

#include "Game/InGame/Bubbles/WorldBubble.h"

namespace fizz {

class Label;

// A shelf's price tag: what one sale of its product earns, kept up to date.
class DisplayProductPriceBubble : public WorldBubble {
public:
    Ref<Label> priceText;

    void Init(int productIndex, Node& anchor);

    // Ends its listening; Kill does so too.
    void Reset();
    void Kill(std::string_view poolKey) override;

private:
    void SetPrice();

    int _productIndex = 0;
};

} // namespace fizz
