/*
 * Gives the bot its VIP work as two chores: one taps the reward button of a completed order, the
 * other works on an order that is still open. Neither keeps any progress between calls: Do looks
 * at the stage, the order and the player's stack afresh, does one thing and returns whether it
 * found something to do. Goods thus reach the order over several calls, by way of the player's
 * hands, a shelf or the car.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Missions.h"
#include "Drive/Bot/Goods.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Vip/FacilityVIPCustomer.h"
#include "Game/InGame/Vip/PopupVIPCustomer.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

// Serving the VIP. What no stack holds yet is left to the ordinary work, which makes and shelves it.
namespace fizz::drive {
namespace {

// Limits one stand at the car, so that a transfer that stalls does not hold the bot there.
constexpr double LongestStay = 5;
constexpr int LastMoment = 15; // Seconds before the VIP leaves.

ProductStacker& Carried()
{
    return *Bot::player().productStacker;
}

// Null both without a VIP and while the VIP is not parked, so callers need a single test.
Ref<FacilityVIPCustomer> ParkedVip()
{
    const Ref<FacilityVIPCustomer> spot = FacilityVIPCustomer::Current();
    return spot && spot->IsParked() ? spot : nullptr;
}

Ref<PopupVIPCustomer> OpenOrderScreen(Bot& bot)
{
    return bot.OpenPopup<PopupVIPCustomer>(Ref<Node>(UIManager::Instance()->vipButton->node()));
}

// The order screen opens by itself for whoever completes the order at the car.
class CollectVipReward : public Chore {
public:
    CollectVipReward() : Chore("collecting a VIP's reward") {}

    bool Do(Bot& bot) override
    {
        const Ref<FacilityVIPCustomer> vip = ParkedVip();
        if (!vip || !vip->IsOrderComplete()) {
            return false;
        }
        // With a popup already on top, no second one is opened: either it is the order screen or
        // the chore declines.
        const Ref<PopupVIPCustomer> screen = Bot::TopPopup() ? Bot::TopPopup<PopupVIPCustomer>() : OpenOrderScreen(bot);
        return screen && bot.Tap(screen->rewardButton->node());
    }
};

class ServeVip : public Chore {
public:
    ServeVip() : Chore("serving a VIP") {}

    bool Do(Bot& bot) override
    {
        const Ref<FacilityVIPCustomer> vip = ParkedVip();
        // The first that finds work ends the call. Stock on the shelves goes before fetching, as
        // it needs no walk, and FetchWanted declines when wanted goods are in hand, which lets
        // DeliverCarried have its turn.
        return vip &&
               (FillForGems(bot) || HandOverStock(bot, *vip) || FetchWanted(bot, *vip) || DeliverCarried(bot, vip));
    }

private:
    static bool CarriesWanted(const FacilityVIPCustomer& vip)
    {
        // A line that is already filled has nothing remaining, so carrying its product does not
        // count.
        return std::ranges::any_of(UserData::Instance().userStageData.GetVIPCustomerData(), [&](const auto& line) {
            return vip.RemainProduct(line.first) > 0 && Carried().CanPop(line.first);
        });
    }

    // Only to save an order that a mission is waiting for.
    static bool FillForGems(Bot& bot)
    {
        const UserData& user = UserData::Instance();
        // At 16 this still declines, at 15 it goes on. Gems that exactly match the price are
        // enough.
        if (user.userStageData.vipDuration > LastMoment || !IsAskedFor(MissionCategoryType::VIP_COMPLETE, 0) ||
            user.GetGoods(GoodsType::Dia) < int(GameConfig::Const_VIP_Customer_Gem())) {
            return false;
        }
        const Ref<PopupVIPCustomer> screen = OpenOrderScreen(bot);
        return screen && bot.Tap(screen->filledButton->node());
    }

    static bool HandOverStock(Bot& bot, const FacilityVIPCustomer& vip)
    {
        const auto hasWanted = [&](const FacilityDisplay* shelf) {
            const ProductStacker& stock = *shelf->productStacker;
            return stock.CurrentProductCount() > 0 && vip.RemainProduct(stock.CurrentProductIndex()) > 0;
        };
        // Looked up before the screen is opened, so that it does not pop up when no shelf has
        // anything for the order.
        if (std::ranges::none_of(Bot::stage().GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display),
                                 hasWanted)) {
            return false;
        }
        const Ref<PopupVIPCustomer> screen = OpenOrderScreen(bot);
        return screen && bot.Tap(screen->autoFilledButton->node());
    }

    static bool FetchWanted(Bot& bot, const FacilityVIPCustomer& vip)
    {
        // A full stack of unwanted goods stops both this and DeliverCarried, and the chore then
        // gives way to others.
        if (Carried().IsMax() || CarriesWanted(vip)) {
            return false;
        }
        for (const Station& source : Sources()) {
            const int wanted = vip.RemainProduct(source.Product());
            if (wanted > 0 && source.stack->CurrentProductCount() > 0) {
                // The amount may exceed what the source holds. With 8 wanted and 3 there, Fetch
                // stops once the source is empty.
                Fetch(bot, {source, wanted});
                return true;
            }
        }
        return false;
    }

    // A shelf that is nearer than the car is as good: the order screen takes from there.
    static bool DeliverCarried(Bot& bot, Ref<FacilityVIPCustomer> vip)
    {
        if (!CarriesWanted(*vip)) {
            return false;
        }
        const Station car{vip->productStacker, vip->productTrigger};
        for (const auto* display : Bot::stage().GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display)) {
            const Station shelf{display->productStacker, display->productTrigger};
            // The first shelf that fits is taken, not the nearest of them. What is put there is
            // found by HandOverStock on a later call.
            if (vip->RemainProduct(shelf.Product()) > 0 && Carried().CanPop(shelf.Product()) && shelf.Room() > 0 &&
                shelf.Distance() < car.Distance()) {
                Deliver(bot, shelf);
                return true;
            }
        }
        if (bot.WalkInto(car.zone)) {
            // Ends as soon as nothing in hand is wanted any more, even if other goods are still
            // carried.
            bot.StandUntil([&] { return !CarriesWanted(*vip); }, LongestStay);
        }
        return true;
    }
};

} // namespace

void AddVipChores(Chores& chores)
{
    // One chore serves both ranks, because Do uses an order screen that is on top and otherwise
    // opens it.
    chores.Add<CollectVipReward>(Rank::OpenPopup);
    chores.Add<CollectVipReward>(Rank::Claim);
    chores.Add<ServeVip>(Rank::Mission);
}

} // namespace fizz::drive
