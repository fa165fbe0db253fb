#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {

ChangeParts BuildChange(Node& parent, float font)
{
    Node& row = kit::Row(parent, {.name = "Change", .gap = 8});
    Label& current = kit::Label(row, {}, {.name = "Current", .font = font});
    Node& next = kit::Row(row, {.name = "Next", .gap = 8});
    kit::Label(next, "→", {.name = "Arrow", .font = font});
    return {current, next, kit::Label(next, {}, {.font = font, .color = kit::color::Good})};
}

} // namespace fizz
