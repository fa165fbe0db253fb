/*
 * Scales a column of HUD buttons to its parent's height and takes empty holders out of the layout.
 */
#include "Game/UI/Hud/EdgeColumn.h"

#include <algorithm>

namespace fizz {

void EdgeColumn::LateUpdate()
{
    const float bottom = node().Parent()->Get<Rect>()->LocalBox().min.y + marginBelow;
    const float room = node().LocalPosition().y - bottom;
    // Room of 600 for a height of 800 gives 0.75.
    const float scale = std::min(room / std::max(rect().Size().y, 1.f), 1.f);
    if (scale != node().LocalScale().y) {
        node().SetLocalScale(scale);
    }
}

void EdgeHolder::OnChildrenChanged()
{
    SizeRule rule = rect().Rule();
    rule.ignoresLayout = std::ranges::none_of(node().Children(), &Node::IsActive);
    rect().SetRule(rule);
}

} // namespace fizz
