/*
 * Serves coupons as JSON over two routes of the embedded server. One lists the same welcome coupon
 * for any user; the other takes a code, checks it against a fixed table and records its use per
 * account. The handlers run on the server's threads and share only the database and constants.
 */
#include "Platform/Local/LocalCoupons.h"

#include "Engine/Base/Json.h"
#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

#include <algorithm>
#include <array>

namespace fizz {
namespace {

struct Offer {
    const char* code;
    const char* titleText;
    const char* rewardId;
    int rewardCount;
    bool hasEnded = false;
};

// Not among Codes, so typing it in is answered with 404.
constexpr Offer Welcome{"WELCOME", "621", "41001", 30};

constexpr std::array Codes{
    Offer{"FIZZFIZZ", "622", "41001", 100},
    Offer{"BIRDSEED", "623", "43002", 3},
    Offer{"OPENINGDAY", "622", "41001", 50, true},
};

Json CouponOf(const Offer& offer)
{
    const Json reward = Json::Object{{"type", "item"}, {"id", offer.rewardId}, {"count", offer.rewardCount}};
    return Json::Object{
        {"id", offer.code}, {"title", offer.titleText}, {"rewards", Json::Array{reward}}, {"canSearch", false}};
}

EmbeddedServer::Response Accept(const char* member, Json value)
{
    return {.body = Json(Json::Object{{"ok", true}, {"statusCode", 200}, {member, std::move(value)}}).ToString()};
}

// The status goes out twice, as that of the response and inside the body.
EmbeddedServer::Response Refuse(int status, const char* error)
{
    return {status, Json(Json::Object{{"ok", false}, {"statusCode", status}, {"error", error}}).ToString()};
}

EmbeddedServer::Response UseCode(LocalDatabase& database, std::string code, const std::string& user)
{
    // Codes match in any case: "birdseed" becomes "BIRDSEED", and is stored so, which makes both
    // spellings one use. The letter is unsigned because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto offer = std::ranges::find(Codes, code, &Offer::code);
    if (offer == Codes.end()) {
        return Refuse(404, "unknown");
    }
    // Checked before the insert, so an ended code leaves no use behind.
    if (offer->hasEnded) {
        return Refuse(410, "expired");
    }
    // Code and account together are the primary key, so a second use inserts nothing and returns
    // no row. Being one statement, it lets only one of two simultaneous requests win.
    const bool isFirstUse =
        !database.Query("INSERT OR IGNORE INTO coupon_uses (code, account) VALUES (?, ?) RETURNING code", {code, user})
             .empty();
    return isFirstUse ? Accept("coupon", CouponOf(*offer)) : Refuse(409, "used");
}

} // namespace

// The faults are read here, once, and a later change does not reach the routes. The second handler
// keeps a reference, so the database must outlive the server.
std::vector<EmbeddedServer::Route> CouponRoutes(LocalDatabase& database)
{
    using Captures = std::vector<std::string>;
    return {
        {.path = "/prod/coupons/available/users/",
         .pattern = "([^/]+)",
         .needsKey = true,
         .fault = Faults().coupons,
         .handler = [](const Captures&) { return Accept("coupons", Json::Array{CouponOf(Welcome)}); }},
        {.method = HttpMethod::Post,
         .path = "/prod/coupons/",
         .pattern = "([^/]+)/users/([^/]+)/use",
         .needsKey = true,
         .fault = Faults().coupons,
         .handler = [&database](const Captures& captures) { return UseCode(database, captures[0], captures[1]); }},
    };
}

} // namespace fizz
