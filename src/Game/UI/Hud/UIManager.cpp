#include "Game/UI/Hud/UIManager.h"

#include "Engine/Widgets/Rect.h"
#include "Game/UI/Hud/Joystick.h"

#include <algorithm>

namespace fizz {

Rect& UIManager::CanvasRect() const
{
    return *node().Get<Rect>();
}

bool UIManager::IsCovered() const
{
    const auto isInUse = [](const Node& layer) { return std::ranges::any_of(layer.Children(), &Node::IsActive); };
    return isInUse(*cutsceneTransform) || isInUse(*adTransform);
}

void UIManager::Init()
{
    InitGoods();
    joystick->Init();
    // TODO(hud): the first-time wiring, and the rest of what every stage resets.
}

void UIManager::HideHUD()
{
    hudTransform->SetActive(false);
}

} // namespace fizz
