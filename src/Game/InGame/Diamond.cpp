/*
 * Ties the player's entry into a zone to the diamond popup, and unties it before the node goes
 * back to its pool.
 */
#include "Game/InGame/Diamond.h"

#include "Engine/Tween/Tween.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void Diamond::InitTrigger()
{
    productTrigger->onPlayerEnter.ConnectOnce(this, [] { PopupManager::Instance()->ShowDiamondPopup(); });
}

void Diamond::Kill()
{
    productTrigger->onPlayerEnter.Disconnect(this);
    productTrigger->node().SetActive(true);
    // Ended before pooling, so that no tween goes on moving a node that has been given back.
    tween::Kill(node());
    PrefabManager::Instance()->KillPrefab(KEY_Diamond, node());
}

} // namespace fizz
