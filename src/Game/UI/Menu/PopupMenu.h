#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Label.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The settings menu: four switches, which are stored and take effect at once, and the ways to the account's screens.
class PopupMenu : public PopupBase {
public:
    Ref<Toggle> BGMCheckBox;
    Ref<Toggle> effectSoundCheckBox;
    Ref<Toggle> hapticCheckBox;
    Ref<Toggle> alarmCheckBox;
    Ref<CommonButton> accountButton;
    Ref<CommonButton> languageButton;
    Ref<CommonButton> saveUserDataButton;
    Ref<CommonButton> loadUserDataButton;
    Ref<CommonButton> couponButton;
    Ref<CommonButton> inquiryButton;
    Ref<Label> versionText;

    // The same menu under two titles.
    void ShowMenuPopup(bool isshow);
    void ShowInhousePopup(bool isshow);
    void ShowPopup() override;

    // Whether the cloud can be used; if not, a toast says why. `unlinkedText` is for an account that is not linked.
    static bool CheckCloudAccess(int unlinkedText);

private:
    void InitializePopup() override;
    void ShowTitled(int titleText, bool isshow);
};

// A button for each language, in that language.
class PopupChangeLanguage : public PopupBase {
public:
    struct LanguageButtonData {
        Language language;
        Ref<CommonButton> button;
    };

    std::vector<LanguageButtonData> languageButtons;

    void ShowChangeLanguagePopup();

private:
    void InitializePopup() override;
};

// Two screens that only show themselves.
class PopupInquiry : public PopupBase {
public:
    void ShowInquiryPopup() { ShowPopup(); }
};

class PopupGameOption : public PopupBase {
public:
    Ref<CommonButton> couponButton;
};

} // namespace fizz
