/*
 * Turns a reward into icons that fly from its origin, taking idle ones from earnGoodsEffects
 * rather than creating them. The public calls settle the goods type and the number of icons, and
 * FlyIcons does the launching for them all.
 */
#include "Game/Core/EffectManager.h"

#include "Engine/Base/BigInt.h"
#include "Game/Core/GameConfig.h"
#include "Game/UI/Hud/EarnGoods.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

constexpr int MostIcons = 10;

} // namespace

void EffectManager::EarnGoodsEffect(int goodsIndex, const BigInt& value, const Node& origin, Callback<> reachCB,
                                    Ref<Node> customDestination)
{
    EarnGoodsEffect(GameConfig::GetGoodsType(goodsIndex), value, origin, std::move(reachCB), customDestination);
}

void EffectManager::EarnGoodsEffect(GoodsType goodsType, const BigInt& value, const Node& origin, Callback<> reachCB,
                                    Ref<Node> customDestination)
{
    int count = 0;
    // Counting up to the limit spares a huge amount from having to fit an int: 3 gives 3 icons,
    // 5000 gives 10, and zero or less gives none.
    while (count < MostIcons && value > count) {
        ++count;
    }
    FlyIcons(goodsType == GoodsType::Money_Reward ? GoodsType::Money : goodsType, count, 0, origin, reachCB,
             customDestination);
}

void EffectManager::EarnCostumeEffect(int goodsIndex, const Node& origin, Callback<> reachCB,
                                      Ref<Node> customDestination)
{
    FlyIcons(GoodsType::Costume, 1, goodsIndex, origin, reachCB, customDestination);
}

void EffectManager::FlyIcons(GoodsType goodsType, int count, int costumeIndex, const Node& origin,
                             const Callback<>& reachCB, const Ref<Node>& customDestination)
{
    UIManager& ui = *UIManager::Instance();
    ui.SetGoodsToFront(true);

    int started = 0;
    for (const Ref<EarnGoods>& icon : earnGoodsEffects) {
        // Busy icons are passed over, and units that find no idle one are dropped: with 10 wanted
        // and 4 idle, 4 fly, numbered 0 to 3.
        if (started < count && !icon->IsPlaying()) {
            icon->node().SetParent(ui.GetGoodsParent(), Node::Keep::Local);
            icon->node().SetAsLastSibling();
            icon->node().SetPosition(origin.Position());
            icon->Init(goodsType, started++, costumeIndex, reachCB, customDestination);
        }
    }
    // A count of zero runs no callback here.
    if (count > 0 && started == 0) {
        reachCB();
    }
}

} // namespace fizz
