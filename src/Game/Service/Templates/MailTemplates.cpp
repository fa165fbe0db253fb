/*
 * Builds the node trees of the mail screens in code and hands their widgets to the components that
 * drive them. The row, the mailbox and the coupon entry are registered under keys, while
 * BuildMailPopups also makes a mailbox at once and gives it to the popup manager. The mailbox
 * refers to its rows by key, so the registration and the list must use the same one.
 */
#include "Game/Service/Templates/MailTemplates.h"

#include "Game/Service/Mail/PopupCoupon.h"
#include "Game/Service/Mail/PopupMail.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

Node& BuildMailRow(Node& parent)
{
    Node& card = kit::Card(parent, {.name = "Letter"});
    // The component sits on the card itself, so the row's root node is also where its
    // MailBoxElement is found.
    auto& row = card.Add<MailBoxElement>();
    kit::Icon(card, "Hud_Mail", 80);
    Node& details = kit::Details(card);
    row.titleText = kit::Paragraph(details); // A title from outside can be long.
    row.expireInfoText = kit::Label(details, {}, {.font = kit::font::Small, .color = kit::color::Muted});
    row.claimButton = kit::PriceButton(card, "UI_Icon_Dia", {.name = "Claim"});
    return card;
}

Node& BuildCouponPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCoupon>(parent, "CouponEntry", Text::MenuCoupon);
    kit::Medallion(body, "UI_Icon_RareTicket", 150);
    kit::Paragraph(body, Text::CouponNote);
    popup.inputField = kit::InputField(body, "Code", Text::CouponPlaceholder);
    return popup.node();
}

Node& BuildMailPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMail>(parent, "MailBox", Text::MailTitle);
    Node& well = kit::Column(body, {.size = {0, 520}, .padding = 12, .sprite = kit::Surface::Sunken});
    // Pairs the key of the row with the node that receives the rows. RegisterMailTemplates binds
    // this key to BuildMailRow; a new key has to be changed in both places.
    popup.mailBoxElements = {KEY_UI_Mail_Element, kit::List(well, {.flex = 1}).content};
    popup.emptyHint = kit::Fill(kit::Note(well, Text::MailEmpty), 40).node();

    Node& buttons = kit::Row(body, {.gap = 28});
    popup.deleteButton = kit::Button(buttons, Text::MailDelete, {.name = "Delete", .scheme = kit::Scheme::RED});
    popup.allClaimButton = kit::Button(buttons, Text::MailClaimAll, {.name = "ClaimAll"});
    // The dot is built on the button, so the button must be assigned first.
    popup.redDot = kit::RedDot(*popup.allClaimButton);
    return popup.node();
}

} // namespace

void RegisterMailTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_Mail_Element, BuildMailRow);
    prefabs.RegisterPopup(KEY_UI_Popup_Mail, BuildMailPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_Coupon, BuildCouponPopup);
}

void BuildMailPopups(PopupManager& popups)
{
    // The builder returns only a node, so the component is fetched from it again.
    popups.popupMailBox = BuildMailPopup(popups.node()).Get<PopupMail>();
}

Node& BuildServerProbe(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMailBox>(parent, "ServerProbe", Text::MailTitle);
    // A name over its value, which may be a long address or a whole answer.
    const auto field = [&body](const char* name) -> Label& {
        // The card is added to the popup's body, so the order of the calls below is the order on
        // the screen.
        Node& card = kit::Column(
            body, {.gap = 4, .padding = Padding{20, 12}, .align = Anchor::Left, .sprite = kit::Surface::Plain});
        kit::Label(card, name, {.font = kit::font::Small, .color = kit::color::Muted});
        return kit::Paragraph(card, "-", {.font = kit::font::Small});
    };
    popup.urlText = field("URL");
    popup.jsonPayloadText = field("JSON");
    popup.tokenText = field("Token");
    return popup.node();
}

} // namespace fizz
