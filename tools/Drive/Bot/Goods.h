#pragma once

#include "Engine/Base/Ref.h"

#include <optional>
#include <vector>

namespace fizz {
class ColliderTrigger;
class ProductStacker;
} // namespace fizz

// Where products come from and where they are wanted, and carrying them between the two.
namespace fizz::drive {

class Bot;

// A stack of one product, with the zone in which the player takes from it or gives to it.
struct Station {
    Ref<ProductStacker> stack;
    Ref<ColliderTrigger> zone;
    int waitingCustomers = 0;

    int Product() const;
    int Room() const;
    float Distance() const; // From the player.
};

// Of the bought facilities: the farms and the machines' outputs; the shelves and the machines' inputs.
std::vector<Station> Sources();
std::vector<Station> Sinks();

struct Haul {
    Station source;
    int count = 0;
};

// What is most worth fetching now, were the player's stack empty.
std::optional<Haul> BestHaul();

// The best place for something that the player carries.
std::optional<Station> BestDelivery();

// Each walks there and stays for as long as products move.
void Fetch(Bot& bot, const Haul& haul);
void Deliver(Bot& bot, const Station& sink);

} // namespace fizz::drive
