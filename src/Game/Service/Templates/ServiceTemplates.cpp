/*
 * Builds the account popup and the nodes that carry the service components.
 * RegisterServiceTemplates only ties the popup's builder to its key, while BuildServices creates
 * its nodes at once, under one "Services" node that it returns. The advertisements and the SDK get
 * a second node besides, a layer taken from the UI.
 */
#include "Game/Service/Templates/ServiceTemplates.h"

#include "Game/Core/HapticManager.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/PopupAccount.h"
#include "Game/Service/SecretManager.h"
#include "Game/Service/Templates/KenroTemplates.h"
#include "Game/Shop/Templates/AdTemplates.h"
#include "Game/Text/Services.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Kit/Popups.h"

namespace fizz {
namespace {

Node& BuildAccountPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupAccount>(parent, "Account", Text::AccountTitle, {.size = {620, 0}});
    Node& card = kit::Panel(body, {.gap = 20, .sprite = kit::Surface::Warm});
    kit::Medallion(card, "UI_Icon_Account", 150);
    kit::Paragraph(card, Text::AccountExplanation);

    constexpr Vec2 Wide = kit::ButtonSize::Wide;
    // This button is built with an empty text, unlike the two below, so its wording has to come
    // from elsewhere.
    popup.googleLoginButton = kit::Button(body, {}, {.name = "Google", .size = Wide, .icon = "UI_Icon_Globe"});
    popup.appleLoginButton = kit::Button(body, Text::AccountLinkApple, {.name = "Apple", .size = Wide});
    // The label and the node's name say sign out, whatever the field's name suggests.
    popup.accountDeleteButton = kit::Button(body, Text::AccountSignOut, {.name = "SignOut", .size = Wide});
    return popup.node();
}

} // namespace

void RegisterServiceTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPopup(KEY_UI_Popup_Account, BuildAccountPopup);
}

Node& BuildServices(Node& root, const UIManager& ui)
{
    Node& services = root.AddChild("Services");
    services.AddChild("SecretManager").Add<SecretManager>();
    services.AddChild("LocalManager").Add<LocalManager>();
    services.AddChild("HapticManager").Add<HapticManager>();
    // Both layers are dereferenced here and in the next call, so the UI must have them set before
    // BuildServices runs.
    BuildAdService(services, *ui.adTransform);
    BuildKenroSdk(services, *ui.systemPopupTransform);
    return services;
}

} // namespace fizz
