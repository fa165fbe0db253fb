/*
 * Builds the stage situation popup, whose sections share one body: progress with its goals, the
 * results of a cleared stage, and a card leading to the next stage. The results column starts
 * hidden while the progress column is visible, and the popup holds both nodes so it can swap them.
 * The next-stage card belongs to neither column and so stays through the swap. Each section
 * builder fills its own fields of the popup.
 */
#include "Game/Text/Menu.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Game/UI/Templates/HudTemplates.h"
#include "Game/Upgrade/Older/PopupStageSituation.h"
#include "Game/Upgrade/Templates/OlderTemplates.h"

namespace fizz {
namespace {

// Fixes the length of productImageList, so a results row has room for at most eight products.
constexpr int ProductPlaces = 8;

PopupStageSituation::Goal BuildGoal(Node& parent, std::string name, std::string_view icon, int title)
{
    Node& card = kit::Card(parent, {.name = std::move(name), .gap = 16, .padding = Padding{18, 16}});
    kit::Icon(card, icon, 80);
    Node& details = kit::Details(card);
    kit::Label(details, title, {.font = 26});
    const auto gauge = kit::Gauge(details);
    CommonButton& reward = kit::PriceButton(card, "UI_Icon_Dia", {.name = "Claim", .size = Vec2{160, 88}});
    Image& mark = kit::Hidden(kit::PinCentre(kit::Icon(reward, "UI_Icon_Check", 48), Anchor::TopRight, {-10, -8}));
    // The values are given in the order of the Goal's members, so reordering that struct means
    // changing this line too. The check mark is a child of the reward button and disappears
    // whenever the button is hidden.
    return {gauge.fill, gauge.text, reward, mark.node()};
}

void BuildProgress(PopupStageSituation& popup, Node& body)
{
    Node& column = kit::Column(body, {.name = "Situation", .gap = 12});
    // Everything below is added to this column, so hiding this one node hides the whole progress
    // view.
    popup.situationPopup = column;

    // The bottom padding of 34, against 14 at the top, leaves room below the progress bar.
    Node& panel = kit::Panel(
        column, {.name = "Overall", .gap = 24, .padding = Padding{20, 14, 20, 34}, .sprite = kit::Surface::Warm});
    kit::Label(panel, Text::SituationOverall);
    popup.stageProgressBar = BuildStageProgressBar(panel);

    popup.facilityGoal = BuildGoal(column, "Facilities", "Facility_Shelf", Text::SituationFacilities);
    popup.productGoal = BuildGoal(column, "Prices", "Hud_Products", Text::SituationPrices);
    popup.productRewardAllButton = kit::Button(column, Text::MailClaimAll, {.name = "ClaimAll"});
    // Starts hidden, so the way to the results has to be opened by the popup.
    popup.stageResultButton =
        kit::Hidden(kit::Button(column, Text::SituationResults, {.name = "Results", .scheme = kit::Scheme::YELLOW}));
}

Node& BuildFact(Node& panel, int title)
{
    Node& row = kit::Row(panel, {.name = "Fact", .size = {540, 56}});
    // With flex 1 the title takes the spare width and pushes the value, which the caller adds
    // afterwards, to the right end of the row.
    kit::Label(row, title, {.flex = 1, .color = kit::color::Muted});
    return row;
}

void BuildResults(PopupStageSituation& popup, Node& body)
{
    Node& column = kit::Hidden(kit::Column(body, {.name = "Result", .gap = 12}));
    popup.stageClearObject = column;
    // The popup keeps the disc, not the figure drawn on it, so a new colour can be given to the
    // disc without replacing the figure.
    popup.catCustumeColor = kit::Picture(column, "White_Disc", Vec2{170});
    kit::Icon(*popup.catCustumeColor, "Staff_Manager", 130);
    popup.resultTitleText = kit::Heading(column);

    Node& facts = kit::Panel(column, {.name = "Facts", .gap = 2});
    popup.customerVipVisitText = kit::Amount(BuildFact(facts, Text::ResultCustomers), "Staff_Customer").text;
    popup.customerVisitText = kit::Amount(BuildFact(facts, Text::ResultVips), "Staff_Vip").text;
    popup.totalIncomText = kit::Amount(BuildFact(facts, Text::ResultIncome), "UI_Icon_Money").text;
    popup.productFavorateImage = kit::Icon(BuildFact(facts, Text::ResultFavourite), {}, 56);

    Node& products = kit::Row(column, {.name = "Products", .gap = 10});
    // The icons are created without sprites, so unused places need to be hidden or left blank by
    // the popup.
    for (int i = 0; i < ProductPlaces; ++i) {
        popup.productImageList.emplace_back(kit::Icon(products));
    }
}

void BuildNextStage(PopupStageSituation& popup, Node& body)
{
    Node& card =
        kit::Card(body, {.name = "Next", .gap = 14, .padding = Padding{16, 14}, .sprite = kit::Surface::Sunken});
    popup.nextStageImage = kit::Icon(card, {}, 104);
    popup.nextStageText = kit::Label(card, {}, {.flex = 1});
    // Only the button of the tile is kept, as its upload icon stays the same.
    popup.cloudSaveButton = kit::Tile(card, "UI_Icon_Upload", {.name = "Save", .size = {84, 88}}).button;
    popup.nextStageButton = kit::Button(card, Text::SituationMoveOn, {.name = "MoveOn", .size = Vec2{180, 88}});
    popup.nextStageButton->SetDisableColor();
}

} // namespace

Node& BuildStageSituationPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStageSituation>(parent, "StageSituation", Text::SituationTitle);
    // The order of these calls is the order from top to bottom. The results come between the
    // progress and the next-stage card, so they take the place of the progress when the two are
    // swapped.
    BuildProgress(popup, body);
    BuildResults(popup, body);
    BuildNextStage(popup, body);
    return popup.node();
}

} // namespace fizz
