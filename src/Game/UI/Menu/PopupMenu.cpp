/*
 * Runs the settings menu and the language popup. The switches write to the user's setting record
 * and then apply it, while the other buttons open further popups through PopupManager. Saving and
 * loading pass a check of the cloud account first. Both popups read the record again whenever they
 * are shown, so it remains the one source of their state.
 */
#include "Game/UI/Menu/PopupMenu.h"

#include "Engine/Net/Http.h"
#include "Game/Core/GameUtil.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/SecretManager.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Common/LocalizedText.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Platform/Device.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

// Looked up at each use, so the listeners hold no reference to the record.
UserSettingData& Record()
{
    return UserData::Instance().userSettingData;
}

void OpenSupportMail()
{
    constexpr const char* rule = "////////////////";
    const DeviceInfo& device = Device::Instance()->Info();
    // The user id and device details go below the space for the question, so that support receives
    // them with the mail.
    const std::string body =
        fmt::format("문의 내용\n\n\n{}\nUID : {}\nVersion : {}\nOS : {}\nModel : {}\n{}", rule,
                    GPGSManager::Instance().UserId(), device.appVersion, device.operatingSystem, device.model, rule);
    // Subject and body are escaped because line breaks, spaces or an ampersand would break the
    // mailto query.
    Device::Instance()->OpenMail(fmt::format("mailto:{}?subject={}&body={}", Settings::Get().account.supportAddress,
                                             HttpClient::Escape("Fizz_Support"), HttpClient::Escape(body)));
}

} // namespace

void PopupMenu::InitializePopup()
{
    PopupBase::InitializePopup();
    // Each switch stores only itself, so that a press writes the record once.
    BGMCheckBox->onValueChanged.Connect(this, [](bool isOn) { Record().SetSoundOn(Record().IsSFXOn(), isOn); });
    // SetSoundOn takes effects and music together, in that order, so each switch passes the
    // other's stored value along.
    effectSoundCheckBox->onValueChanged.Connect(this, [](bool isOn) { Record().SetSoundOn(isOn, Record().IsBGMOn()); });
    hapticCheckBox->onValueChanged.Connect(this, [](bool isOn) { Record().SetHaptic(isOn); });
    alarmCheckBox->onValueChanged.Connect(this, [](bool isOn) { Record().SetAlarm(isOn); });
    // Connected after the listeners that store, since ApplySwitches is not given the new value and
    // works from the record.
    for (const Ref<Toggle>& toggle : {BGMCheckBox, effectSoundCheckBox, hapticCheckBox, alarmCheckBox}) {
        toggle->onValueChanged.Connect(this, [](bool) { Record().ApplySwitches(); });
    }
    versionText->SetText("Fizz " + Device::Instance()->Info().appVersion);

    PopupManager* popups = PopupManager::Instance().Get();
    accountButton->AddListener(popups, &PopupManager::ShowAccountPopup);
    languageButton->AddListener(popups, &PopupManager::ShowChangeLanguagePopup);
    couponButton->AddListener(popups, &PopupManager::ShowCouponPopup);
    inquiryButton->AddListener(this, OpenSupportMail);
    // The popup opens only if the check passes. Otherwise the check itself has told the player why
    // not.
    saveUserDataButton->AddListener(popups, [popups] {
        if (CheckCloudAccess(Text::LinkToSave)) {
            popups->ShowDataSavePopup();
        }
    });
    loadUserDataButton->AddListener(popups, [popups] {
        if (CheckCloudAccess(Text::LinkToLoad)) {
            popups->ShowDataLoadPopup();
        }
    });
}

void PopupMenu::ShowMenuPopup(bool isshow)
{
    ShowTitled(Text::MenuTitle, isshow);
}

void PopupMenu::ShowInhousePopup(bool isshow)
{
    ShowTitled(Text::InhouseTitle, isshow);
}

// The title follows the language, which can be changed while the menu is open.
void PopupMenu::ShowTitled(int titleText, bool isshow)
{
    LocalizedText& title = *popupTitle->node().Get<LocalizedText>();
    // The index is stored as well as shown, so that the text can be looked up again in another
    // language.
    title.index = titleText;
    title.SetText();
    if (isshow) {
        ShowPopup();
    }
}

void PopupMenu::ShowPopup()
{
    PopupBase::ShowPopup();
    // Set without notifying, because filling in the switches would otherwise run the listeners and
    // write the record for each one.
    BGMCheckBox->SetOnWithoutNotify(Record().IsBGMOn());
    effectSoundCheckBox->SetOnWithoutNotify(Record().IsSFXOn());
    hapticCheckBox->SetOnWithoutNotify(Record().IsHaptic());
    alarmCheckBox->SetOnWithoutNotify(Record().IsAlarm());
    // No listener has run, so the stored switches are applied here by hand.
    Record().ApplySwitches();
    Record().SetAlarm(Record().IsAlarm());
}

// Needs a secret other than the default and a link to Google or Apple. If both are missing, the
// player is told that the cloud is unreachable, since linking would not help yet.
bool PopupMenu::CheckCloudAccess(int unlinkedText)
{
    using enum GPGSManager::LoginType;
    const GPGSManager& account = GPGSManager::Instance();
    const bool isReachable = !SecretManager::Instance()->IsDefaultSecret();
    const bool isLinked = account.IsLinkedWithProvider(Google) || account.IsLinkedWithProvider(Apple);
    if (!isReachable || !isLinked) {
        UIManager::Instance()->ShowToastMessage(isReachable ? unlinkedText : Text::CloudUnreachable);
    }
    return isReachable && isLinked;
}

void PopupChangeLanguage::InitializePopup()
{
    PopupBase::InitializePopup();
    for (const auto& [language, button] : languageButtons) {
        // The language is captured by value, as the loop's reference does not outlive the loop.
        button->AddListener(this, [this, language] {
            Record().SetLanguage(language);
            OnClickClose();
        });
    }
}

void PopupChangeLanguage::ShowChangeLanguagePopup()
{
    ShowPopup();
    // Colours are set at each showing. A pick closes the popup, so the new choice turns yellow the
    // next time it opens.
    for (const auto& [language, button] : languageButtons) {
        button->SetCommonColor(language == Record().UserLanguage() ? CommonButtonColor::YELLOW
                                                                   : CommonButtonColor::WHITE);
    }
}

} // namespace fizz
