/*
 * Sends the player around the mart to stock, fetch, serve, collect coins and clear litter. A
 * chore's Do looks at the stage afresh, returns false when nothing is due, and otherwise goes to
 * the spot and waits there for the result or a time limit. The chores are tied together by the
 * player's one product stack, which goods and litter share: fetching needs room on it, gathering
 * litter starts only when it is empty, and the trash can clears it.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Missions.h"
#include "Drive/Bot/Goods.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Trash.h"
#include "Game/Table/FacilityIds.h"

// The daily work of the mart.
namespace fizz::drive {
namespace {

// Bounds one stand at a trigger, so a queue, pile or stack that does not clear cannot hold the bot
// there for good.
constexpr double LongestStay = 10;

ProductStacker& Carried()
{
    return *Bot::player().productStacker;
}

std::vector<FacilityCounter*> Counters()
{
    return Bot::stage().GetPurchasedFacilitys<FacilityCounter>(FacilityType::Counter);
}

// A piece counts as carried when its node sits below the player's. The stage's list can still hold
// such pieces, which is why both litter chores need this test.
bool IsCarried(const Ref<Trash>& trash)
{
    return trash->node().IsWithin(Bot::player().node());
}

class DeliverGoods : public Chore {
public:
    DeliverGoods() : Chore("stocking a shelf or a machine") {}

    bool Do(Bot& bot) override
    {
        const std::optional<Station> sink = BestDelivery();
        if (sink) {
            Deliver(bot, *sink);
        }
        return sink.has_value();
    }
};

class FetchGoods : public Chore {
public:
    FetchGoods() : Chore("fetching products") {}

    bool Do(Bot& bot) override
    {
        // A full stack skips the search for a haul, so the chore reports false and leaves the turn
        // to others.
        const std::optional<Haul> haul = Carried().IsMax() ? std::nullopt : BestHaul();
        if (haul) {
            Fetch(bot, *haul);
        }
        return haul.has_value();
    }
};

class ServeQueue : public Chore {
public:
    ServeQueue() : Chore("serving at a counter") {}

    bool Do(Bot& bot) override
    {
        for (const Ref<FacilityCounter> counter : Counters()) {
            if (!counter->HasStaff() && HasQueue(*counter)) {
                if (bot.WalkInto(counter->productTrigger)) {
                    bot.StandUntil([&] { return !HasQueue(*counter); }, LongestStay);
                }
                // Counts as work done even if the walk failed; further counters wait for a later
                // call.
                return true;
            }
        }
        return false;
    }

private:
    // Those who are still far off do not count.
    static bool HasQueue(const FacilityCounter& counter)
    {
        constexpr float Near = 4;
        return std::ranges::any_of(GameScene::Instance()->currentCustomers, [&](const Ref<Customer>& customer) {
            // Index 0 is the head of the line. A first customer 5 units away does not count yet,
            // one 3 units away does.
            return counter.GetWaitCustomerIndex(*customer) == 0 &&
                   glm::distance(customer->node().Position(), counter.node().Position()) < Near;
        });
    }
};

// Goes for a pile when it has at least that many coins for each unit of the way.
class CollectMoney : public Chore {
public:
    explicit CollectMoney(float coinsPerUnit) : Chore("collecting money"), _coinsPerUnit(coinsPerUnit) {}

    bool Do(Bot& bot) override
    {
        for (const FacilityCounter* counter : Counters()) {
            const Station pile{counter->moneyStacker, counter->moneyTrigger};
            // At 0.8 coins per unit, a pile 10 units away needs more than 8 coins. At 0 a single
            // coin is enough, while an empty pile still fails because the comparison is strict.
            if (float(counter->PileCoins()) > pile.Distance() * _coinsPerUnit) {
                if (bot.WalkInto(pile.zone)) {
                    bot.StandUntil([&] { return pile.stack->IsZero(); }, LongestStay);
                }
                return true;
            }
        }
        return false;
    }

private:
    float _coinsPerUnit;
};

// Picks up a stackful of litter once that many pieces lie about.
class GatherLitter : public Chore {
public:
    explicit GatherLitter(size_t fewestPieces) : Chore("picking up litter"), _fewestPieces(fewestPieces) {}

    bool Do(Bot& bot) override
    {
        const size_t fewest = IsAskedFor(MissionCategoryType::TRASH_DROP, FacilityId::TrashCan) ? 1 : _fewestPieces;
        // Starts only with an empty stack and a trash can on the stage, since litter that is
        // picked up has to be binned afterwards.
        if (Bot::stage().TrashList().size() < fewest || !Carried().IsZero() ||
            !Bot::stage().GetNearestTrashCan(Bot::Position())) {
            return false;
        }
        bool hasTaken = true;
        while (hasTaken && !Carried().IsMax()) {
            const Ref<Trash> piece = NearestPiece();
            const auto isTaken = [&] { return IsCarried(piece); };
            // The walk may end early once the piece is on the player; otherwise the bot stands for
            // up to a second. A null piece or a missed pickup ends the loop.
            hasTaken = piece && (bot.WalkTo(piece->node().Position(), isTaken) || bot.StandUntil(isTaken, 1));
        }
        return !Carried().IsZero();
    }

private:
    static Ref<Trash> NearestPiece()
    {
        std::vector<Ref<Trash>> pieces = Bot::stage().TrashList();
        // Without this the nearest piece would be one already on the player.
        std::erase_if(pieces, IsCarried);
        const auto nearest = std::ranges::min_element(pieces, {}, [](const Ref<Trash>& piece) {
            return glm::distance(piece->node().Position(), Bot::Position());
        });
        return nearest == pieces.end() ? nullptr : *nearest;
    }

    size_t _fewestPieces;
};

// Bins litter, and goods that nothing takes once they are in the way of other work.
class EmptyStack : public Chore {
public:
    EmptyStack() : Chore("going to the trash can") {}

    bool Do(Bot& bot) override
    {
        // Must run before the returns below, as it keeps the clock for Patience. With a maximum of
        // 6, two products still count as roomy and three do not.
        if (Carried().TempProductCount() * 2 < Carried().maxProductCount) {
            _lastRoomy = bot.Time();
        }
        if (Carried().IsZero()) {
            return false;
        }
        const bool isInTheWay = Carried().IsMax() || bot.Time() - _lastRoomy > Patience;
        const bool hasLitter = std::ranges::any_of(Bot::stage().TrashList(), IsCarried);
        const FacilityTrashCan* can = Bot::stage().GetNearestTrashCan(Bot::Position());
        // Litter goes to the can at once. Goods go only when the stack is full, or has been at
        // least half full for over 20 seconds, and there is another haul to fetch.
        if (!can || !(hasLitter || (isInTheWay && BestHaul()))) {
            return false;
        }
        if (bot.WalkInto(can->trashCanTrigger)) {
            bot.StandUntil([] { return Carried().IsZero(); }, LongestStay);
        }
        return true;
    }

private:
    static constexpr double Patience = 20;

    double _lastRoomy = 0;
};

} // namespace

void AddMartChores(Chores& chores)
{
    chores.Add<CollectMoney>(Rank::Work, 0.8f);
    chores.Add<ServeQueue>(Rank::Work);
    chores.Add<DeliverGoods>(Rank::Work);
    chores.Add<EmptyStack>(Rank::Work);
    chores.Add<GatherLitter>(Rank::Work, 3u);
    chores.Add<FetchGoods>(Rank::Work);
    // The same two chores again with lower thresholds: any coin, or a single piece of litter, is
    // now enough.
    chores.Add<CollectMoney>(Rank::Spare, 0.f);
    chores.Add<GatherLitter>(Rank::Spare, 1u);
}

} // namespace fizz::drive
