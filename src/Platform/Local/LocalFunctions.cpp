/*
 * Answers the game's calls to remote functions from the local database. Call fixes the account and
 * leaves the work to Serve, which chooses by the request's type: the key, or loading or saving the
 * account's one cloud copy. Refusals are failures with a reason.
 */
#include "Platform/Local/LocalFunctions.h"

#include "Platform/Accounts.h"
#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

namespace fizz {
namespace {

// A copy's date is a moment in universal time, as the cloud's own are, so that any device can show it in its zone.
constexpr std::string_view CopyDatePattern = "yyyy-MM-dd'T'HH:mm:ss'Z'";

} // namespace

LocalFunctions::LocalFunctions(LocalDatabase& database, const Accounts& accounts, std::string bearerKey)
    : _database(database), _accounts(accounts), _bearerKey(std::move(bearerKey))
{
}

// A call belongs to whoever is signed in when it is made.
Reply<Json> LocalFunctions::Call(RemoteFunction function, Json request)
{
    const bool exists = function == UserDataFunction;
    // With nobody signed in the id is empty, which Serve takes as its sign to refuse.
    const std::string account = _accounts.Current().value_or(Account{}).id;
    // Request and account are captured by value, so the work does not depend on this call's
    // locals.
    const auto serve = [=, this] { return exists ? Serve(request, account) : Failure<Json>("no such function"); };
    return AnswerLater<Json>(Faults().functions, serve, {.value = Nonsense});
}

Answer<Json> LocalFunctions::Serve(const Json& request, const std::string& account)
{
    const Json& type = request["type"];
    // Comes before the check of the account, so the key can be had without signing in.
    if (type == "secret") {
        return {.value = Json::Object{{"result", 1}, {"receiptLedgraKey", _bearerKey}}};
    }
    if (account.empty()) {
        return Failure<Json>("nobody is signed in");
    }
    if (type == "load") {
        return {.value = Load(account)};
    }
    // A save whose gamedata is missing or not a string falls through to the failure at the end.
    if (type == "save" && request["gamedata"].IsString()) {
        // The account is the table's primary key, so a new save replaces the former copy and its
        // date.
        _database.Query(
            "INSERT OR REPLACE INTO cloud_copies (account, date, gamedata) VALUES (?, ?, ?)",
            {account, Engine::Get().clock().UtcNow().ToString(CopyDatePattern), request["gamedata"].AsString()});
        return {.value = Json::Object{{"result", 1}}};
    }
    return Failure<Json>("no such request");
}

Json LocalFunctions::Load(const std::string& account)
{
    const auto copies = _database.Query("SELECT date, gamedata FROM cloud_copies WHERE account = ?", {account});
    // Having no copy is a successful answer with result 0 and no items, unlike the failures above.
    if (copies.empty()) {
        return Json::Object{{"result", 0}};
    }
    const Json items =
        Json::Object{{"type", "save"}, {"date", TextOf(copies[0][0])}, {"gamedata", TextOf(copies[0][1])}};
    return Json::Object{{"items", items}, {"result", 1}};
}

} // namespace fizz
