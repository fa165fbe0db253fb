#include "Game/Core/PendingPayout.h"

#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"
#include "Engine/Tween/Tween.h"
#include "Game/Core/GameScene.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fizz {
namespace {

// Those that have owed something in this run; the settled ones are forgotten when next asked.
struct OwingPayouts {
    std::vector<Ref<PendingPayout>> payouts;
};

std::vector<Ref<PendingPayout>>& Owing()
{
    return Engine::Get().Shared<OwingPayouts>().payouts;
}

} // namespace

void PendingPayout::Owe(Callback<> pay)
{
    Settle();
    _pay = std::move(pay);
    if (std::ranges::find(Owing(), Ref<PendingPayout>(this)) == Owing().end()) {
        Owing().emplace_back(this);
    }

    GameScene& game = *GameScene::Instance();
    game.stageSwitchCallBack.ConnectOnce(this, &PendingPayout::Settle);
    game.cloudLoadCallBack.ConnectOnce(this, &PendingPayout::Drop);
    Engine::Get().store().beforeWrite.ConnectOnce(this, &PendingPayout::Settle);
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

bool PendingPayout::IsAnyOwed()
{
    std::erase_if(Owing(), [](const Ref<PendingPayout>& payout) { return !payout || !payout->IsOwed(); });
    return !Owing().empty();
}

// Over a copy of the list, which a payment may add to.
void PendingPayout::SettleAll()
{
    const std::vector<Ref<PendingPayout>> owing = Owing();
    for (const Ref<PendingPayout>& payout : owing) {
        if (payout) {
            payout->Settle();
        }
    }
}

} // namespace fizz
