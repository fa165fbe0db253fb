/*
 * Shows pooled bubbles over things on the floor: inside the anchor's canvas where it has one,
 * otherwise at a world position.
 */
#include "Game/InGame/Bubbles/WorldBubble.h"

#include "Engine/Widgets/Canvas.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {

Node& WorldBubble::Layer()
{
    return *UIManager::Instance()->inGameUITransform;
}

void WorldBubble::Kill(std::string_view poolKey)
{
    PrefabManager::Instance()->KillPrefab(poolKey, node());
}

void WorldBubble::ShowAt(Node& anchor)
{
    if (const Canvas* canvas = anchor.GetInChildren<Canvas>()) {
        node().SetParent(canvas->node(), Node::Keep::Local);
        // Keep::Local carries the old local offset over to the canvas, so it is zeroed to put the
        // bubble at the canvas's own origin.
        node().SetLocalPosition({});
        node().SetActive(true);
    } else {
        ShowAt(anchor.Position());
    }
}

void WorldBubble::ShowAt(Vec2 position)
{
    node().SetPosition(position);
    node().SetActive(true);
}

} // namespace fizz
