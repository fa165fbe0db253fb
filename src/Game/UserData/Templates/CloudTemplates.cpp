/*
 * Builds the popups for saving to the cloud, loading from it and deleting the account out of kit
 * parts. The save and load popups share BuildCopyCard for what they have in common, and differ in
 * icon, texts and button. BuildCloudPopups hangs both under the manager's node and stores them in
 * the manager, while the delete popup goes back to the caller as a node.
 */
#include "Game/UserData/Templates/CloudTemplates.h"

#include "Game/Text/Menu.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/Cloud/CloudPopups.h"

namespace fizz {
namespace {

// Takes the PopupCloudCopy that both popups are, so one builder sets recentDateText for either.
// The label starts as "-", and the note goes below the card, into the body.
void BuildCopyCard(PopupCloudCopy& popup, Node& body, std::string_view icon, int note)
{
    Node& card = kit::Card(body, {.gap = 22, .sprite = kit::Surface::Warm});
    kit::Medallion(card, icon);
    Node& details = kit::Details(card);
    kit::Note(details, Text::LastCloudSave);
    popup.recentDateText = kit::Label(details, "-", {.name = "Date"});
    kit::Paragraph(body, note);
}

PopupDataSave& BuildSavePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupDataSave>(parent, "DataSave", Text::CloudSaveTitle);
    BuildCopyCard(popup, body, "UI_Icon_Upload", Text::CloudSaveNote);
    popup.saveButton = kit::Button(body, Text::MenuSave, {.name = "Save"});
    return popup;
}

PopupDataLoad& BuildLoadPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupDataLoad>(parent, "DataLoad", Text::CloudLoadTitle);
    BuildCopyCard(popup, body, "UI_Icon_Download", Text::CloudLoadNote);
    popup.loadButton = kit::Button(body, Text::MenuLoad, {.name = "Load", .scheme = kit::Scheme::YELLOW});
    return popup;
}

} // namespace

void BuildCloudPopups(PopupManager& popups)
{
    popups.popupDataSave = BuildSavePopup(popups.node());
    popups.popupDataLoad = BuildLoadPopup(popups.node());
}

Node& BuildDeleteAccountPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupDeleteAccount>(parent, "DeleteAccount", Text::DeleteAccountTitle);
    kit::Icon(body, "UI_Icon_Alert", 120);
    kit::Paragraph(body, Text::DeleteAccountNote);
    popup.inputField = kit::InputField(body, "Word", "DELETE");
    popup.deleteButton = kit::Button(body, Text::MailDelete, {.name = "Delete", .scheme = kit::Scheme::RED});
    return popup.node();
}

} // namespace fizz
