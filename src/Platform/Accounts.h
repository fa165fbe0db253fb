#pragma once

#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

struct Account {
    std::string id;
    bool isLinked = false; // To the player's identity with the platform's vendor.
};

// The cloud's accounts. Whoever is signed in stays so between runs.
class Accounts : public Service<Accounts> {
public:
    virtual std::optional<Account> Current() const = 0;

    virtual Reply<Account> SignInAnonymously() = 0;

    // Both take an ID token of the platform's sign-in. Linking ends in a conflict when that identity has an account.
    virtual Reply<Account> SignIn(std::string idToken) = 0;
    virtual Reply<Account> LinkCurrent(std::string idToken) = 0;

    virtual void SignOut() = 0;
    virtual Reply<> DeleteCurrent() = 0;
};

// The platform vendor's sign-in, which tells who the player is.
class PlatformSignIn : public Service<PlatformSignIn> {
public:
    struct Options {
        std::string webClientId;
        bool usesGameSignIn = false;
        bool requestsIdToken = true;
    };

    // Gives the ID token, which is empty when there is none.
    virtual Reply<std::string> SignIn(const Options& options) = 0;
    virtual void SignOut() = 0;
};

} // namespace fizz
