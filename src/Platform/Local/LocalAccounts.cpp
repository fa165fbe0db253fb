/*
 * Plays the account service on two tables: accounts holds ids and the identities linked to them,
 * and signed_in points to the current one. The ways in all end in Enter, which moves that pointer,
 * and Current follows it with a join. The public calls hand their work to AnswerLater together
 * with the fault set for accounts, while SignOut acts at once.
 */
#include "Platform/Local/LocalAccounts.h"

#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

namespace fizz {
namespace {

constexpr size_t IdLength = 28;

std::string RandomId()
{
    constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id(IdLength, ' ');
    std::ranges::generate(id, [&] { return Engine::Get().idRandom().Pick(Alphabet); });
    return id;
}

// No row means no account. An account counts as linked when its identity column holds text, which
// it does not until Link has run.
std::optional<Account> FirstAccount(const std::vector<Database::Row>& idsAndIdentities)
{
    if (idsAndIdentities.empty()) {
        return std::nullopt;
    }
    const Database::Row& row = idsAndIdentities.front();
    return Account{.id = TextOf(row[0]), .isLinked = !TextOf(row[1]).empty()};
}

} // namespace

std::optional<Account> LocalAccounts::Current() const
{
    return FirstAccount(_database.TryQuery("SELECT id, identity FROM accounts JOIN signed_in ON account = id"));
}

std::optional<Account> LocalAccounts::OwnerOf(const std::string& identity) const
{
    return FirstAccount(_database.Query("SELECT id, identity FROM accounts WHERE identity = ?", {identity}));
}

// Runs with one seed draw the same ids, so an id may be taken.
Account LocalAccounts::NewAccount()
{
    while (true) {
        const std::string id = RandomId();
        // RETURNING gives a row only when the insert took place. A taken id is ignored and gives
        // none, so the loop draws another; a database error throws and ends the loop.
        if (!_database.Query("INSERT OR IGNORE INTO accounts (id) VALUES (?) RETURNING id", {id}).empty()) {
            return {.id = id};
        }
    }
}

// The identity column is unique, so the update throws when another account holds this identity.
// Both callers ask OwnerOf first.
Account LocalAccounts::Link(Account account, const std::string& identity)
{
    _database.Query("UPDATE accounts SET identity = ? WHERE id = ?", {identity, account.id});
    account.isLinked = true;
    return account;
}

Answer<Account> LocalAccounts::Enter(Account account)
{
    // The slot is 0 each time, so the row is replaced and at most one account is signed in.
    _database.Query("INSERT OR REPLACE INTO signed_in (slot, account) VALUES (0, ?)", {account.id});
    return {.value = std::move(account)};
}

Reply<Account> LocalAccounts::SignInAnonymously()
{
    return AnswerLater<Account>(Faults().accounts, [this] { return Enter(NewAccount()); });
}

Reply<Account> LocalAccounts::SignIn(std::string idToken)
{
    return AnswerLater<Account>(Faults().accounts, [this, idToken] {
        const std::optional<Account> owner = OwnerOf(idToken);
        // A known identity returns to its account; a new one gets a fresh account, linked before
        // it is entered.
        return Enter(owner ? *owner : Link(NewAccount(), idToken));
    });
}

Reply<Account> LocalAccounts::LinkCurrent(std::string idToken)
{
    return AnswerLater<Account>(Faults().accounts, [this, idToken]() -> Answer<Account> {
        const std::optional<Account> current = Current();
        if (!current) {
            return Failure<Account>("nobody is signed in");
        }
        // Linking the identity that the current account already has passes this check and writes
        // the same value again.
        if (const std::optional<Account> owner = OwnerOf(idToken); owner && owner->id != current->id) {
            return {.outcome = Outcome::Conflict, .reason = "the identity belongs to another account"};
        }
        return {.value = Link(*current, idToken)};
    });
}

void LocalAccounts::SignOut()
{
    // The account's own row stays. A linked account is found again through its identity, but
    // SignInAnonymously makes a new one each time.
    _database.TryQuery("DELETE FROM signed_in");
}

Reply<> LocalAccounts::DeleteCurrent()
{
    return AnswerLater<std::monostate>(Faults().accounts, [this] {
        const std::optional<Account> current = Current();
        if (!current) {
            return Failure("nobody is signed in");
        }
        // One transaction, so that no cloud copy or sign-in is left pointing to an account that is
        // gone. The inner queries lock the database's mutex again, which works because it is
        // recursive.
        _database.Transact([&] {
            _database.Query("DELETE FROM cloud_copies WHERE account = ?", {current->id});
            _database.Query("DELETE FROM accounts WHERE id = ?", {current->id});
            _database.Query("DELETE FROM signed_in");
        });
        return Answer<>{};
    });
}

Reply<std::string> LocalSignIn::SignIn(const Options& options)
{
    // Without a request for the token the sign-in still succeeds, with an empty string.
    const std::string token = options.requestsIdToken ? Settings::Get().account.localIdentity : "";
    const Answer<std::string> withoutToken;
    return AnswerLater<std::string>(
        Faults().signIn, [token] { return Answer<std::string>{.value = token}; }, withoutToken);
}

} // namespace fizz
