#pragma once

#include "Game/Core/EffectItem.h"
#include "Game/Core/SceneSingleton.h"

#include <deque>
#include <map>

namespace fizz {

class BigInt;
class EarnGoods;

// Shows the pooled effects of the world, and sends reward icons flying to the HUD.
class EffectManager : public SceneSingleton<EffectManager> {
public:
    // Plays once, at a place in the world or under a parent; `pushAction` runs at the end. Null without a template.
    EffectItem* ShowVFX(VFX_Type key, Vec2 effectPos, Callback<> pushAction = {});
    EffectItem* ShowVFX(VFX_Type key, Node& parent, Vec2 localPos, bool isLoop, Callback<> pushAction = {});

    // Plays until the item's PushItem.
    EffectItem* ShowLoopVFX(VFX_Type key, Node& parent, Vec2 localPos = {}, Callback<> pushAction = {});

    // For an item whose play has ended.
    void PushParticleItem(VFX_Type key, EffectItem& item);

    // Sends one icon for each unit of the amount, ten at most, from `origin` to where its goods belong on the HUD.
    // It pays nothing. `reachCB` runs as each icon lands; when every icon is busy it runs once, at once.
    std::vector<Ref<EarnGoods>> earnGoodsEffects;
    void EarnGoodsEffect(int goodsIndex, const BigInt& value, const Node& origin, Callback<> reachCB = {},
                         Ref<Node> customDestination = {});
    void EarnGoodsEffect(GoodsType goodsType, const BigInt& value, const Node& origin, Callback<> reachCB = {},
                         Ref<Node> customDestination = {});
    void EarnCostumeEffect(int goodsIndex, const Node& origin, Callback<> reachCB = {},
                           Ref<Node> customDestination = {});

private:
    EffectItem* GetParticleItem(VFX_Type key);
    void FlyIcons(GoodsType goodsType, int count, int costumeIndex, const Node& origin, const Callback<>& reachCB,
                  const Ref<Node>& customDestination);

    std::map<VFX_Type, std::deque<Ref<EffectItem>>> _particleEffectPool;
};

} // namespace fizz
