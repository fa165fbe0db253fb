/*
 * Builds the interface that KenroSdk works with. BuildKenroSdk registers a builder for each popup
 * under its template name, then creates the SDK node with its timer and a hidden log. The builders
 * are handed over as functions and share a few helpers: BuildPopup makes the frame, Say fills a
 * label in several languages, and WideButton adds the main buttons.
 */
#include "Game/Service/Templates/KenroTemplates.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/Service/KenroSdk/KenroMultiLangText.h"
#include "Game/Service/KenroSdk/KenroPlayTimer.h"
#include "Game/Service/KenroSdk/KenroPrivacyPolicyPopUp.h"
#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/Service/KenroSdk/KenroSimplePopup.h"
#include "Game/Service/Templates/KenroWords.h"
#include "Game/UI/Kit/Kit.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

using KenroWords::Wording;

// Shows the first wording at once and hands the whole list to KenroMultiLangText. Wording i is
// paired with Languages[i], so both lists must keep the same order, and a wording may not have
// more entries than there are languages.
void Say(Label& label, const Wording& wording)
{
    label.SetText(wording.front());
    auto& texts = label.node().Add<KenroMultiLangText>().texts;
    for (size_t i = 0; i < wording.size(); ++i) {
        texts.push_back({KenroWords::Languages[i], wording[i]});
    }
}

CommonButton& WideButton(kit::Piece parent, std::string name, const Wording& wording, kit::Scheme scheme)
{
    CommonButton& button = kit::Button(parent, wording.front(),
                                       {.name = std::move(name), .size = kit::ButtonSize::Wide, .scheme = scheme});
    Say(*button.buttonText, wording);
    return button;
}

template <class Popup>
std::pair<Popup&, Node&> BuildPopup(Node& parent, std::string name, const Wording& title)
{
    // The frame starts with empty words because Say sets the title together with its translations.
    const auto frame = kit::Frame(parent, std::move(name), kit::Words{}, {.size = {640, 0}, .closable = false});
    Say(frame.title, title);
    auto& popup = frame.root.Add<Popup>();
    popup.popUpRectTransform = frame.panel;
    return {popup, frame.body};
}

void RegisterSimplePopup(const char* name, const char* icon, const Wording& title, const Wording& message)
{
    // Captured by value because the builder outlives this call. The two wordings are copied whole,
    // but name and icon are bare pointers and must point to text that lasts, such as literals.
    Engine::Get().assets().RegisterTemplate(name, [=](Node& parent) -> Node& {
        auto [popup, body] = BuildPopup<KenroSimplePopup>(parent, name, title);
        Node& card = kit::Panel(body, {.gap = 20, .sprite = kit::Surface::Warm});
        kit::Medallion(card, icon, 150);
        Say(kit::Paragraph(card), message);
        // This popup is given the inner button, whereas the privacy popup's start buttons are
        // given the CommonButton itself.
        popup.okButton = WideButton(body, "OK", KenroWords::Ok, kit::Scheme::LIGHT_GREEN).button;
        return popup.node();
    });
}

// A tick box and what it agrees to.
std::pair<Toggle&, Node&> ConsentRow(Node& body, std::string name, const Wording& wording)
{
    Node& row = kit::Card(body, {.name = std::move(name), .size = {0, 104}});
    Toggle& box = kit::TickBox(row, "Agree");
    Say(kit::Paragraph(row, {}, {.flex = 1, .font = kit::font::Small}), wording);
    // The row comes back along with the box so that the caller can add a link button to it, as
    // Terms and Privacy do.
    return {box, row};
}

Node& BuildPrivacyPolicyPopup(Node& parent)
{
    auto [popup, body] = BuildPopup<KenroPrivacyPolicyPopUp>(parent, KenroTemplate::PrivacyPolicy, KenroWords::Welcome);
    kit::Icon(body, "Staff_Manager", 150);

    const auto [terms, termsRow] = ConsentRow(body, "Terms", KenroWords::AgreeToTerms);
    popup.tosCheckBox = terms;
    popup.tosLinkButton = kit::IconButton(termsRow, "UI_Icon_Document", "Read");
    const auto [privacy, privacyRow] = ConsentRow(body, "Privacy", KenroWords::AgreeToPrivacy);
    popup.ppCheckBox = privacy;
    popup.ppLinkButton = kit::IconButton(privacyRow, "UI_Icon_Document", "Read");
    popup.notificationCheckBox = ConsentRow(body, "Notifications", KenroWords::AllowNotifications).first;

    popup.startButton = WideButton(body, "Start", KenroWords::Start, kit::Scheme::YELLOW);
    popup.agreeAllAndStartButton = WideButton(body, "AgreeAll", KenroWords::AgreeAll, kit::Scheme::LIGHT_GREEN);
    return popup.node();
}

Node& BuildDim(Node& parent)
{
    Node& dim = kit::Layer(parent, KenroTemplate::Dim);
    kit::Background(dim, "White_Square", kit::color::Dim);
    dim.Add<Button>();
    // Put first among the parent's children, so that siblings already there come after it.
    dim.SetAsFirstSibling();
    return dim;
}

void RegisterPopups()
{
    using namespace KenroWords;
    // One word stands for two things here: KenroTemplate::CheckInternet is the template's name,
    // the bare CheckInternet its message from KenroWords.
    RegisterSimplePopup(KenroTemplate::CheckInternet, "UI_Icon_Globe", NoConnection, CheckInternet);
    RegisterSimplePopup(KenroTemplate::RestartPlease, "UI_Icon_Refresh", NoConnection, RestartPlease);
    RegisterSimplePopup(KenroTemplate::AdNotReady, "UI_Icon_Ads", Notice, AdNotReady);
    RegisterSimplePopup(KenroTemplate::StartFailed, "UI_Icon_Alert", Notice, StartFailed);
    Engine::Get().assets().RegisterTemplate(KenroTemplate::PrivacyPolicy, BuildPrivacyPolicyPopup);
    Engine::Get().assets().RegisterTemplate(KenroTemplate::Dim, BuildDim);
}

} // namespace

Node& BuildKenroSdk(Node& parent, Node& popupLayer)
{
    // Done before the component is added, so that KenroSdk cannot ask for a template that is not
    // registered yet.
    RegisterPopups();

    Node& node = parent.AddChild("KenroSdk");
    auto& sdk = node.Add<KenroSdk>();
    sdk.showSdkLog = Settings::Get().sdk.showSdkLog;
    sdk.showQaLog = Settings::Get().sdk.showQaLog;
    sdk.playTimer = node.Add<KenroPlayTimer>();
    sdk.popupParent = popupLayer;

    Node& log = kit::Hidden(node.AddChild("LogCanvas"));
    // One above layer::Screen, so that the log has a higher layer than the screens.
    log.Add<Canvas>().layer = layer::Screen + 1;
    const kit::LabelOptions style{
        .name = "TextLog", .font = kit::font::Tiny, .outlined = true, .align = Anchor::BottomLeft};
    kit::Fill(kit::Paragraph(log, {}, style));
    return node;
}

} // namespace fizz
