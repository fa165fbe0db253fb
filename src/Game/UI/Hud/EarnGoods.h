#pragma once

#include "Engine/Widgets/Image.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz {

// One flying icon of a reward. It scatters from where it stands, then makes for the part of the HUD that stands for its
// goods. EffectManager keeps a set of them.
class EarnGoods : public Component {
public:
    Ref<Image> goodsIcon;

    float spreadTime = 0.5f;
    float termTime = 0.05f; // How much longer each icon of a reward scatters than the one before.
    float moveTime = 1;
    float spread = 110; // The most that it scatters either way, in reference pixels.

    // `term` is its place among the reward's icons, and `idnumber` the costume, if it is one.
    void Init(GoodsType goodsType, int term, int idnumber, Callback<> reachCB, Ref<Node> customDestination);
    bool IsPlaying() const { return _currentSequence.IsActive(); }

private:
    Tween _currentSequence;
};

} // namespace fizz
