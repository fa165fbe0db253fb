/*
 * Collects the player's consent in three boxes and opens the start button while both required ones
 * are ticked. Either way of starting ends in StartGame, which stores the notification choice,
 * raises OnStartGame and destroys the node.
 */
#include "Game/Service/KenroSdk/KenroPrivacyPolicyPopUp.h"

#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/PrivacyPolicy.h"
#include "Game/UI/Common/CommonButton.h"
#include "Platform/Device.h"

namespace fizz {

void KenroPrivacyPolicyPopUp::Show()
{
    // The boxes are cleared before the listener is attached, so the button's first state comes
    // from the call to RefreshStartButton below.
    for (const Ref<Toggle>& box : {tosCheckBox, ppCheckBox, notificationCheckBox}) {
        box->SetOn(false);
        box->onValueChanged.Connect(this, &KenroPrivacyPolicyPopUp::RefreshStartButton);
    }
    for (const Ref<Button>& link : {tosLinkButton, ppLinkButton}) {
        link->onClick.Connect(
            this, [] { Device::Instance()->OpenUrl(KenroSdk::PrivacyPolicy::GetTermsLink(DeviceLanguage())); });
    }
    startButton->AddListener(this, &KenroPrivacyPolicyPopUp::StartGame);
    agreeAllAndStartButton->AddListener(this, &KenroPrivacyPolicyPopUp::AgreeAllAndStartGame);
    RefreshStartButton();
    Open();
}

void KenroPrivacyPolicyPopUp::RefreshStartButton()
{
    const bool mayStart = tosCheckBox->IsOn() && ppCheckBox->IsOn();
    startButton->SetInteractable(mayStart);
    if (mayStart) {
        startButton->SetEnableColor();
    } else {
        startButton->SetDisableColor();
    }
}

void KenroPrivacyPolicyPopUp::StartGame()
{
    // The choice is stored before the signal goes out, so that listeners already find it. The node
    // goes last because the signal belongs to this component.
    KenroSdk::Context::Get().NotificationAgreed = notificationCheckBox->IsOn();
    OnStartGame();
    node().Destroy();
}

void KenroPrivacyPolicyPopUp::AgreeAllAndStartGame()
{
    for (const Ref<Toggle>& box : {tosCheckBox, ppCheckBox, notificationCheckBox}) {
        box->SetOn(true);
    }
    StartGame();
}

} // namespace fizz
