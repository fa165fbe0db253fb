/*
 * Builds the HUD's mission panel as a tree of nodes and gives the parts that change to a
 * StageMissionProgress on the root. The root holds two views: the current mission with its gauge
 * and button, and the finished group, which starts hidden. Both views hang from that component's
 * node and store their parts in it, so the component has to exist before either view is built.
 * Looping Animator clips move the arrows, the glow and the star.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Mission/Screens/StageMissionProgress.h"
#include "Game/Mission/Templates/MissionTemplates.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {
namespace {

constexpr Vec2 PanelSize{584, 92};
constexpr Vec2 ButtonSize{132, 68};
constexpr float Margin = 13;

// The clip and its one track last equally long, so the loop starts again just as the swing ends.
// The node itself is returned, which lets a caller store it in the same expression.
Node& Swinging(Node& node, Channel channel, float from, float to, float seconds)
{
    node.Add<Animator>(Clip{.seconds = seconds, .loops = true, .tracks = {Swing("", channel, from, to, seconds)}});
    return node;
}

// One of the panel's two views: a row that starts with a picture.
std::pair<Node&, Image&> AddView(Node& panel, std::string name, std::string_view picture)
{
    Node& view = kit::Fill(kit::Row(panel, {.name = std::move(name), .gap = 14, .padding = Padding{Margin, 0}}));
    Node& tile = kit::Area(view, "Picture", {66, 66});
    kit::Background(tile, kit::Surface::Warm).borderScale = 0.6f;
    return {view, kit::Icon(tile, picture, 56)};
}

// Under the button, pointing up at it.
Node& AddArrow(Node& view)
{
    Image& arrow = kit::Icon(view, "UI_Icon_Arrow_Up", 60);
    // The button is the last in its row, so its middle lies the padding plus half its width from
    // the right edge: 13 + 66 = 79.
    kit::PinCentre(arrow, Anchor::BottomRight, {-Margin - ButtonSize.x / 2, -24});
    return Swinging(arrow.node(), Channel::Y, 0, -16, 0.7f);
}

void AddMissionView(StageMissionProgress& panel)
{
    // No picture is named here, as it depends on the mission; the icon is kept in the panel
    // instead.
    auto [view, icon] = AddView(panel.node(), "Current", {});
    panel.missionProgress = view;
    panel.missionIcon = icon;

    Node& details = kit::Column(view, {.flex = 1, .gap = 2, .align = Anchor::Left});
    panel.progressMissionTitle = kit::Label(details, {}, {.name = "Title", .font = kit::font::Small});
    const auto gauge = kit::Gauge(details, {.size = {0, 29}});
    panel.progressBarFill = gauge.fill;
    panel.progressMissionText = gauge.text;

    // The glow is 14 larger than the button both ways, 146 by 82, which leaves a rim of 7 on each
    // side. It shares the arrow's horizontal centre, so a change to Margin or ButtonSize moves
    // both.
    Image& glow = kit::Picture(view, "White_Box", ButtonSize + Vec2{14}, kit::color::Orange);
    kit::PinCentre(glow, Anchor::Right, {-Margin - ButtonSize.x / 2, 0});
    panel.glowEffect = Swinging(glow.node(), Channel::Opacity, 0, 0.8f, 1.2f);
    panel.gotoButton = kit::Button(view, {}, {.name = "Go", .size = ButtonSize, .scheme = kit::Scheme::YELLOW});
    panel.rewardArrow = AddArrow(view);
}

void AddGroupView(StageMissionProgress& panel)
{
    auto [view, icon] = AddView(panel.node(), "Complete", "UI_Icon_StarRating");
    Swinging(icon.node(), Channel::Turn, -10, 10, 1.2f);
    panel.groupComplete = kit::Hidden(view);
    panel.groupCompleteText = kit::Paragraph(view, {}, {.size = {0, 72}, .flex = 1, .align = Anchor::Left});
    panel.groupCompleteButton =
        kit::Button(view, {}, {.name = "Onward", .size = ButtonSize, .scheme = kit::Scheme::GREEN});
    // Unlike the mission view's arrow, this one is not kept: it shows and hides with its view.
    AddArrow(view);
}

} // namespace

StageMissionProgress& BuildMissionPanel(Node& parent)
{
    Node& root = kit::Area(parent, "MissionPanel", PanelSize);
    kit::Background(root, kit::Surface::Outlined);
    auto& panel = root.Add<StageMissionProgress>();
    panel.missionProgressButton = root.Add<Button>();
    AddMissionView(panel);
    AddGroupView(panel);
    panel.reddot = kit::RedDot(root);
    return panel;
}

} // namespace fizz
