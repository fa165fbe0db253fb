/*
 * Ties a counter to one kind of goods through a change callback on UserData, which rewrites the
 * text. The first SetGoods also wires the developer buttons, and each call sets whether they show.
 */
#include "Game/UI/Hud/GoodsElement.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void GoodsElement::SetGoods(GoodsType goodsType)
{
    if (!std::exchange(_isInit, true)) {
        InitCheats();
    }
    ShowCheats(isActivateCheat);

    UserData& user = UserData::Instance();
    // The exchange stores the new kind and hands back the old one, so the callback leaves the old
    // goods before it joins the new. Without this the counter would show changes of both.
    user.RemoveGoodsChangeCallback(std::exchange(_currentGoodsType, goodsType), this, &GoodsElement::SetValue);
    goodsIcon->sprite = ResourcesLoader::LoadGoodsSprite(goodsType);
    user.AddGoodsChangeCallback(goodsType, this, &GoodsElement::SetValue, true);
}

void GoodsElement::SetValue(const BigInt& itemValue)
{
    goodsText->SetText(GameUtil::ConvertNumberToShort(itemValue));
}

void GoodsElement::InitCheats()
{
    // An action belongs to the button at the same place in cheatButtons, so the two orders must
    // stay alike.
    const std::array<Callback<>, 5> actions{
        [] { UserData::Instance().AddGoods(GoodsType::Money, int64_t{100'000'000'000}); },
        [] { UserData::Instance().AddGoods(GoodsType::Dia, 1'000'000); },
        [] { Engine::Get().clock().timeScale = 1; },
        [] { Engine::Get().clock().timeScale = 2; },
        [] { PopupManager::Instance()->ShowMoveStagePopup(); },
    };
    for (size_t i = 0; i < cheatButtons.size(); ++i) {
        if (cheatButtons[i]) {
            cheatButtons[i]->onClick.Connect(actions[i]);
        }
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->AddActivateCheatEvent(this, &GoodsElement::ShowCheats);
        popups->ActivateCheat(isActivateCheat);
    }
}

void GoodsElement::ShowCheats(bool isCheat)
{
    for (const Ref<Button>& button : cheatButtons) {
        if (button) {
            button->node().SetActive(isCheat);
        }
    }
}

} // namespace fizz
