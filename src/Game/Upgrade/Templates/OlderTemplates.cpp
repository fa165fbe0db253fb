/*
 * Builds the node trees of the older upgrade popups and of the rows that fill their lists, handing
 * the parts to the popup and element components that use them later. A popup pairs a prefab key
 * with the content node of a list, and RegisterOlderUpgradeTemplates ties those keys to row
 * builders, so both sides must name the same key. PagesBuilder lays out the tabs and pages that
 * two of the popups share. Most labels and pictures start empty here and get their content through
 * the stored fields.
 */
#include "Game/Upgrade/Templates/OlderTemplates.h"

#include "Game/Text/OlderUpgrades.h"
#include "Game/Text/Upgrades.h"
#include "Game/UI/Common/LocalizedText.h"
#include "Game/UI/Common/LongClicker.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/Upgrade/Older/PopupEmployment.h"
#include "Game/Upgrade/Older/PopupStageUpgrade.h"
#include "Game/Upgrade/Older/PopupUpgrade.h"
#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {
namespace {

// Shared by the two popups with pages. The employment popup sets only a gap and keeps the default
// size.
constexpr kit::FrameOptions ListFrame{.size = {684, 1000}, .gap = 12};
// Product places on a staff card unless the caller asks for another number, as the guard row does
// with 1.
constexpr int ProductPlaces = 4;
// At 0.7 alpha, what lies beneath the tinted picture still shows through.
constexpr Color Unlit = Color::Hex(0x9a9088, 0.7f);

// Returns the card itself, because the row builders add their element component to that root node.
Node& BuildRow(Node& parent, std::string name)
{
    return kit::Card(parent, {.name = std::move(name), .gap = 16, .padding = Padding{16, 14}});
}

Label& BuildLevel(Node& parent)
{
    return kit::Label(parent, {}, {.name = "Level", .font = kit::font::Small, .color = kit::color::Muted});
}

// BuildPriceRow adds a LongClicker to the button it gets from here, while the buff and hire-level
// rows use the button as it comes.
CommonButton& BuildBuyButton(Node& row)
{
    return kit::PriceButton(row, "UI_Icon_Money", {.name = "Buy"});
}

// Beside the icon a word such as "At work" shrinks rather than breaks.
CommonButton& BuildHireButton(Node& row)
{
    CommonButton& button = kit::Button(row, {}, {.name = "Hire", .size = kit::ButtonSize::Card, .icon = "UI_Icon_Ads"});
    // The style is copied, changed in one field and set back, so the font and colour chosen by
    // kit::Button stay.
    LabelStyle style = button.buttonText->style();
    style.wraps = false;
    button.buttonText->SetStyle(style);
    return button;
}

// Returns the line under the name.
Node& BuildStaffCard(Node& row, StaffCard& card, int places = ProductPlaces)
{
    card.staffIcon = BuildIconTile(row);
    // The dim picture is a sibling of the staff icon under the same parent, not its child, so
    // either can be shown without the other. It starts hidden.
    card.staffIconDim = kit::Hidden(kit::Icon(*card.staffIcon->node().Parent(), {}, 80));
    card.staffIconDim->color = Unlit;

    Node& details = kit::Details(row);
    card.staffText = kit::Label(details);
    Node& line = kit::Row(details, {.name = "Products", .gap = 8});
    for (int i = 0; i < places; ++i) {
        // Each place gets an icon and a cream veil filling it, which pales the product while still
        // letting it show. Both lists grow in the same pass, so index i means the same place in
        // each: four places give indices 0 to 3 in both.
        Image& product = kit::Icon(line, {}, 46);
        card.productElements.emplace_back(product);
        card.productDims.emplace_back(
            kit::Fill(kit::Picture(product, "White_Box", {}, kit::color::Cream.WithAlpha(0.65f))));
    }
    return line;
}

Node& BuildPriceRow(Node& parent)
{
    Node& card = BuildRow(parent, "Price");
    auto& row = card.Add<UpgradePriceElement>();
    row.productIcon = BuildIconTile(card);
    Node& details = kit::Details(card);
    Node& line = kit::Row(details, {.name = "Worth", .gap = 16});
    row.productLevelText = kit::Label(line, {}, {.name = "Level"});
    // kit::Amount makes an icon and a text, and only the text is kept, since the money icon does
    // not change.
    row.productPriceText = kit::Amount(line, "UI_Icon_Money").text;
    row.rewardBar = BuildJumpRewardBar(details);
    row.upgradeButton = BuildBuyButton(card);
    row.upgradeButton->node().Add<LongClicker>();
    return card;
}

// Returns the line under the name, for the values.
Node& BuildBuffCard(Node& card, BuffLevelElement& row)
{
    // Both kinds of buff row come through here as a BuffLevelElement, so the fields they share are
    // filled once. The caller then adds its own values after the level in the returned line.
    row.buffIcon = BuildIconTile(card);
    Node& details = kit::Details(card);
    row.buffDiscriptionText = kit::Paragraph(details, {}, {.font = 26});
    Node& line = kit::Row(details, {.name = "Values", .gap = 14});
    row.levelText = BuildLevel(line);
    row.upgradeButton = BuildBuyButton(card);
    return line;
}

Node& BuildMartRow(Node& parent)
{
    Node& card = BuildRow(parent, "MartBuff");
    auto& row = card.Add<UpgradeMartElement>();
    // BuildBuffCard runs first and returns the values line, and BuildChange then fills it, so the
    // line reads level, current value, arrow, next value.
    const ChangeParts change = BuildChange(BuildBuffCard(card, row));
    row.buffBeforeText = change.current;
    row.nextArrow = change.nextObject;
    row.buffAfterText = change.next;
    return card;
}

Node& BuildStageBuffRow(Node& parent)
{
    Node& card = BuildRow(parent, "StageBuff");
    auto& row = card.Add<UpgradeMartStageElement>();
    // Unlike the mart row, this one shows a single value after the level, with no earlier value
    // and no arrow.
    row.buffAfterText = kit::Label(BuildBuffCard(card, row), {}, {.font = kit::font::Small, .color = kit::color::Good});
    return card;
}

Node& BuildHireLevelRow(Node& parent)
{
    Node& card = BuildRow(parent, "HireLevel");
    auto& row = card.Add<UpgradeMartStageHireElement>();
    // The level goes into the line that BuildStaffCard returns, so it follows the four product
    // places there.
    row.levelText = BuildLevel(BuildStaffCard(card, row.card));
    row.upgradeButton = BuildBuyButton(card);
    row.upgradeButton->SetDisableColor(); // A locked row keeps it.
    return card;
}

// Row can be any element that has a StaffCard named card and a hireButton. It serves the
// registered employ row and the free-hire row, which differ here only in the component they carry.
template <class Row>
Node& BuildStaffRow(Node& parent)
{
    Node& card = BuildRow(parent, "Staff");
    auto& row = card.Add<Row>();
    BuildStaffCard(card, row.card);
    row.hireButton = BuildHireButton(card);
    return card;
}

// Built straight into the employment popup and not registered as a prefab. It returns the element,
// not the card, because the popup stores it, and it takes the popup because the info button in
// this row belongs to the popup.
UpgradeEmployGuardElement& BuildGuardRow(Node& parent, PopupEmployment& popup)
{
    Node& card = BuildRow(parent, "Guard");
    auto& row = card.Add<UpgradeEmployGuardElement>();
    Node& line = BuildStaffCard(card, row.card, 1);
    // Both pictures need the same sprite, or the figure would change when the dim one is shown.
    row.card.staffIcon->sprite = row.card.staffIconDim->sprite = Sprite::Named("Staff_Guard");
    // Index 0 exists because BuildStaffCard was asked for one place above.
    row.card.productElements[0]->sprite = Sprite::Named("Facility_TrashCan");
    row.card.staffText->node().Add<LocalizedText>(Text::EmployGuard);
    popup.infoButton = kit::IconButton(line, "UI_Icon_Info", "Info", 46);
    row.hireButton = BuildHireButton(card);
    return row;
}

UpgradeEmployNPCCouponElement& BuildEveryoneRow(Node& parent)
{
    // The row starts hidden, so it takes a later step to offer it. It has no StaffCard, since its
    // picture and words are fixed.
    Node& card = kit::Hidden(BuildRow(parent, "Everyone"));
    auto& row = card.Add<UpgradeEmployNPCCouponElement>();
    BuildIconTile(card).sprite = Sprite::Named("Staff_Manager");
    kit::Paragraph(kit::Details(card), Text::EmployEveryone, {.font = 26});
    row.hireButton = BuildHireButton(card);
    return row;
}

struct InfoParts {
    Label& title;
    Label& comment;
};

InfoParts BuildInfo(Node& body, std::string_view icon, const kit::Words& title = {}, const kit::Words& comment = {})
{
    Node& card = kit::Card(body, {.name = "Info", .gap = 16, .padding = Padding{18, 12}, .sprite = kit::Surface::Warm});
    kit::Icon(card, icon, 76);
    Node& details = kit::Details(card);
    // A braced list is evaluated from left to right, so the title is created before the note and
    // stands above it.
    return {kit::Label(details, title), kit::Note(details, comment)};
}

Node& BuildEmptyNote(Node& body)
{
    // Hidden at first, and returned as a node so that the popup can show it when its lists are
    // empty.
    return kit::Hidden(kit::Note(body, Text::NothingListedYet)).node();
}

// The parts of a screen with pages, in the order in which they stand.
class PagesBuilder {
public:
    // The tab row is created in the initialiser list, before the body of the constructor adds the
    // info card, so the tabs come first. The builder holds only references, so it must not outlive
    // the popup or its body.
    PagesBuilder(UpgradePages& popup, Node& body)
        : _popup(popup), _body(body), _tabs(kit::Row(body, {.name = "Tabs", .gap = 8}))
    {
        popup.refreshReddotType = ReddotType::UpgradeGroup;
        const InfoParts info = BuildInfo(body, "Hud_Upgrades");
        popup.infoTitle = info.title;
        popup.infoComment = info.comment;
        popup.stackUnlockEffect =
            kit::Hidden(kit::PinCentre(kit::Badge(info.title.node(), Text::NewBadge, kit::color::Coral), Anchor::Right))
                .node();
    }

    // Returns the page's content. Without a title it has no tab.
    Node& AddPage(UpgradePage page, const std::string& name, int title = 0)
    {
        // The scroll starts hidden whichever page it is, so adding a page does not open it.
        const auto list = kit::List(_body, {.name = name + "List"});
        _popup.pages[page].scroll = kit::Hidden(list.scroll);
        // A title of 0 means no tab: only the scroll is stored for the page, and its tab field is
        // left alone. The hire page of the upgrade popup is built in this way.
        if (title != 0) {
            const auto parts = kit::Tab(_tabs, title, {.name = name + "Tab"});
            auto& tab = parts.node().Add<SelectedButton>();
            tab.button = parts.button;
            tab.selectedImage = parts.selected;
            tab.unSelectedImage = parts.unselected;
            _popup.pages[page].tab = tab;
        }
        return list.content;
    }

    void AddBuffPages()
    {
        _popup.martStageElements = {KEY_UI_Element_Upgrade_Stage_Mart,
                                    AddPage(UpgradePage::MartStage, "Stage", Text::TabStage)};
        // Two kinds of row, buffs and hires, share this one page, so the content node is kept and
        // given to both element lists with different keys.
        Node& staff = AddPage(UpgradePage::StaffStage, "Staff", Text::TabStaff);
        _popup.staffStageElements = {KEY_UI_Element_Upgrade_Stage_Mart, staff};
        _popup.staffStageEmployElements = {KEY_UI_Element_Upgrade_Stage_Mart_Employ, staff};
        _popup.martElements = {KEY_UI_Element_Upgrade_Mart, AddPage(UpgradePage::Mart, "Mart", Text::TabMart)};
        _popup.upgradeEmptyText = BuildEmptyNote(_body);

        // The Mart page must have been added with a title before this line, or there would be no
        // tab to dereference.
        Node& martTab = _popup.pages[UpgradePage::Mart].tab->node();
        _popup.martUnlockEffect = kit::Hidden(kit::Fill(kit::Picture(martTab, "Hud_Highlight"), -10)).node();
        _popup.martReddot = kit::RedDot(martTab);

        // Keeps the top 90 clear, so that the tabs stay in reach while the block covers what lies
        // below them.
        constexpr float TabsHeight = 90;
        _popup.tutorialBlockObject = kit::Hidden(kit::Fill(kit::Area(_body, "Block"), {0, TabsHeight, 0, 0}));
        // The area has no picture of its own, so it must be made a hit target to catch touches
        // meant for the lists under it. It is created last in order to lie over them.
        _popup.tutorialBlockObject->Get<Rect>()->isHitTarget = true;
    }

private:
    UpgradePages& _popup;
    Node& _body;
    Node& _tabs;
};

} // namespace

// The calls to AddPage set the order of the tabs: price, stage, staff, mart. The hire page is
// added second but gets no tab.
Node& BuildUpgradePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupUpgrade>(parent, "Upgrade", Text::UpgradesTitle, ListFrame);
    PagesBuilder pages(popup, body);
    popup.priceElements = {KEY_UI_Element_Upgrade_Price,
                           pages.AddPage(UpgradePage::Price, "Price", Text::UpgradePrice)};
    // Needs the price page to exist already, with its tab, as the dot hangs on that tab.
    popup.priceReddot = kit::RedDot(*popup.pages[UpgradePage::Price].tab);
    popup.employElements = {KEY_UI_Element_Upgrade_Employ, pages.AddPage(UpgradePage::Staff, "Hire")};
    pages.AddBuffPages();
    return popup.node();
}

Node& BuildStageBuffsPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStageUpgrade>(parent, "StageUpgrade", Text::UpgradesTitle, ListFrame);
    // The builder is a temporary that ends with this statement. What it made lives on in the
    // popup's fields and the node tree.
    PagesBuilder(popup, body).AddBuffPages();
    return popup.node();
}

Node& BuildEmploymentPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupEmployment>(parent, "Employment", Text::TabStaff, {.gap = 12});
    popup.refreshReddotType = ReddotType::Employment;
    BuildInfo(body, "Staff_Cashier", Text::EmployTitle, Text::EmployNote);
    const auto list = kit::List(body);
    popup.emploayElementScroll = list.scroll;
    popup.employGuardElement = BuildGuardRow(list.content, popup);
    popup.employNPCCouponElement = BuildEveryoneRow(list.content);
    // Hire rows go into the same content node as the guard and everyone rows, so emptying that
    // node wholesale would also remove those two, which the popup still refers to.
    popup.employElements = {KEY_UI_Element_Upgrade_Employ, list.content};
    popup.upgradeEmptyText = BuildEmptyNote(body);
    return popup.node();
}

// Offered as a plain function, because this row has no key among the prefabs registered below.
Node& BuildFreeHireRow(Node& parent)
{
    return BuildStaffRow<UpgradeMartStageEmployElement>(parent);
}

// A key used in one of the element lists above needs its builder here. The popups are not
// registered, and are built by calling their own functions.
void RegisterOlderUpgradeTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Price, BuildPriceRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Employ, BuildStaffRow<UpgradeEmployElement>);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Mart, BuildMartRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Stage_Mart, BuildStageBuffRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Stage_Mart_Employ, BuildHireLevelRow);
}

} // namespace fizz
