#include "Game/Core/PendingPayout.h"

#include "Engine/Tween/Tween.h"
#include "Game/Core/GameScene.h"

#include <utility>

namespace fizz {

void PendingPayout::Owe(Callback<> pay)
{
    Settle();
    _pay = std::move(pay);

    GameScene& game = *GameScene::Instance();
    game.stageSwitchCallBack.ConnectOnce(this, &PendingPayout::Settle);
    game.cloudLoadCallBack.ConnectOnce(this, &PendingPayout::Drop);
    if (game.IsSwitchingStage()) {
        Settle();
    }
}

void PendingPayout::Settle()
{
    std::exchange(_pay, {})();
}

void PendingPayout::SettleAfter(float seconds)
{
    tween::Kill(*this);
    tween::Delay(*this, seconds, {this, &PendingPayout::Settle});
}

} // namespace fizz
