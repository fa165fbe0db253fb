/*
 * Finds where products can be taken and given on the current stage, rates the possible trips by
 * their worth for the distance, and carries them out by walking into a zone and standing there
 * while products move. Stations are built anew from the bought facilities at each call. They refer
 * to the live stacks, so Product and Room follow the game while the bot stands, whereas
 * waitingCustomers stays as it was when the station was built.
 */
#include "Drive/Bot/Goods.h"

#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Missions.h"
#include "Game/Character/Player.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"

namespace fizz::drive {
namespace {

constexpr double LongestTransfer = 6;

// What setting out and handing over cost, as a distance.
constexpr float Overhead = 6;

// How much more it matters to carry a product that a mission asks for.
constexpr float MissionWeight = 2;

ProductStacker& Carried()
{
    return *Bot::player().productStacker;
}

// An empty stack matters more than a half-full one, and most of all with customers standing before it.
float Urgency(const Station& sink)
{
    // For a stack of 10 with 2 customers waiting: at room 5 this gives 0.5 * (1 + 0.5 * 2) = 1,
    // and when empty 1 * (1 + 1 * 2) = 3. A mission doubles either.
    const float emptiness = float(sink.Room()) / float(sink.stack->maxProductCount);
    const bool isAskedFor = IsAskedFor(MissionCategoryType::PRODUCT_DISPLAY, sink.Product()) ||
                            IsAskedFor(MissionCategoryType::PRODUCT_STACK, sink.Product());
    return emptiness * (1 + emptiness * float(sink.waitingCustomers)) * (isAskedFor ? MissionWeight : 1);
}

} // namespace

int Station::Product() const
{
    return stack->CurrentProductIndex();
}

int Station::Room() const
{
    // Uses the same count by which Fetch sets its goal. CurrentProductCount can differ from it
    // while products are moving.
    return stack->maxProductCount - stack->TempProductCount();
}

float Station::Distance() const
{
    return glm::distance(Bot::Position(), zone->Bounds().Centre());
}

std::vector<Station> Sources()
{
    std::vector<Station> sources;
    for (const auto* farm : Bot::stage().GetPurchasedFacilitys<FacilityFarm>(FacilityType::Farm)) {
        sources.push_back({farm->productStacker, farm->productTrigger});
    }
    for (const auto* machine : Bot::stage().GetPurchasedFacilitys<FacilityMaker>(FacilityType::Maker)) {
        sources.push_back({machine->outputStacker, machine->outputTrigger});
    }
    return sources;
}

std::vector<Station> Sinks()
{
    std::vector<Station> sinks;
    for (const auto* shelf : Bot::stage().GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display)) {
        sinks.push_back({shelf->productStacker, shelf->productTrigger, shelf->WaitCustomerCount()});
    }
    // A copy, because the loop below appends to sinks: that could invalidate the iterator to the
    // shelf, and the search would run into machine inputs.
    const std::vector<Station> shelves = sinks;
    for (const auto* machine : Bot::stage().GetPurchasedFacilitys<FacilityMaker>(FacilityType::Maker)) {
        // Whoever waits for a machine's product waits for its ingredients too.
        const auto shelf = std::ranges::find(shelves, machine->outputStacker->CurrentProductIndex(), &Station::Product);
        // All inputs of a machine share one zone, but each is a sink with its own product and
        // room.
        for (const Ref<ProductStacker>& input : machine->inputStackers) {
            sinks.push_back({input, machine->inputTrigger, shelf == shelves.end() ? 0 : shelf->waitingCustomers});
        }
    }
    return sinks;
}

std::optional<Haul> BestHaul()
{
    std::optional<Haul> best;
    float bestWorth = 0;
    const std::vector<Station> sinks = Sinks();
    for (const Station& source : Sources()) {
        for (const Station& sink : sinks) {
            // With room for 8, a carrying limit of 5 and 3 at the source, wanted is 5 and count is
            // 3. The trip is rated by the 3 that are there, but the haul asks for 5, so products
            // added during the stand are taken too.
            const int wanted = std::min(sink.Room(), Carried().maxProductCount);
            const int count = std::min(wanted, source.stack->CurrentProductCount());
            if (sink.Product() != source.Product() || count <= 0) {
                continue;
            }
            const float way =
                source.Distance() + glm::distance(source.zone->Bounds().Centre(), sink.zone->Bounds().Centre());
            // 3 products at urgency 1 over a way of 9 are worth 3 / (6 + 9) = 0.2. Overhead also
            // keeps the divisor above zero when everything is close by. On a tie the earlier pair
            // stays.
            if (const float worth = float(count) * Urgency(sink) / (Overhead + way); worth > bestWorth) {
                bestWorth = worth;
                best = Haul{source, wanted};
            }
        }
    }
    return best;
}

std::optional<Station> BestDelivery()
{
    if (Carried().IsZero()) {
        return std::nullopt;
    }
    std::vector<Station> sinks = Sinks();
    // What remains can take something that is in hand. If nothing remains, max_element returns the
    // end and the result is empty.
    std::erase_if(sinks, [](const Station& sink) { return sink.Room() <= 0 || !Carried().CanPop(sink.Product()); });
    const auto best = std::ranges::max_element(
        sinks, {}, [](const Station& sink) { return Urgency(sink) / (Overhead + sink.Distance()); });
    return best == sinks.end() ? std::nullopt : std::optional(*best);
}

void Fetch(Bot& bot, const Haul& haul)
{
    // Counts on top of what is already carried: with 2 in hand and a haul of 5, the goal is 7.
    const int goal = Carried().TempProductCount() + haul.count;
    const auto isDone = [&] {
        return Carried().IsMax() || Carried().TempProductCount() >= goal || haul.source.stack->IsZero();
    };
    if (bot.WalkInto(haul.source.zone) && bot.StandUntil(isDone, LongestTransfer)) {
        // The goal is met by the count that runs ahead, so the bot stays until the products have
        // arrived.
        bot.StandUntil([] { return Carried().CurrentProductCount() == Carried().TempProductCount(); }, LongestTransfer);
    }
}

void Deliver(Bot& bot, const Station& sink)
{
    if (bot.WalkInto(sink.zone)) {
        bot.StandUntil([&] { return sink.Room() <= 0 || !Carried().CanPop(sink.Product()); }, LongestTransfer);
    }
}

} // namespace fizz::drive
