#include "Game/InGame/Diamond.h"

#include "Engine/Tween/Tween.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ColliderTrigger.h"

namespace fizz {

void Diamond::InitTrigger()
{
    productTrigger->onPlayerEnter.ConnectOnce(this, [] {
        // TODO(unopened): PopupManager::ShowDiamondPopup().
    });
}

void Diamond::Kill()
{
    productTrigger->onPlayerEnter.Disconnect(this);
    productTrigger->node().SetActive(true);
    tween::Kill(node());
    PrefabManager::Instance()->KillPrefab(KEY_Diamond, node());
}

} // namespace fizz
