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

void Litter::PickUp()
{
    if (GameScene::Instance()->player->productStacker->TryPop(this)) {
        productTrigger->node().SetActive(false);
    }
}

void Litter::PayAndReturn(GoodsType goods, const BigInt& reward, std::string_view poolKey)
{
    if (!std::exchange(_isOut, false)) {
        return;
    }
    UserData& user = UserData::Instance();
    user.AddGoods(goods, reward);
    user.userStageData.SaveInCome(reward);
    EffectManager::Instance()->EarnGoodsEffect(goods, 1, node());
    tween::Kill(node());
    PrefabManager::Instance()->KillPrefab(poolKey, node());
}

void Trash::InitTrigger(bool isTutorial)
{
    _isTutorial = isTutorial;
    graphic->sprite = Engine::Get().cosmeticRandom().Pick(looks);
    Arm();
}

void Trash::Kill()
{
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->MinTrash(*this);
    }
    UserData& user = UserData::Instance();
    const BigInt price = _isTutorial ? opening::LitterPrice : user.userStageData.GetBigProductPrice();
    PayAndReturn(GoodsType::Money, price * (100 + user.GetBuff(BuffType::CleanSpeed)) / 100, KEY_Trash);
}

void EventObject::Kill()
{
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->MinEventObject(*this);
    }
    const int reward = GameEventManager::Instance().SettingInfo().EventObjectRewardCount;
    PayAndReturn(GoodsType::EventCount, reward, KEY_EventObject);
}

} // namespace fizz
