/*
 * Registers openers for the menu and what is reached around it: language, saving and loading,
 * coupons, mail, inquiries, options and account deletion. Plain PopupManager methods are stored as
 * member pointers, with the manager as the object they are called on. The rest are instantiated
 * from their templates by OpenUnopened and destroyed on closing.
 */
#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"
#include "Game/Service/Mail/PopupMail.h"
#include "Game/Service/Templates/MailTemplates.h"
#include "Game/UI/Menu/PopupMenu.h"
#include "Game/UI/Menu/PopupOption.h"
#include "Game/UI/Templates/MenuTemplates.h"
#include "Game/UserData/Cloud/CloudPopups.h"
#include "Game/UserData/Templates/CloudTemplates.h"

namespace fizz::drive {

void AddMenuPopups(Commands& commands)
{
    commands.popups["PopupMenu"] = &PopupManager::ShowMenuPopup;
    commands.popups["PopupChangeLanguage"] = &PopupManager::ShowChangeLanguagePopup;
    commands.popups["PopupDataSave"] = &PopupManager::ShowDataSavePopup;
    commands.popups["PopupDataLoad"] = &PopupManager::ShowDataLoadPopup;
    commands.popups["PopupCoupon"] = &PopupManager::ShowCouponPopup;
    commands.popups["PopupMail"] = &PopupManager::ShowMailBoxPopup;
    commands.popups["PopupInquiry"] = &PopupManager::ShowInquiryPopup;
    // PopupOption is the developer panel, while PopupGameOption below has a builder of its own.
    commands.popups["PopupOption"] = [](PopupManager& popups) {
        OpenUnopened<PopupOption>(popups, BuildDeveloperPanel);
    };
    commands.popups["PopupGameOption"] = [](PopupManager& popups) {
        OpenUnopened<PopupGameOption>(popups, BuildGameOptionPopup);
    };
    // This one is built as a server probe. The mailbox that the manager opens is registered as
    // PopupMail.
    commands.popups["PopupMailBox"] = [](PopupManager& popups) {
        OpenUnopened<PopupMailBox>(popups, BuildServerProbe);
    };
    commands.popups["PopupDeleteAccount"] = [](PopupManager& popups) {
        OpenUnopened<PopupDeleteAccount>(popups, BuildDeleteAccountPopup);
    };
}

} // namespace fizz::drive
