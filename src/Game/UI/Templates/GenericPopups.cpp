/*
 * Builds the general popups from kit parts: a frame, a picture card, a main text and the buttons.
 * The builders share the Message frame and the two small helpers, and store in the popup the parts
 * that its own code works with. BuildGenericPopups makes the two that the manager holds, while the
 * normal one is also registered under a key.
 */
#include "Game/UI/Templates/GenericPopups.h"

#include "Game/Core/PrefabManager.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Popup/PopupNormal.h"
#include "Game/UI/Popup/PopupReview.h"
#include "Game/UI/Popup/PopupWifiCheck.h"

namespace fizz {
namespace {

constexpr kit::FrameOptions Message{.size = {620, 0}, .gap = 22};

// A picture on a warm card, which is its parent.
Image& Illustration(Node& body, std::string_view sprite)
{
    Node& card = kit::Panel(body, {.name = "Picture", .align = Anchor::Centre, .sprite = kit::Surface::Warm});
    kit::Glow(card, 260);
    return kit::Icon(card, sprite, Vec2{330, 220});
}

// Without words the text starts empty, for a popup that fills it when it is shown.
Label& MainText(Node& body, const kit::Words& words = {})
{
    return kit::Paragraph(body, words, {.name = "Main", .font = kit::font::Button});
}

// Starts in the shape of a notice: the heading, the main text and the left button are on, while
// the picture, the second text and the right button are hidden.
Node& BuildNormalPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupNormal>(parent, "Normal", Text::NoticeTitle, Message);
    popup.popupImage = Illustration(body, "Popup_Notice");
    // Hides the card and not just the picture, or the warm surface and its glow would stay behind.
    popup.imageObject = kit::Hidden(*popup.popupImage->node().Parent());
    popup.mainText = MainText(body);
    popup.subText = kit::Hidden(kit::Note(body));
    Node& buttons = kit::Row(body, {.name = "Buttons", .gap = 16});
    popup.leftButton = kit::Button(buttons, {}, {.name = "Left"});
    popup.rightButton = kit::Hidden(kit::Button(buttons, {}, {.name = "Right", .scheme = kit::Scheme::ORANGE}));
    return popup.node();
}

PopupClose& BuildClosePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupClose>(parent, "Quit", Text::QuitTitle, Message);
    Illustration(body, "Popup_Goodbye");
    MainText(body, Text::QuitQuestion);
    // The note and the button are stored in the popup; the picture and the question stay as they
    // are built here.
    popup.note = kit::Note(body);
    popup.exitButton = kit::Button(body, Text::QuitButton, {.name = "Exit", .scheme = kit::Scheme::RED});
    return popup;
}

} // namespace

Node& BuildReviewPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupReview>(parent, "Review", Text::ReviewTitle, Message);
    Illustration(body, "Popup_Review");
    MainText(body, Text::ReviewRequest);
    // PopupReview::InitializePopup adds its listener to this button, so it has to be set before
    // that runs.
    popup.button = kit::Button(body, Text::ReviewButton, {.name = "Confirm"});
    return popup.node();
}

Node& BuildWifiCheckPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupWifiCheck>(parent, "WifiCheck", Text::NoNetworkTitle, Message);
    Illustration(body, "Popup_Offline");
    MainText(body, Text::NoNetworkAdvice);
    Node& buttons = kit::Row(body, {.name = "Buttons", .gap = 16});
    // Both buttons must be set before PopupWifiCheck::InitializePopup, which adds a listener to
    // each.
    popup.retryButton = kit::Button(buttons, Text::NoNetworkRetry, {.name = "Retry"});
    popup.noadsButton = kit::Button(buttons, Text::NoNetworkNoAds, {.name = "NoAds", .scheme = kit::Scheme::ORANGE});
    return popup.node();
}

void BuildGenericPopups(PopupManager& popups)
{
    popups.popupClose = BuildClosePopup(popups.node());
    // The error popup is a second normal popup under its own name. The builder returns the node,
    // so the component is fetched from it.
    popups.popupError = kit::Named(BuildNormalPopup(popups.node()), "Error").Get<PopupNormal>();
}

void RegisterGenericTemplates(PrefabManager& prefabs)
{
    // Hands over the builder itself and not a finished popup.
    prefabs.RegisterPopup(KEY_UI_Popup_Normal, BuildNormalPopup);
}

} // namespace fizz
