/*
 * Fills the places that the HUD keeps for boosts and advertisement offers. The holders are read
 * from the UIManager, so the HUD must have made them before BuildOfferButtons runs. Each builder
 * makes a tile, puts the mark and the component on it, points the component at the tile's parts
 * and stores the result back in the UIManager.
 */
#include "Game/UI/Templates/OfferButtons.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Text/Boosts.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/ADMain.h"
#include "Game/UI/Buttons/BonusMoneyButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Templates/HudTemplates.h"

namespace fizz {
namespace {

// As wide as an edge button, so the offers line up with its column, but 22 taller.
constexpr Vec2 OfferSize{EdgeButtonSize.x, 104};
constexpr Vec2 BoostSize{104, 116};

// Says that the button plays an advertisement.
void AddAdMark(const kit::TileParts& tile)
{
    // Pinned by its middle 2 from the left edge, so with a width of 38 it reaches 17 out past the
    // tile.
    kit::PinCentre(kit::Icon(tile.face, "UI_Icon_Ads", 38), Anchor::TopLeft, {2, -6});
}

// An offer that comes and goes springs in, to be noticed. It is hidden.
void MakePassing(Node& offer)
{
    // Grows the offer from 0.2 to full size in 0.35 s. OutBack goes a little past 1 before it
    // settles.
    kit::Hidden(offer).Add<Animator>(
        Clip{.seconds = 0.35f, .tracks = {{"", Channel::Scale, {{0, 0.2f}, {0.35f, 1, Ease::OutBack}}}}});
}

ADMain& AddOffer(const kit::TileParts& tile)
{
    AddAdMark(tile);
    auto& offer = tile.node().Add<ADMain>();
    offer.button = tile.button;
    offer.buttonIcon = tile.icon;
    offer.buttonText = tile.caption;
    return offer;
}

ADMain& BuildPassingOffer(Node& column, std::string name)
{
    ADMain& offer = AddOffer(
        kit::Tile(column, {}, {.name = std::move(name), .size = OfferSize, .face = "Button_Yellow", .caption = ""}));
    MakePassing(offer.node());
    return offer;
}

ADMain& BuildBoost(Node& row, std::string name, int title)
{
    Node& column = kit::Column(row, {.size = {BoostSize.x, 0}, .gap = 2, .align = Anchor::Centre});
    const auto tile =
        kit::Tile(column, {}, {.name = std::move(name), .size = BoostSize, .face = "Button_Yellow", .caption = ""});
    kit::Label(column, title, {.size = {BoostSize.x, 0}, .font = kit::font::Tiny});

    ADMain& boost = AddOffer(tile);
    // The whole gauge is hidden but only its fill is kept, so showing the timer means showing the
    // gauge round the fill too.
    boost.timerSlider = kit::Hidden(kit::Pin(kit::Gauge(tile.face, {.size = {88, 16}}), Anchor::Bottom, {0, -3})).fill;
    boost.timeWarningIcon =
        kit::Hidden(kit::PinCentre(kit::Icon(tile.face, "UI_Icon_Clock", 38), Anchor::TopRight, {-4, -6})).node();
    return boost;
}

void BuildBoosts(UIManager& ui)
{
    Node& row =
        kit::Row(*ui.adBuffGroupButton->adGroups,
                 {.name = "Plate", .gap = 14, .padding = Padding{20, 20, 18, 12}, .sprite = kit::Surface::Outlined});
    // A braced list is evaluated from left to right, so this order is both the order in the row
    // and the index in adBuffButtons.
    ui.adBuffButtons = {
        BuildBoost(row, "SpeedBoost", Text::BoostSpeed), BuildBoost(row, "IncomeBoost", Text::BoostIncome),
        BuildBoost(row, "CustomerBoost", Text::BoostCustomers), BuildBoost(row, "StaffBoost", Text::BoostStaff)};
    ui.buffAlramObj = kit::RedDot(*ui.adBuffGroupButton);

    Node& older = ui.adGroups->node();
    // Has no income boost, so the indexes differ from those above: 1 is customers here and income
    // there.
    ui.buffADMains = {BuildBoost(older, "OlderSpeed", Text::BoostSpeed),
                      BuildBoost(older, "OlderCustomers", Text::BoostCustomers),
                      BuildBoost(older, "OlderStaff", Text::BoostStaff)};
}

void BuildRewardBoost(UIManager& ui)
{
    const auto tile = kit::Tile(*ui.rewardBoostHolder, "Hud_RewardBoost",
                                {.name = "Boost", .size = {EdgeButtonSize.x, 92}, .caption = ""});
    AddAdMark(tile);
    // Hides the whole tile, not just the button that is kept.
    ui.rewardBoostButton = kit::Hidden(tile).button;
    ui.rewardBoostReddot = kit::RedDot(tile);
    ui.rewardBoostReaminTimeText = tile.caption;
    // The same caption is kept twice, as a label for its text and as a node.
    ui.rewardBoostRemainTimeObject = ui.rewardBoostReaminTimeText->node();
}

void BuildBonusMoney(UIManager& ui)
{
    const auto tile = kit::Tile(*ui.bonusMoneyHolder, "Hud_BonusMoney",
                                {.name = "Bonus", .size = OfferSize, .face = "Button_LightGreen", .caption = ""});
    MakePassing(tile.node());
    AddAdMark(tile);
    auto& bonus = tile.node().Add<BonusMoneyButton>();
    bonus.button = tile.button;
    bonus.rewardMoneyText = tile.caption;
    bonus.timeText = kit::Pin(kit::Label(tile.face, {}, {.font = 18, .outlined = true}), Anchor::TopRight, {-3, 2});
    bonus.slider =
        kit::Pin(kit::ProgressBar(tile.face, {.size = {72, 16}, .fill = "Gauge_Gold"}), Anchor::Bottom, {0, -5});
    // Lets a tap on the bar go to the tile's button beneath it.
    bonus.slider->rect().isHitTarget = false;
    // Sits on the UIManager's node and not on the tile, so it is not hidden with the offer.
    bonus.payout = ui.node().Add<PendingPayout>();
    ui.bonusMoneyButton = bonus;
}

} // namespace

void BuildOfferButtons(UIManager& ui)
{
    BuildBoosts(ui);
    BuildRewardBoost(ui);
    // The three offers share one column, so these calls set their order in it.
    ui.autoADMain = BuildPassingOffer(*ui.buffAdObject, "RotatingOffer");
    ui.guardADMain = BuildPassingOffer(*ui.buffAdObject, "GuardOffer");
    ui.atmADMain = BuildPassingOffer(*ui.buffAdObject, "AtmOffer");
    BuildBonusMoney(ui);
}

} // namespace fizz
