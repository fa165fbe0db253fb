/*
 * Drives the account buttons through GPGSManager. Both handlers pass it the callback that
 * BeginFlow returns, which removes the loading popup, redraws the buttons and shows a toast if the
 * flow worked. The link state is asked for afresh each time, so no copy of it has to be kept in
 * step here.
 */
#include "Game/Service/PopupAccount.h"

#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Text/Services.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

bool IsLinked()
{
    return GPGSManager::Instance().IsLinkedWithProvider(GPGSManager::LoginType::Google);
}

bool IsSignedIn()
{
    return GPGSManager::Instance().IsGPGS_Login();
}

} // namespace

void PopupAccount::InitializePopup()
{
    PopupBase::InitializePopup();
    SetButtonState();
    googleLoginButton->AddListener(this, &PopupAccount::OnClickGoogle);
    accountDeleteButton->AddListener(this, &PopupAccount::OnClickAccount);
}

void PopupAccount::SetButtonState()
{
    const bool isLinked = IsLinked();
    googleLoginButton->buttonText->SetText(GameUtil::GetDes(isLinked ? Text::AccountLinked : Text::AccountLink));
    // A linked account changes the text and colour without a call to SetInteractable;
    // OnClickGoogle answers a press in that state with a toast.
    googleLoginButton->ChangeColor(isLinked ? CommonButtonColor::DISABLE : CommonButtonColor::WHITE);
    appleLoginButton->node().SetActive(false);
    accountDeleteButton->SetInteractable(isLinked);
    accountDeleteButton->ChangeColor(isLinked ? CommonButtonColor::YELLOW : CommonButtonColor::DISABLE);
}

void PopupAccount::OnClickGoogle()
{
    if (IsLinked()) {
        UIManager::Instance()->ShowToastMessage(Text::AccountLinked);
    } else {
        GPGSManager::Instance().LinkGuestToGoogleAccount(BeginFlow(IsLinked, Text::AccountLinkDone));
    }
}

void PopupAccount::OnClickAccount()
{
    // The logout comes before the new login. The loading popup goes up between the two, when
    // BeginFlow is evaluated as the argument.
    GPGSManager::Instance().LogOut();
    GPGSManager::Instance().Login(BeginFlow(IsSignedIn, Text::AccountSignedOut));
}

// Blocks the screen, and returns what ends the flow. That must run even when this popup has gone meanwhile.
Callback<> PopupAccount::BeginFlow(bool (*hasWorked)(), int toastText)
{
    GameScene::Instance()->ShowSmallLoadingPopup();
    return [popup = Ref<PopupAccount>(this), hasWorked, toastText] {
        GameScene::Instance()->KillSmallLoadingPopup();
        if (popup) {
            popup->SetButtonState();
        }
        // Asked when the flow ends, not when it begins, so it sees the new state. After a failure
        // the screen is unblocked without a toast from here.
        if (hasWorked()) {
            UIManager::Instance()->ShowToastMessage(toastText);
        }
    };
}

} // namespace fizz
