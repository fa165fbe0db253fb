/*
 * Builds the two mission popups and the templates for their pooled rows and reward points. The
 * builders lay out nodes with the kit, add the component and store the parts in its fields; texts
 * and sprites that depend on a mission start empty and are filled in later by the component. The
 * popups' lists name a pool key, and RegisterMissionTemplates ties that key to the builder for its
 * items, so the two must agree.
 */
#include "Game/Mission/Screens/MissionBars.h"
#include "Game/Mission/Screens/PopupPeriodicMissionList.h"
#include "Game/Mission/Screens/PopupStageMissionList.h"
#include "Game/Mission/Templates/MissionTemplates.h"
#include "Game/Mission/Templates/StageStateTemplate.h"
#include "Game/Text/Missions.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

constexpr Vec2 ButtonSize{140, 72};
constexpr float PointSize = 68;

CommonButton& ClaimButton(Node& parent)
{
    return kit::Button(parent, {}, {.name = "Claim", .size = ButtonSize});
}

// Builds what both kinds of row share. T is the row's component and must have MissionRow's fields;
// the daily row adds its own button afterwards.
template <class T>
T& BuildRow(Node& parent, std::string_view rewardIcon)
{
    Node& card = kit::Card(parent, {.name = "Mission", .gap = 14, .padding = Padding{14, 14}});
    T& row = card.Add<T>();

    Node& tile = kit::Area(card, "Picture", {84, 84});
    kit::Background(tile, kit::Surface::Warm).borderScale = 0.7f;
    row.missionIcon = kit::Icon(tile, {}, 70);
    row.sideIcon = kit::Pin(kit::Icon(tile, {}, 46), Anchor::BottomRight, {8, -6});

    Node& details = kit::Details(card);
    row.titleText = kit::Label(details, {}, {.name = "Title", .font = 26});
    Node& line = kit::Row(details, {.gap = 10});
    const auto gauge = kit::Gauge(line);
    row.sliderFill = gauge.fill;
    row.progressText = gauge.text;
    row.rewardValueText = kit::Amount(line, rewardIcon, {}, {.font = kit::font::Small}).text;

    row.rewardButton = ClaimButton(card);
    row.reddot = kit::RedDot(*row.rewardButton);
    return row;
}

Node& BuildStageRow(Node& parent)
{
    return BuildRow<StageMissionElement>(parent, "UI_Icon_StarRating").node();
}

Node& BuildDailyRow(Node& parent)
{
    auto& row = BuildRow<DailyMissionElement>(parent, "UI_Icon_DailyCount");
    // The caption and colour are fixed here, as DailyMissionElement only shows or hides this
    // button.
    row.gotoButton =
        kit::Button(row, Text::MissionGo, {.name = "Go", .size = ButtonSize, .scheme = kit::Scheme::YELLOW});
    return row.node();
}

// Lays out the parts common to the three kinds of reward point. The check has its sprite from the
// start, as Redraw only toggles it, while the medallion's sprite comes with the mission.
template <class T>
T& BuildPoint(Node& parent)
{
    Node& root = kit::Area(parent, "Reward", Vec2{PointSize});
    T& point = root.Add<T>();
    point.button = kit::Tappable(root);
    point.rewardParticle = kit::Rays(root, 140, kit::color::Orange).node();
    point.buttonImage = kit::Medallion(root, {}, PointSize);
    point.rewardText = kit::Pin(kit::Label(root, {}, {.font = 22, .outlined = true}), Anchor::BottomRight, {4, -6});
    point.checkImage = kit::Icon(root, "UI_Icon_Check", 52);
    return point;
}

Node& BuildPeriodicPoint(Node& parent)
{
    auto& point = BuildPoint<PeriodicMissionRewardButton>(parent);
    Label& count = kit::Label(point, {}, {.font = kit::font::Tiny, .color = kit::color::Muted});
    // The count hangs below the point, in the extra room that BuildPeriodicBar asks of AddTrack.
    point.progressText = kit::PinCentre(count, Anchor::Bottom, {0, -14});
    return point.node();
}

Node& BuildStarBarPoint(Node& parent)
{
    auto& point = BuildPoint<StageProgressBarRewardButton>(parent);
    point.onIcon = Sprite::Named("Hud_Package_Starter");
    point.offIcon = Sprite::Named("Hud_Package");
    // Starts hidden, as a tap opens the bubble only when it is inactive.
    Node& bubble = kit::Hidden(kit::Bubble(point));
    bubble.Get<Rect>()->SetAnchor(Anchor::Top);
    point.rewardBubble = bubble;
    // Gets the reward's sprite, which Redraw moves here from the button.
    point.rewardIcon = kit::Icon(bubble, {}, 48);
    return point.node();
}

// A gauge with room around it for its reward points, which stand on the layer that is returned with it.
std::pair<kit::GaugeParts, Node&> AddTrack(Node& parent, std::string_view fill, float roomBelow)
{
    constexpr float Overhang = 19;
    // A point at 100 percent stands at the gauge's end, so half its width, 68 / 2 = 34, stays free
    // beyond it. A `roomBelow` of 20 makes the last padding 19 + 20 = 39.
    Node& room = kit::Row(parent, {.flex = 1, .padding = Padding{0, Overhang, PointSize / 2, Overhang + roomBelow}});
    const auto gauge = kit::Gauge(room, {.fill = fill});
    // The layer is on the gauge and not on the padded room, so PlaceAt's percentages run along the
    // gauge itself.
    return {gauge, kit::Layer(gauge, "Rewards")};
}

Node& AddBarCard(Node& body, std::string name)
{
    return kit::Panel(body,
                      {.name = std::move(name), .gap = 4, .padding = Padding{18, 12}, .sprite = kit::Surface::Warm});
}

PopupStageMissionList& BuildStageList(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStageMissionList>(parent, "Missions", Text::MissionsTitle, {.gap = 14});

    Node& card = AddBarCard(body, "TopMission");
    auto& top = card.Add<StageTopMissionElement>();
    Node& head = kit::Row(card);
    top.titleText = kit::Label(head, {}, {.flex = 1});
    // The rating sits in the top mission's card but belongs to the popup, which updates it.
    popup.starRatingText = kit::Amount(head, "UI_Icon_StarRating", {}, {.font = kit::font::Heading}).text;

    Node& line = kit::Row(card, {.gap = 16});
    const auto [gauge, points] = AddTrack(line, "Gauge_Gold", 0);
    top.sliderFill = gauge.fill;
    top.sliderText = gauge.text;
    // A single point is built in place and not drawn from a pool, as this bar shows only the
    // current step.
    top.stepReward = BuildPoint<MissionRewardButton>(points);
    top.rewardButton = ClaimButton(line);

    popup.stageTopMissionElement = top;
    popup.rows = {KEY_UI_Element_Stage_Mission, kit::List(body, {.gap = 10}).content};
    return popup;
}

// Holds what differs between the weekly and the daily bar; BuildPeriodicBar does the rest for
// both.
struct PeriodicLook {
    std::string name;
    int title;
    std::string_view icon;
    std::string_view fill;
};

PeriodicMissionElement& BuildPeriodicBar(Node& body, const PeriodicLook& look)
{
    Node& card = AddBarCard(body, look.name);
    auto& bar = card.Add<PeriodicMissionElement>();
    Node& head = kit::Row(card, {.gap = 16});
    kit::Label(head, look.title, {.flex = 1});
    bar.countText = kit::Amount(head, look.icon).text;
    bar.rewardButton = kit::Sized(ClaimButton(head), {0, 60});

    // The 20 leaves space for the counts under the points; the top mission's point has none, so
    // its bar passes 0.
    const auto [gauge, points] = AddTrack(kit::Row(card), look.fill, 20);
    bar.sliderFill = gauge.fill;
    bar.rewardButtonList = {KEY_UI_BTN_Periodic_Mission_Reward, points};
    return bar;
}

PopupPeriodicMissionList& BuildPeriodicList(Node& parent)
{
    // Low enough to keep clear of the money and gems, which come to the front for a reward.
    constexpr kit::FrameOptions Frame{.size = {684, 1056}, .gap = 12};
    auto [popup, body] = kit::Popup<PopupPeriodicMissionList>(parent, "Dailies", Text::DailiesTitle, Frame);
    popup.weeklyProgressMissionElement =
        BuildPeriodicBar(body, {"Weekly", Text::WeeklyBar, "UI_Icon_WeeklyCount", "Gauge_Blue"});
    popup.dailyProgressMissionElement =
        BuildPeriodicBar(body, {"Daily", Text::DailyBar, "UI_Icon_DailyCount", "Gauge_Green"});
    popup.rows = {KEY_UI_Element_DailyMission, kit::List(body, {.gap = 10}).content};
    kit::Note(body, Text::DailiesRenewal);
    return popup;
}

} // namespace

void BuildMissionPopups(PopupManager& popups)
{
    popups.popupStageMissionList = BuildStageList(popups.node());
    popups.popupPeriodicMissionList = BuildPeriodicList(popups.node());
}

void RegisterMissionTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_Element_Stage_Mission, BuildStageRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Mission, BuildStageStateRow);
    prefabs.RegisterPrefab(KEY_UI_Element_DailyMission, BuildDailyRow);
    // BuildPoint returns the component, so a lambda hands on its node, as the other builders
    // registered here do.
    prefabs.RegisterPrefab(KEY_UI_BTN_Mission_Reward,
                           [](Node& parent) -> Node& { return BuildPoint<MissionRewardButton>(parent).node(); });
    prefabs.RegisterPrefab(KEY_UI_BTN_Periodic_Mission_Reward, BuildPeriodicPoint);
    prefabs.RegisterPrefab(KEY_UI_BTN_Stage_ProgressBar_Reward, BuildStarBarPoint);
}

} // namespace fizz
