/*
 * Brings the game from launch to a playable stage in a chain: Start sets up what comes before the
 * tables, BootProcess waits for the services, ResourcesProcess for tables, prefabs, sounds and
 * birds, and GameInitProcess loads the user's data and builds the stage. The loading bar marks the
 * way at 0.2, 0.4, 0.6 and 0.8. The chain ends early when the prefab or sound manager is absent or
 * a gate does not pass, and then _isLoadComplete stays unset, which keeps the pause handling idle.
 */
#include "Game/Core/GameScene.h"

#include "Engine/Base/Log.h"
#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"
#include "Game/Character/CharacterManager.h"
#include "Game/Character/Player.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/GameEventManager.h"
#include "Game/InGame/HireManager.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/LocalPushManager.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {

void GameScene::Start()
{
    UserData::Instance().userTutorialData.isSkipTutorial = true;
    InitFacebook();
    // The user's data is not loaded yet, so the language is read on its own, and the typesetter
    // gets it before the loading screen is shown.
    _savedLanguage = GameConfig::GetCurrentLanguage();
    GameConfig::TypesetIn(_savedLanguage);
    ReadTextsAhead();
    ShowFullLoading(0.2f, false);
    FirebaseManager::Init();
    LocalPushManager::Init();
    LocalPushManager::RemoveAllNotification();
    MissionManager::InitManager();
    HireManager::InitManager();
    StartRoutine(BootProcess());
}

// The back key opens the quit popup from the next step on, long before the tables load behind the services. A text
// table that cannot be read stops the game when the tables load.
void GameScene::ReadTextsAhead()
{
    try {
        Tables::ReadAhead<StringTable>();
    } catch (const TableError& error) {
        log::Error("{}", error.what());
    }
}

Routine GameScene::BootProcess()
{
    co_await FirebaseProcess();
    ShowFullLoading(0.4f, false);
    co_await ResourcesProcess();
}

Routine GameScene::ResourcesProcess()
{
    co_await Tables::Create();
    SetTipText(_savedLanguage);
    GameEventManager::Instance().Init();

    co_await PrefabManager::Init();
    // A failed Init shows as an absent instance, which the next step would dereference.
    if (!PrefabManager::Instance()) {
        co_return StopWithError(PrefabManager::Address);
    }
    co_await PrefabManager::Instance()->InitPool();

    co_await SoundManager::Init();
    if (!SoundManager::Instance()) {
        co_return StopWithError(SoundManager::Address);
    }
    SoundManager::Instance()->LoadPreferences();
    SoundManager::Instance()->listener = player->bodyTransform;
    co_await CharacterManager::Instance()->PreloadAllBirdBody();

    ShowFullLoading(0.6f, false);
    GameInitProcess();
}

void GameScene::GameInitProcess()
{
    TimeHelper::Init();
    // When the maintenance gate fails, the version gate is not tried. Either way out leaves the
    // user's data unloaded and the store's signal unconnected.
    if (!PassMaintenanceGate() || !PassVersionGate()) {
        return;
    }

    ShowFullLoading(0.8f, false);
    UserData::Instance().LoadAllUserData();
    CouponManager::InitCouponManager();
    CouponManager::Instance()->GetAutoCoupons();
    // The loaded record now decides the language, and ShowFullLoading has cleared the earlier tip.
    SetTipText(UserData::Instance().userSettingData.UserLanguage());
    if (testModeType == TestModeType::Collision || testModeType == TestModeType::Move) {
        StartTestMode();
    } else {
        InitStage(false);
    }
    // Until this is set, OnApplicationPause returns at once and StampRecentAccess writes nothing,
    // so a pause during the boot does not move the access time through them.
    _isLoadComplete = true;
    Engine::Get().store().beforeWrite.Connect(this, &GameScene::StampAtWrite);
    // The copy's absence is counted from its own last access by the stage that is built around it.
    cloudLoadCallBack.Connect(this, [this] { _stageBuild = StageBuild::FirstOfRun; });
    UserDataManager::InitInstance("UserDataManager");
    StartRoutine(InitAD());
}

// Plays on whatever the scene already holds, without a stage of the record's and without the HUD.
void GameScene::StartTestMode()
{
    ClearScene();
    UIManager::Instance()->HideHUD();
    KillFullLoading();
    CameraManager::Instance()->InitCamera();
    player->Init();
    player->canMove = true;
    UpdateNavMesh();
}

void GameScene::StopWithError(std::string_view address)
{
    log::Error("The game cannot go on without {}", address);
    // This can run before LoadAllUserData, so the language comes from GetCurrentLanguage, which
    // needs no loaded record.
    PopupManager::Instance()->ShowErrorPopup(GameConfig::GetCurrentLanguage(), {this, &GameScene::KillApplication});
}

} // namespace fizz
