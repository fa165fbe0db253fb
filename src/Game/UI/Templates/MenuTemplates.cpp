/*
 * Lays out the settings menu and its popups from kit pieces and hands each control to a field of
 * its popup class; no handler is attached here. The menu itself is built at once by
 * BuildMenuPopups and kept in the PopupManager, while the language and inquiry popups are
 * registered as build functions under their keys. Two more builders make a developer panel and a
 * small option popup, and return the root node to their caller.
 */
#include "Game/UI/Templates/MenuTemplates.h"

#include "Game/Core/GameConfig.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Menu/PopupMenu.h"
#include "Game/UI/Menu/PopupOption.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

// The label takes the width left over, which pushes the switch to the far end of the row. The name
// goes to the switch and not to the row.
Toggle& BuildSwitchRow(Node& panel, std::string_view icon, int text, std::string name)
{
    Node& row = kit::Row(panel, {.gap = 18});
    kit::Icon(row, icon, 56);
    kit::Label(row, text, {.flex = 1});
    return kit::Switch(row, std::move(name));
}

PopupMenu& BuildMenu(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMenu>(parent, "Menu", Text::MenuTitle);
    Node& switches = kit::Panel(body, {.gap = 16, .padding = Padding{26, 20}});
    popup.BGMCheckBox = BuildSwitchRow(switches, "UI_Icon_Music", Text::MenuMusic, "Music");
    popup.effectSoundCheckBox = BuildSwitchRow(switches, "UI_Icon_Sound", Text::MenuSounds, "Sounds");
    popup.hapticCheckBox = BuildSwitchRow(switches, "UI_Icon_Vibration", Text::MenuVibration, "Vibration");
    popup.alarmCheckBox = BuildSwitchRow(switches, "UI_Icon_Bell", Text::MenuNotifications, "Notifications");

    Node& grid = kit::Grid(body, {.cell = {0, 92}, .columns = 2});
    // Buttons enter the grid in the order of the calls below. With two columns that puts Account
    // beside Language, save beside load, and Coupon beside Support, so moving a line moves a
    // button.
    const auto button = [&](int text, const char* name, std::string_view icon, kit::Scheme scheme) -> CommonButton& {
        return kit::Button(grid, text, {.name = name, .scheme = scheme, .icon = icon});
    };
    popup.accountButton = button(Text::MenuAccount, "Account", "UI_Icon_Account", kit::Scheme::WHITE);
    popup.languageButton = button(Text::MenuLanguage, "Language", "UI_Icon_Globe", kit::Scheme::WHITE);
    popup.saveUserDataButton = button(Text::MenuSave, "CloudSave", "UI_Icon_Upload", kit::Scheme::LIGHT_GREEN);
    popup.loadUserDataButton = button(Text::MenuLoad, "CloudLoad", "UI_Icon_Download", kit::Scheme::YELLOW);
    popup.couponButton = button(Text::MenuCoupon, "Coupon", "UI_Icon_RareTicket", kit::Scheme::WHITE);
    popup.inquiryButton = button(Text::MenuSupport, "Support", "UI_Icon_Chat", kit::Scheme::WHITE);
    popup.versionText = kit::Note(body);
    return popup;
}

// Each name is set in its own language's letter forms.
Node& BuildLanguagePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupChangeLanguage>(parent, "Languages", Text::MenuLanguage);
    Node& grid = kit::Grid(body, {.cell = {0, 88}, .columns = 2});
    // Walks the enumeration, so a new language gets its button without a change here, but
    // GameConfig must know its display name and tag.
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::None) {
            continue;
        }
        CommonButton& button = kit::Button(grid, GameConfig::GetLanguageDisplayName(language),
                                           {.name = std::string(ToString(language)), .scheme = kit::Scheme::WHITE});
        // Changes a copy of the button's style and sets it back, so that only the language differs
        // and the size and colours from the kit remain.
        LabelStyle style = button.buttonText->style();
        style.language = GameConfig::GetLanguageTag(language);
        button.buttonText->SetStyle(style);
        // Keeps the language with its button, so the popup need not work it out from the button's
        // place in the grid.
        popup.languageButtons.push_back({language, button});
    }
    return popup.node();
}

// Shows fixed content and fills no field of the popup.
Node& BuildInquiryPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupInquiry>(parent, "Inquiry", Text::MenuSupport);
    kit::Medallion(body, "UI_Icon_Chat", 150);
    kit::Paragraph(body, Text::InquiryNote);
    return popup.node();
}

// Leaves None out, so a place in the list is not the value of the enumeration. If None comes
// first, place 0 holds the value after it; a choice is best matched by its name. E needs a None
// and a ToString.
template <class E>
std::vector<std::string> NamesOf()
{
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) {
        if (value != E::None) {
            names.emplace_back(ToString(value));
        }
    }
    return names;
}

} // namespace

// Hands over functions, not screens. Both take the parent and return the root node, which is why
// BuildLanguagePopup returns a Node where BuildMenu returns its popup.
void RegisterMenuTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPopup(KEY_UI_Popup_ChangeLanguage, BuildLanguagePopup);
    prefabs.RegisterPopup(KEY_UI_Popup_Inquiry, BuildInquiryPopup);
}

void BuildMenuPopups(PopupManager& popups)
{
    // Goes under the manager's own node, so that node must exist by now.
    popups.popupMenu = BuildMenu(popups.node());
}

// Its captions are plain English strings and not Text ids, so they do not go through the game's
// texts.
Node& BuildDeveloperPanel(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupOption>(parent, "Developer", "Developer");
    Node& goods = kit::Panel(body);
    popup.setGoodsDropDown = kit::Dropdown(goods, "Goods", NamesOf<GoodsType>());
    Node& amount = kit::Row(goods);
    popup.setGoodsInputNumber = kit::InputField(amount, "Number", "5");
    popup.setGoodsInputRank = kit::InputField(amount, "Rank", "A-Z");
    popup.setMoneyButton = kit::Button(amount, "Set", {.name = "Set", .size = kit::ButtonSize::Small});

    popup.languageDropdown = kit::Dropdown(body, "Language", NamesOf<Language>());
    Node& volume = kit::Row(body);
    kit::Icon(volume, "UI_Icon_Music");
    popup.bgmVolumeSlider = kit::Slider(volume, "Volume");

    Node& buttons = kit::Row(body);
    popup.addAllCostumeButton = kit::Button(buttons, "All costumes", {.name = "AllCostumes"});
    popup.removeSaveDataButton = kit::Button(buttons, "Wipe save", {.name = "Wipe", .scheme = kit::Scheme::RED});
    // Adds no rows here: it pairs the key of the row's template with the list's content node,
    // where rows belong.
    popup.buffElements = {KEY_UI_List_CostumeBuff_Element, kit::List(body, {.gap = 8}).content};
    return popup.node();
}

Node& BuildGameOptionPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupGameOption>(parent, "GameOption", Text::MenuTitle);
    kit::Medallion(body, "UI_Icon_Gear", 150);
    // A field apart from the coupon button of PopupMenu, though the text and the icon are the
    // same.
    popup.couponButton = kit::Button(body, Text::MenuCoupon, {.name = "Coupon", .icon = "UI_Icon_RareTicket"});
    return popup.node();
}

} // namespace fizz
