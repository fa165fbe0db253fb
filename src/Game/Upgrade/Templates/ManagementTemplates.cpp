/*
 * Puts together the stage upgrade popup and the manager upgrade popup in code, along with the rows
 * they list. BuildManagementPopups makes both popups at once under the popup manager's node and
 * stores them there. The rows are only registered, as builder functions under prefab keys, to be
 * built when a key is asked for. Each builder creates its nodes and ties them to the fields of the
 * component that will drive them.
 */
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Text/Upgrades.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Templates/GoodsBar.h"
#include "Game/Upgrade/Management/PopupManagerUpgrade.h"
#include "Game/Upgrade/Management/PopupStageManagementUpgrade.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"
#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {
namespace {

// Shared by both popups, so a change of size or gap here affects the two alike.
constexpr kit::FrameOptions ListFrame{.size = {684, 960}, .gap = 12};

// A row builder takes the parent and returns the root node of the new row, the form in which
// RegisterPrefab is given it. The component sits on that root card, and the texts start empty.
Node& BuildStageUpgradeRow(Node& parent)
{
    Node& card = kit::Card(parent, {.gap = 18, .padding = Padding{16, 14}});
    auto& row = card.Add<StageManagementUpgradeElement>();
    row.iconImage = BuildIconTile(card);
    // Hung on the icon tile instead of the card, so the buff mark keeps to the tile's corner and
    // takes no place of its own in the row.
    row.buffImage = kit::PinCentre(kit::Icon(*row.iconImage, {}, 50), Anchor::BottomRight, {-4, 6});
    Node& details = kit::Column(card, {.name = "Details", .flex = 1, .gap = 2, .align = Anchor::Left});
    row.titleText = kit::Paragraph(details, {}, {.name = "Title", .font = 26});
    row.buffText = kit::Label(details, {}, {.name = "Value", .font = kit::font::Button, .color = kit::color::Good});
    row.upgradeButton = kit::PriceButton(card, "UI_Icon_Money", {.name = "Buy"});
    return card;
}

Node& BuildManagerRow(Node& parent)
{
    Node& card = kit::Card(parent, {.gap = 16, .padding = Padding{16, 16}});
    auto& row = card.Add<UpgradeManagerElement>();
    Node& badge = kit::Column(card, {.name = "Buff", .size = {100, 0}, .gap = 2});
    row.buffIcon = BuildIconTile(badge);
    row.levelText = kit::Label(badge, {}, {.name = "Level", .font = kit::font::Tiny, .color = kit::color::Muted});

    Node& details = kit::Column(card, {.name = "Details", .flex = 1, .gap = 2, .align = Anchor::Left});
    row.buffDesText = kit::Paragraph(details, {}, {.font = kit::font::Small});
    // BuildChange makes the current and the next value together; each label goes to its own field,
    // and swapping them would show the upgrade backwards.
    const ChangeParts change = BuildChange(details);
    row.buffCurrentValueText = change.current;
    row.buffNextValueText = change.next;

    row.upgradeButton = kit::PriceButton(card, "UI_Icon_Dia", {.name = "Buy", .size = Vec2{164, 92}});
    // Attached to the button, so the dot goes wherever the button does.
    row.reddot = kit::RedDot(*row.upgradeButton);
    return card;
}

PopupStageManagementUpgrade& BuildStageUpgradePopup(Node& parent)
{
    auto [popup, body] =
        kit::Popup<PopupStageManagementUpgrade>(parent, "StageManagementUpgrade", Text::UpgradesTitle, ListFrame);
    Node& header =
        kit::Card(body, {.name = "Header", .gap = 14, .padding = Padding{18, 10}, .sprite = kit::Surface::Warm});
    kit::Label(header, Text::UpgradesNote, {.flex = 1, .font = kit::font::Small});
    // The popup gets the text's index as well as the label, as the discount line is created empty
    // here.
    popup.discountIndex = Text::UpgradesDiscount;
    popup.discountText =
        kit::Amount(header, "Buff_UpgradePriceSale", {}, {.font = kit::font::Small, .color = kit::color::Good}).text;

    const auto list = kit::List(body);
    popup.scrollContent = list.content;
    // The empty notice is a child of the scroll node and not of the content, which keeps it apart
    // from the rows.
    popup.emptyImage = kit::PinCentre(kit::Column(list.scroll, {.name = "Empty", .size = {520, 0}}), Anchor::Centre);
    kit::Icon(*popup.emptyImage, "Popup_Review", Vec2{390, 260});
    kit::Paragraph(*popup.emptyImage, Text::UpgradesAllBought, {.font = kit::font::Button});
    return popup;
}

PopupManagerUpgrade& BuildManagerPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupManagerUpgrade>(parent, "ManagerUpgrade", Text::ManagerTitle, ListFrame);
    // The gem display hangs on the popup's own node, outside the body that holds the list.
    popup.gemElement = BuildGemsOverHud(popup.node());
    popup.scrollContent = kit::List(body).content;
    return popup;
}

} // namespace

void BuildManagementPopups(PopupManager& popups)
{
    popups.popupStageManagementUpgrade = BuildStageUpgradePopup(popups.node());
    popups.popupManagerUpgrade = BuildManagerPopup(popups.node());
}

void RegisterManagementTemplates(PrefabManager& prefabs)
{
    // Each key has to be paired with the builder whose component the code asking for that key
    // expects to find on the node.
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Stage_Management, BuildStageUpgradeRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Manager, BuildManagerRow);
}

} // namespace fizz
