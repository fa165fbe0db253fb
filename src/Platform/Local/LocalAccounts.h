#pragma once

#include "Platform/Accounts.h"

namespace fizz {

class LocalDatabase;

class LocalAccounts final : public Accounts {
public:
    explicit LocalAccounts(LocalDatabase& database) : _database(database) {}

    std::optional<Account> Current() const override;
    Reply<Account> SignInAnonymously() override;
    Reply<Account> SignIn(std::string idToken) override;
    Reply<Account> LinkCurrent(std::string idToken) override;
    void SignOut() override;
    Reply<> DeleteCurrent() override;

private:
    std::optional<Account> OwnerOf(const std::string& identity) const;
    Account NewAccount();
    Account Link(Account account, const std::string& identity);
    Answer<Account> Enter(Account account);

    LocalDatabase& _database;
};

// Asks nothing: the player is the one identity that the settings name, and that name is the ID token.
class LocalSignIn final : public PlatformSignIn {
public:
    Reply<std::string> SignIn(const Options& options) override;
    void SignOut() override {}
};

} // namespace fizz
