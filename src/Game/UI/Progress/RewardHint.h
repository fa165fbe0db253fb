#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Scene/Component.h"

#include <array>

namespace fizz {

class Image;
class Label;

// The bubble that tells for a moment what a star or a point of a bar will pay: one item or two.
class RewardHint : public Component {
public:
    struct Entry {
        Ref<Image> icon;
        Ref<Label> amount;
    };

    std::array<Entry, 2> entries;

    // An id of 0 leaves the place empty. An amount shows only above 1.
    void SetReward(size_t place, int itemIndex, const BigInt& amount);
    void Show();

private:
    void OnDisable() override;
    Routine HideProcess();
};

} // namespace fizz
