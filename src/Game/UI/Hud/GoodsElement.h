#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Table/Enums/Goods.h"

#include <array>

namespace fizz {

// A counter: the icon of one kind of goods, and the player's balance of it.
class GoodsElement : public Component {
public:
    Ref<Image> goodsIcon;
    Ref<Label> goodsText;

    // For developers, and each may be empty: money, gems, normal speed, double speed, and the list of stages.
    std::array<Ref<Button>, 5> cheatButtons;
    bool isActivateCheat = false;

    // Follows those goods from now on, in place of any others.
    void SetGoods(GoodsType goodsType);
    void SetValue(const BigInt& itemValue);

    Node& GoodsTransform() const { return goodsIcon->node(); }

private:
    void InitCheats();
    void ShowCheats(bool isCheat);

    GoodsType _currentGoodsType = GoodsType::None;
    bool _isInit = false;
};

} // namespace fizz
