/*
 * Builds two displays of stage progress: a row of stars with a score, and a gauge with reward
 * points on it. Each star or point gets hidden rays and its own hidden reward bubble, and joins
 * its owner's list in number order, so number 1 is at index 0. Fill, visibility and texts are left
 * at their starting state.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Mission/StarRating.h"
#include "Game/UI/Progress/RewardHint.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Game/UI/Progress/StageProgressReward.h"
#include "Game/UI/Progress/StageProgressUI.h"
#include "Game/UI/Progress/StarProgressBar.h"
#include "Game/UI/Templates/HudTemplates.h"

namespace fizz {
namespace {

constexpr float StarSize = 42;
constexpr float PointSize = 60;
constexpr int PointCount = 5;

// RewardHint fixes how many entries there are. Each gets an icon followed by its amount, so the
// pairs stand in order in the bubble, and both start hidden so that unused entries do not show.
RewardHint& BuildRewardHint(Node& over)
{
    Node& bubble = kit::Hidden(kit::Bubble(over, {.name = "Reward"}));
    bubble.Get<Rect>()->SetAnchor(Anchor::Top);
    auto& hint = bubble.Add<RewardHint>();
    for (RewardHint::Entry& entry : hint.entries) {
        entry.icon = kit::Hidden(kit::Icon(bubble, "", 40));
        entry.amount = kit::Hidden(kit::Label(bubble, {}, {.font = kit::font::Small}));
    }
    return hint;
}

StarProgressBar& BuildStar(Node& row, int number)
{
    // Made at the first call and shared by all stars, which is possible because it is const. The
    // trigger "Fill" plays one swell of 0.4 s, and then `next` leads back to Idle.
    static const auto Graph = std::make_shared<const AnimatorGraph>(
        AnimatorGraph{.states = {{.name = "Idle"},
                                 {.name = "Fill",
                                  .clip = {.seconds = 0.4f, .tracks = {Swing("", Channel::Scale, 1, 1.4f, 0.4f)}},
                                  .trigger = "Fill",
                                  .next = "Idle"}}});

    Node& node = kit::Area(row, fmt::format("Star{}", number), Vec2{StarSize});
    auto& star = node.Add<StarProgressBar>();
    // Added first so that the rays lie behind the star. The full star goes over the empty one, and
    // with a fill of 0 only the empty one shows.
    star.rewardEffect = kit::Hidden(kit::Rays(node, 2 * StarSize)).node();
    kit::Picture(node, "UI_Icon_Star_Empty", Vec2{StarSize});
    star.fill = kit::Picture(node, "UI_Icon_Star", Vec2{StarSize});
    star.fill->fillAmount = 0;
    star.button = node.Add<Button>();
    star.rewardBubble = BuildRewardHint(node);
    // The track has no node name, so the whole star swells with everything under it.
    node.Add<Animator>(Graph);
    return star;
}

StageProgressReward& BuildPoint(Image& gauge, int number)
{
    // Every point starts hidden at the left edge of the fill, one on top of another; nothing here
    // spreads them out.
    Node& node = kit::PinCentre(kit::Area(gauge, fmt::format("Point{}", number), Vec2{PointSize}), Anchor::Left);
    auto& point = kit::Hidden(node).Add<StageProgressReward>();
    point.rewardEffect = kit::Hidden(kit::Rays(node, 2 * PointSize)).node();
    point.buttonIcon = kit::Icon(node, "UI_Icon_Star_Empty", PointSize);
    // Taken from the icon made just above, so the two states cannot start out of step.
    point.offIcon = point.buttonIcon->sprite;
    point.onIcon = Sprite::Named("UI_Icon_Star");
    point.selectImage = kit::Hidden(kit::Icon(node, "UI_Icon_Check", 40)).node();
    point.button = kit::Tappable(node);
    point.rewardBubble = BuildRewardHint(node);
    return point;
}

} // namespace

StageProgressUI& BuildStarRating(Node& parent)
{
    Node& row = kit::Row(parent, {.name = "Rating", .size = {0, 48}, .gap = 12});
    auto& rating = row.Add<StageProgressUI>();
    rating.stageText = kit::Label(row, {}, {.name = "Stage", .outlined = true});
    Node& stars = kit::Row(row, {.name = "Stars", .gap = 1});
    for (int number = 1; number <= MaxStarRating; ++number) {
        rating.stageProgressRewardList.emplace_back(BuildStar(stars, number));
    }
    rating.starRatingText = kit::Label(row, {}, {.name = "Score", .font = kit::font::Small, .outlined = true});
    return rating;
}

StageProgressBar& BuildStageProgressBar(Node& parent)
{
    const auto gauge = kit::Gauge(parent, {.name = "Progress", .size = {480, 30}, .fill = "Gauge_Gold"});
    auto& bar = gauge.node().Add<StageProgressBar>();
    bar.progressGuage = gauge.fill;
    // The back has the full length of the bar, however far the fill has come.
    bar.barTransform = gauge.back.rect();
    for (int number = 1; number <= PointCount; ++number) {
        bar.stageProgressRewards.emplace_back(BuildPoint(gauge.fill, number));
    }
    return bar;
}

} // namespace fizz
