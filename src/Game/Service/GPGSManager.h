#pragma once

#include "Platform/Accounts.h"

namespace fizz {

// The player's account: an anonymous one at first, which can be linked to the player's Google identity. Every flow
// ends with its callback, however it went; ask afterwards what has come of it.
class GPGSManager : public Object {
public:
    enum class LoginType { Google, Apple, Guest };

    static GPGSManager& Instance();

    // The sign-in at start-up, which ends with IsInitialized, with a user or without.
    void InitGPGS(Callback<> loginCB = {});
    bool IsInitialized() const { return _isInitialized; }

    // Takes the service's current user at once, or else signs in as a new guest.
    void Login(Callback<> loginCB = {});
    void LogOut();

    // Without a user, the fallback id from the settings.
    std::string UserId() const;
    bool IsGPGS_Login() const { return _user.has_value(); }
    bool IsFirebaseLogin() const { return IsGPGS_Login(); }
    bool IsLinkedWithProvider(LoginType type) const;

    // Each falls back on the other: when the identity already has an account, linking switches to that account.
    void LinkGuestToGoogleAccount(Callback<> callback);
    void TryGoogleLogin(Callback<> callback);

    // Deletes the account, wipes the save and quits.
    void DeleteID();

    // Ways in for development builds, which use the callback of the last Login.
    void SetFirebaseForEditor() { SetFirebaseForGuest(_loginCB); }
    void SetFirebaseForGameCenter();

private:
    void InitializeGoogleSignIn();
    void SetFirebaseForGuest(Callback<> loginCB);
    void SignInWithGoogle(Callback<> callback, bool isAfterConflict);
    void RequestIdToken(std::function<void(const std::string&)> useToken, Callback<> giveUp);

    std::optional<PlatformSignIn::Options> _googleSignInConfig;
    std::optional<Account> _user;
    Callback<> _loginCB;
    bool _isInitialized = false;
};

} // namespace fizz
