/*
 * Buys the facility with the least left to pay, once the player's money covers all of it. The
 * upgrade chore uses the same two helpers to measure its deals against that facility.
 */
#include "Drive/Bot/Chores/Purchases.h"

#include "Drive/Bot/Bot.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {
namespace {

constexpr double LongestPayment = 6;

class BuyFacility : public Chore {
public:
    BuyFacility() : Chore("buying a facility") {}

    bool Do(Bot& bot) override
    {
        const Ref<FacilityBase> facility = NextPurchase();
        if (!facility || RemainingCost(*facility) > UserData::Instance().GetGoods(GoodsType::Money)) {
            return false;
        }
        // Progress is noted only if the remainder reaches zero within the limit, but the chore
        // reports work done either way.
        if (bot.WalkInto(facility->purchaseTrigger) &&
            bot.StandUntil([&] { return RemainingCost(*facility) <= 0; }, LongestPayment)) {
            bot.NoteProgress();
        }
        return true;
    }
};

} // namespace

BigInt RemainingCost(const FacilityBase& facility)
{
    const BigInt recorded = UserData::Instance().userStageData.GetFacilityRemainCost(facility.StageLevel());
    // A negative record stands for none: -1 with an UnlockCost of 50 gives 50, while 0 stays 0 and
    // so is not offered below.
    return recorded < 0 ? facility.stageData.UnlockCost : recorded;
}

FacilityBase* NextPurchase()
{
    FacilityBase* cheapest = nullptr;
    for (const int level : Bot::stage().PurchasableLevels()) {
        FacilityBase& facility = *Bot::stage().facilitys.at(level);
        const BigInt cost = RemainingCost(facility);
        const bool isOffered = cost > 0 && facility.purchaseTrigger && facility.purchaseTrigger->IsRunning();
        // The strict comparison keeps the first of two equally cheap facilities.
        if (isOffered && (!cheapest || cost < RemainingCost(*cheapest))) {
            cheapest = &facility;
        }
    }
    return cheapest;
}

void AddPurchaseChores(Chores& chores)
{
    chores.Add<BuyFacility>(Rank::Spend);
}

} // namespace fizz::drive
