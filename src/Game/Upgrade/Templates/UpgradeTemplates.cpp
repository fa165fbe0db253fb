/*
 * Passes one manager through the product, management and progress groups in turn; registering
 * templates also takes in the older ones, which have no popup step here.
 */
#include "Game/Upgrade/Templates/UpgradeTemplates.h"

#include "Game/Upgrade/Templates/OlderTemplates.h"
#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {

void BuildUpgradePopups(PopupManager& popups)
{
    BuildProductPopup(popups);
    BuildManagementPopups(popups);
    BuildProgressPopups(popups);
}

void RegisterUpgradeTemplates(PrefabManager& prefabs)
{
    RegisterProductTemplates(prefabs);
    RegisterManagementTemplates(prefabs);
    RegisterProgressTemplates(prefabs);
    RegisterOlderUpgradeTemplates(prefabs);
}

} // namespace fizz
