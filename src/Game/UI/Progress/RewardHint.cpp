/*
 * Fills a small bubble with up to two rewards and shows it for a second. SetReward only fills a
 * place; Show makes the bubble visible and starts the routine that hides it again.
 */
#include "Game/UI/Progress/RewardHint.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"

namespace fizz {

void RewardHint::SetReward(size_t place, int itemIndex, const BigInt& amount)
{
    const Entry& entry = entries.at(place);
    entry.icon->node().SetActive(itemIndex > 0);
    entry.icon->sprite = ResourcesLoader::LoadItemSprite(itemIndex);
    entry.amount->node().SetActive(itemIndex > 0 && amount > 1);
    entry.amount->SetText(GameUtil::ConvertNumberToShort(amount));
}

void RewardHint::Show()
{
    // A call while the bubble is up neither restarts nor lengthens its second.
    if (!node().IsActive()) {
        node().SetActive(true);
        StartRoutine(HideProcess());
    }
}

// It does not come back with a screen that closed over it.
void RewardHint::OnDisable()
{
    node().SetActive(false);
}

Routine RewardHint::HideProcess()
{
    co_await WaitSeconds(1);
    node().SetActive(false);
}

} // namespace fizz
