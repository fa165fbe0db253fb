#pragma once

#include "Game/UserData/IsoTime.h"

#include <string>
#include <vector>

namespace fizz {

// A coupon of the mail box, as the server sends it and as the player's record keeps it.
struct Coupon {
    struct Reward {
        std::string type;
        std::string id; // The name of a goods, or a number.
        int count = 0;

        static void Members(auto& self, auto&& member)
        {
            member("type", self.type);
            member("id", self.id);
            member("count", self.count);
        }
    };

    std::string id;
    std::string title; // A text id, or "0000" when the description is the title.
    std::string description;
    std::vector<Reward> rewards;
    bool isConsumed = false;
    bool isDeleted = false;
    IsoTime expiredAt;
    bool canSearch = false; // Whether the coupon expires at all.
    IsoTime consumedAt;

    static void Members(auto& self, auto&& member)
    {
        member("id", self.id);
        member("title", self.title);
        member("description", self.description);
        member("rewards", self.rewards);
        member("isConsumed", self.isConsumed);
        member("isDeleted", self.isDeleted);
        member("expiredAt", self.expiredAt);
        member("canSearch", self.canSearch);
        member("consumedAt", self.consumedAt);
    }
};

} // namespace fizz
