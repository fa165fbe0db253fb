/*
 * Runs the life of things that lie on the floor: armed, picked up into the player's stack, then
 * thrown away for a reward or simply removed. The nodes are pooled, so arming resets what an
 * earlier use may have changed. The flag _isOut marks a thing as in use, and ties both the reward
 * and the return to the pool to one occasion.
 */
#include "Game/InGame/Trash.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Game/Character/Player.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/GameEventManager.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/Opening.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void Litter::Arm()
{
    _productIndex = TrashIndex;
    _isOut = true;
    node().SetZ(node().Position().y);
    node().SetLocalScale(1);
    node().SetLocalRotation(0);
    productTrigger->node().SetActive(true);
    productTrigger->onPlayerEnter.ConnectOnce(this, &Litter::PickUp);
}

// The zone is switched off only if the stack takes the thing; otherwise it stays on the floor and
// can still be picked up.
void Litter::PickUp()
{
    if (GameScene::Instance()->player->productStacker->TryPop(this)) {
        productTrigger->node().SetActive(false);
    }
}

// Pays before Kill clears the flag, so a second call pays nothing.
void Litter::ThrowAway()
{
    if (_isOut) {
        const Reward reward = GetReward();
        UserData& user = UserData::Instance();
        user.AddGoods(reward.goods, reward.amount);
        user.userStageData.SaveInCome(reward.amount);
        EffectManager::Instance()->EarnGoodsEffect(reward.goods, 1, node());
    }
    Kill();
}

void Litter::Kill()
{
    Forget();
    // Reads and clears the flag in one step, so a repeated call cannot hand the node to the pool
    // twice.
    if (!std::exchange(_isOut, false)) {
        return;
    }
    tween::Kill(node());
    PrefabManager::Instance()->KillPrefab(PoolKey(), node());
}

void Trash::InitTrigger(bool isTutorial)
{
    _isTutorial = isTutorial;
    graphic->sprite = Engine::Get().cosmeticRandom().Pick(looks);
    Arm();
}

Litter::Reward Trash::GetReward() const
{
    UserData& user = UserData::Instance();
    const BigInt price = _isTutorial ? opening::LitterPrice : user.userStageData.GetBigProductPrice();
    // The buff is a percentage on top: a price of 50 with a buff of 20 gives 50 * 120 / 100 = 60.
    return {GoodsType::Money, price * (100 + user.GetBuff(BuffType::CleanSpeed)) / 100};
}

std::string_view Trash::PoolKey() const
{
    return KEY_Trash;
}

void Trash::Forget()
{
    // Without a current stage there is no list to leave.
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->MinTrash(*this);
    }
}

Litter::Reward EventObject::GetReward() const
{
    return {GoodsType::EventCount, GameEventManager::Instance().SettingInfo().EventObjectRewardCount};
}

std::string_view EventObject::PoolKey() const
{
    return KEY_EventObject;
}

void EventObject::Forget()
{
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->MinEventObject(*this);
    }
}

} // namespace fizz
