#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Service/KenroSdk/KenroPopup.h"

namespace fizz {

class Button;
class CommonButton;
class Toggle;

// Asks for consent to the terms of service and the privacy policy, which are needed, and to notifications.
class KenroPrivacyPolicyPopUp : public KenroPopup {
public:
    Signal<> OnStartGame;

    Ref<Toggle> tosCheckBox;
    Ref<Toggle> ppCheckBox;
    Ref<Toggle> notificationCheckBox;
    Ref<CommonButton> startButton;
    Ref<CommonButton> agreeAllAndStartButton;
    Ref<Button> tosLinkButton;
    Ref<Button> ppLinkButton;

    void Show();

private:
    void RefreshStartButton();
    void StartGame();
    void AgreeAllAndStartGame();
};

} // namespace fizz
