/*
 * Assembles the small widget groups that upgrade rows share, and hands back references to the
 * parts that a row fills in later.
 */
#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {

ChangeParts BuildChange(Node& parent, float font)
{
    Node& row = kit::Row(parent, {.name = "Change", .gap = 8});
    // The current value stays outside the "Next" row, so that hiding that row takes the arrow and
    // the next value away together.
    Label& current = kit::Label(row, {}, {.name = "Current", .font = font});
    Node& next = kit::Row(row, {.name = "Next", .gap = 8});
    kit::Label(next, "→", {.name = "Arrow", .font = font});
    return {current, next, kit::Label(next, {}, {.font = font, .color = kit::color::Good})};
}

Image& BuildIconTile(Node& card)
{
    Node& tile = kit::Area(card, "Tile", Vec2{100});
    kit::Background(tile, "White_Box", kit::color::Butter);
    return kit::Icon(tile, {}, 80);
}

JumpRewardBar BuildJumpRewardBar(Node& parent)
{
    JumpRewardBar bar;
    Node& way = kit::Row(parent, {.name = "Way", .size = {0, 34}, .gap = 6});
    const auto gauge = kit::Gauge(way, {.fill = "Gauge_Gold"});
    bar.rewardFill = gauge.fill;
    bar.rewardLevel = gauge.text;
    bar.upgradeFill = kit::Fill(kit::Picture(gauge, "Gauge_Green", {}, kit::color::White.WithAlpha(0.55f)), 3);
    // First among its siblings, the green fill lies behind the gold one and shows only where the
    // next purchase reaches further.
    bar.upgradeFill->node().SetAsFirstSibling();
    bar.upgradeFill->borderScale = gauge.fill.borderScale;
    const auto reward =
        kit::Amount(way, {}, {}, {.name = "Reward", .font = kit::font::Small, .color = kit::color::Good});
    bar.rewardObject = reward.node();
    bar.rewardIcon = reward.icon;
    bar.rewardText = reward.text;
    return bar;
}

} // namespace fizz
