/*
 * Fills the registries that the game draws its sounds and templates from. Application calls this
 * once its services have started and before it instantiates the main scene, so what is registered
 * here is there when that scene is built. Sounds, clear pictures and the intro cutscene are
 * registered on their own, while the other templates go into one shared PrefabManager.
 */
#include "App/Registries.h"

#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Character/Templates/StaffTemplates.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/Templates/EffectTemplates.h"
#include "Game/Core/Templates/IntroCutscene.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/InGame/Templates/FacilityTemplates.h"
#include "Game/InGame/Templates/StageTemplates.h"
#include "Game/Mission/Templates/MissionTemplates.h"
#include "Game/Service/Templates/MailTemplates.h"
#include "Game/Service/Templates/ServiceTemplates.h"
#include "Game/Shop/Templates/OfferTemplates.h"
#include "Game/Shop/Templates/RewardPopups.h"
#include "Game/Shop/Templates/ShopTemplates.h"
#include "Game/UI/Templates/GenericPopups.h"
#include "Game/UI/Templates/LoadingScreens.h"
#include "Game/UI/Templates/MenuTemplates.h"
#include "Game/UI/Templates/TutorialTemplates.h"
#include "Game/Upgrade/Templates/UpgradeTemplates.h"

namespace fizz {

void RegisterAssets()
{
    RegisterSounds(SoundManager::Register());
    RegisterClearPictures();
    RegisterIntroCutscene();

    // The calls below all add to this one registry, each for its own part of the game. A new
    // family of templates needs its call here as well.
    PrefabManager& prefabs = PrefabManager::Register();
    RegisterStageTemplates(prefabs);
    RegisterFacilityTemplates(prefabs);
    RegisterEffectTemplates(prefabs);
    RegisterCharacterTemplates(prefabs);
    RegisterStaffTemplates(prefabs);
    RegisterMenuTemplates(prefabs);
    RegisterMailTemplates(prefabs);
    RegisterCostumeTemplates(prefabs);
    RegisterGenericTemplates(prefabs);
    RegisterMissionTemplates(prefabs);
    RegisterRewardTemplates(prefabs);
    RegisterTutorialTemplates(prefabs);
    RegisterUpgradeTemplates(prefabs);
    RegisterServiceTemplates(prefabs);
    RegisterShopTemplates(prefabs);
    RegisterOfferTemplates(prefabs);
}

} // namespace fizz
