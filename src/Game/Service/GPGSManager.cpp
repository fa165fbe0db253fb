/*
 * Keeps track of the player's account in _user, which is set by a successful sign-in or link and
 * cleared by LogOut. Start-up and Login take the current account or make a guest; linking and the
 * Google sign-in first need an identity token from the platform. Those two can pass the player on
 * to each other, and a flag ends the exchange after a conflict. Failures leave _user as it was, so
 * callers look at the state after their callback.
 */
#include "Game/Service/GPGSManager.h"

#include "Engine/Base/Log.h"
#include "Game/Core/Debug.h"
#include "Game/Core/GameScene.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Text/Services.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"
#include "Platform/Settings.h"

namespace fizz {

GPGSManager& GPGSManager::Instance()
{
    return Engine::Get().Shared<GPGSManager>();
}

void GPGSManager::InitGPGS(Callback<> loginCB)
{
    InitializeGoogleSignIn();
    // The callback runs before the flag is set, so inside it IsInitialized still gives false on
    // the first start.
    SetFirebaseForGuest({this, [this, loginCB] {
                             loginCB();
                             _isInitialized = true;
                         }});
}

void GPGSManager::InitializeGoogleSignIn()
{
    _googleSignInConfig = {.webClientId = Settings::Get().account.webClientId};
}

void GPGSManager::Login(Callback<> loginCB)
{
    _loginCB = std::move(loginCB);
    SetFirebaseForGuest(_loginCB);
}

void GPGSManager::SetFirebaseForGuest(Callback<> loginCB)
{
    // With a current account the callback runs before this function returns; otherwise it runs
    // later, from the answer to the sign-in. Callers must cope with both.
    if (const std::optional<Account> current = Accounts::Instance()->Current()) {
        _user = current;
        return loginCB();
    }
    Accounts::Instance()->SignInAnonymously().Then(this, [this, loginCB](const Answer<Account>& signIn) {
        if (signIn.IsSuccess()) {
            _user = signIn.value;
        } else {
            log::Warning("The guest sign-in failed: {}", signIn.reason);
        }
        loginCB();
    });
}

void GPGSManager::SetFirebaseForGameCenter()
{
    if (Debug::isDebugBuild) {
        _loginCB();
    }
}

void GPGSManager::LogOut()
{
    PlatformSignIn::Instance()->SignOut();
    _user.reset();
    Accounts::Instance()->SignOut();
}

std::string GPGSManager::UserId() const
{
    // An account with an empty id also gets the fallback, although IsGPGS_Login is true for it.
    return _user && !_user->id.empty() ? _user->id : Settings::Get().account.fallbackUserId;
}

bool GPGSManager::IsLinkedWithProvider(LoginType type) const
{
    // Only the Google link is tracked, so the other types give false even for a signed-in player.
    return type == LoginType::Google && _user && _user->isLinked;
}

void GPGSManager::LinkGuestToGoogleAccount(Callback<> callback)
{
    if (!_user) {
        return callback();
    }
    if (_user->isLinked) {
        UIManager::Instance()->ShowToastMessage(Text::AccountAlreadyLinked);
        return callback();
    }
    const auto onLinked = [this, callback](const Answer<Account>& link) {
        // The identity already belongs to another account, so the player is signed in to that one.
        // Passing true keeps a failure there from leading back here.
        if (link.outcome == Outcome::Conflict) {
            return SignInWithGoogle(callback, true);
        }
        if (link.IsSuccess()) {
            _user = link.value;
        }
        callback();
    };
    RequestIdToken(
        [=, this](const std::string& token) { Accounts::Instance()->LinkCurrent(token).Then(this, onLinked); },
        callback);
}

void GPGSManager::TryGoogleLogin(Callback<> callback)
{
    SignInWithGoogle(std::move(callback), false);
}

// After a conflict, linking again would only end in the same conflict.
void GPGSManager::SignInWithGoogle(Callback<> callback, bool isAfterConflict)
{
    if (!FirebaseManager::IsFirebaseInit()) {
        return callback();
    }
    const auto onSignedIn = [this, callback, isAfterConflict](const Answer<Account>& signIn) {
        // Only the outcome Failed leads on to linking. Suppose sign-in fails, linking then meets a
        // conflict, and sign-in runs again with the flag true: a second failure now goes to the
        // callback, and the round ends.
        if (signIn.outcome == Outcome::Failed && !isAfterConflict) {
            return LinkGuestToGoogleAccount(callback);
        }
        if (signIn.IsSuccess()) {
            _user = signIn.value;
        }
        callback();
    };
    RequestIdToken([=, this](const std::string& token) { Accounts::Instance()->SignIn(token).Then(this, onSignedIn); },
                   callback);
}

// Calls exactly one of the two functions for each answer, and giveUp at once if InitGPGS has not
// yet set the configuration. An empty token counts as none. The token is not kept, so a flow that
// passes from linking to sign-in asks for another.
void GPGSManager::RequestIdToken(std::function<void(const std::string&)> useToken, Callback<> giveUp)
{
    if (!_googleSignInConfig) {
        return giveUp();
    }
    PlatformSignIn::Instance()->SignIn(*_googleSignInConfig).Then(this, [=](const Answer<std::string>& token) {
        if (token.IsSuccess() && !token.value.empty()) {
            useToken(token.value);
        } else {
            giveUp();
        }
    });
}

void GPGSManager::DeleteID()
{
    if (!_user) {
        return;
    }
    GameScene::Instance()->ShowSmallLoadingPopup();
    Accounts::Instance()->DeleteCurrent().Then(this, [this](const Answer<>& deletion) {
        if (deletion.IsSuccess()) {
            // Signing out and wiping the save wait for the deletion to succeed; after a failure
            // the player keeps both account and save. The loading popup closes either way.
            LogOut();
            UserData::RemoveUserData();
        }
        GameScene::Instance()->KillSmallLoadingPopup();
    });
}

} // namespace fizz
