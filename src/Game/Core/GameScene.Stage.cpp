/*
 * Carries the game from one stage to the next and keeps the player's walls and the navigation mesh
 * in step with the stage. A switch raises a flag, covers the screen, rewrites the stage record,
 * and then InitStage clears the old stage and loads the new one. The load ends in a callback that
 * builds the stage and lowers the flag, and the finished stage reports back through OnStageBuilt.
 * The record in UserData is the shared state: InitStage loads whatever stage it names, so it must
 * be rewritten first.
 */
#include "Game/Core/GameScene.h"

#include "Engine/Engine.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Storage/Store.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Character/Staff.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Tiles/TileController.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/StageLayout.h"
#include "Game/Table/StageTables.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

bool IsLastTheme()
{
    // Themes count from 1, so the last one's index equals the number of rows.
    return Record().themeIndex >= GetTable<MapThemaTable>().Count();
}

void ReportPlayStart()
{
    KenroSdk::Event::LogPlayStart(GetTable<MapThemaTable>().GetStageCount(Record().stageIndex));
}

} // namespace

void GameScene::InitStage(bool isNext)
{
    // Kept until OnStageBuilt, which has no parameter to tell it what kind of build has ended.
    _stageBuild = isNext ? StageBuild::Next : StageBuild::FirstOfRun;
    ClearScene();
    if (currentStage) {
        currentStage->ResetStage();
        currentStage->node().SetActive(false);
        // The member is emptied before the node is destroyed, so nobody can reach the dying stage
        // through it.
        std::exchange(currentStage, nullptr)->node().Destroy();
    }

    UserData& user = UserData::Instance();
    user.SetGoods(GoodsType::Money, user.GetGoods(GoodsType::Money));

    // A stage index of 0 or less marks a record that has not begun. This is read before the theme
    // change below, which can alter the record; the index is then read afresh for LoadStage.
    const bool isFirst = Record().stageIndex <= 0;
    if (isFirst) {
        Record().ChangeThemeIndex(1, true);
        ReportPlayStart();
    }

    LoadStage(Record().stageIndex, isNext, isFirst);
    player->Init();
}

void GameScene::ClearScene()
{
    UIManager::Instance()->Init();
    CameraManager::Instance()->KillCameraEvent();
    // Characters killed by the scene do not take themselves off these lists, so the loops run over
    // unchanged vectors and the lists are emptied afterwards.
    for (const Ref<Customer>& customer : currentCustomers) {
        customer->Kill(true);
    }
    for (const Ref<Staff>& staff : currentStaffs) {
        staff->Kill(true);
    }
    if (currentStaffGuard) {
        currentStaffGuard->Kill(true);
    }
    currentCustomers.clear();
    currentStaffs.clear();
    currentStaffGuard = nullptr;
}

void GameScene::LoadStage(int stageIndex, bool isNext, bool isFirst)
{
    const std::string address =
        StageTemplateAddress(GetTable<StageTypeTable>().GetData(stageIndex).Concept, stageIndex);
    // The callback can run after this function has returned, so it captures copies, among them the
    // address that the error needs.
    const auto onLoad = [=, this](const Template* build) {
        if (build) {
            BuildStage(*build, stageIndex, isNext, isFirst);
        } else {
            StopWithError(address);
        }
    };
    ResourcesLoader::LoadResource<Template>(address, {this, onLoad});
}

void GameScene::BuildStage(const Template& build, int stageIndex, bool isNext, bool isFirst)
{
    // These resets come before the Instantiate, so they cannot wipe what the new stage sets up in
    // the managers as it is made.
    UIManager::Instance()->ResetStageUI();
    MissionManager::Instance()->InitPeriodicMission();
    MissionManager::Instance()->InitStageMission();
    HireManager::Instance()->InitStageInfo();
    PopupManager::Instance()->InitPopup();
    currentStage = Instantiate(build, node()).Get<StageObject>();
    // From here on another switch is accepted, although the stage's own InitStage routine has yet
    // to run.
    _isSwitchingStage = false;
    CameraManager::Instance()->InitCamera();
    currentStage->StartRoutine(currentStage->InitStage(stageIndex, isNext, isFirst));
}

void GameScene::OnStageBuilt()
{
    // The exchange puts the marker back to None, so the first-of-run branch is taken once for each
    // InitStage(false).
    if (std::exchange(_stageBuild, StageBuild::None) == StageBuild::FirstOfRun) {
        TellOfLostSave();
        OfferOfflineEarnings(CurrentAbsence());
    } else {
        PopupManager::Instance()->ShowOwedOfflineReward(); // What the build was away for.
    }
}

void GameScene::NextStage(bool isNextThema)
{
    // BeginSwitch would refuse as well, but returning here also keeps the toast from appearing
    // while the record is being rewritten.
    if (_isSwitchingStage) {
        return;
    }
    if (isNextThema ? IsLastTheme() : IsLastStage()) {
        UIManager::Instance()->ShowToastMessage(Text::NoFurtherStage);
    } else if (BeginSwitch()) {
        StartRoutine(NextStageProcess(isNextThema, false));
    }
}

void GameScene::MoveStage(int themeIndex, int stageIndex)
{
    // The record may change only after BeginSwitch, because the listeners it calls still settle
    // with the old stage.
    if (BeginSwitch()) {
        Record().ChangeThemeIndex(themeIndex, false);
        Record().ChangeStageIndex(stageIndex);
        StartRoutine(NextStageProcess(false, true));
    }
}

bool GameScene::BeginSwitch()
{
    // Tests and raises the flag in one step, so a listener that asks for another switch during the
    // callback is refused.
    if (std::exchange(_isSwitchingStage, true)) {
        return false;
    }
    stageSwitchCallBack();
    return true;
}

Routine GameScene::NextStageProcess(bool isNextThema, bool isFastMove)
{
    // The loading screen is awaited first, so that the old stage is taken down behind it.
    co_await ShowFullLoadingProcess(0.5f, isNextThema);

    // Both numbers are copied out because the reset below wipes them.
    const int theme = Record().themeIndex;
    const int stage = Record().stageIndex;
    LogManager::Log(fmt::format("m_{}_stage_clear", stage));

    Record() = {};
    // From theme 1, stage 101, a next stage calls ChangeStageIndex(102) alone and a next theme
    // calls ChangeThemeIndex(2, true) alone. After MoveStage the record already holds the target,
    // so both calls repeat its own numbers.
    if (isFastMove || isNextThema) {
        PopupManager::Instance()->ResetThemaPopup();
        Record().ChangeThemeIndex(isFastMove ? theme : theme + 1, true);
    }
    if (isFastMove || !isNextThema) {
        Record().ChangeStageIndex(isFastMove ? stage : stage + 1);
    }

    KenroSdk::Event::LogPlayEnd("win");
    // The start is reported after the record has changed, so it counts for the new stage.
    ReportPlayStart();
    InitStage(true);
}

bool GameScene::IsLastStage() const
{
    // The last two digits are the stage's number within its theme: 312 is number 12, the last one
    // where MaxStageCount is 12.
    return Record().stageIndex % 100 >= GetTable<MapThemaTable>().GetData(Record().themeIndex).MaxStageCount;
}

bool GameScene::IsCompleteAllStage() const
{
    return IsLastTheme() && IsLastStage();
}

void GameScene::SetPlayerArea()
{
    if (!currentStage) {
        return;
    }
    const auto [LB, LT, RB, RT] = currentStage->tileController->GetTileVertex();
    const Vec2 top = RT + Vec2{0, playerPadding.max.y};
    // Each wall starts at a corner of the floor and is pushed outwards by the padding: LB to the
    // left, RB to the right, RT up and LT down.
    const std::array walls{LB - Vec2{playerPadding.min.x, 0}, RB + Vec2{playerPadding.max.x, 0}, top,
                           LT - Vec2{0, playerPadding.min.y}, top};
    // The shorter list sets the limit, so without colliders nothing happens, and colliders past
    // the fifth stay where they are.
    for (size_t i = 0; i < std::min(walls.size(), playerAreaColliders.size()); ++i) {
        playerAreaColliders[i]->SetPosition(walls[i]);
    }
}

void GameScene::ScheduleNavMeshUpdate()
{
    // One waiting request stands for all that follow it. Three calls during a rebuild lead to a
    // single further rebuild once it ends.
    if (!_scheduledNavMeshProcess.IsRunning()) {
        _scheduledNavMeshProcess = StartRoutine(ScheduledNavMeshProcess());
    }
}

// A rebuild that is running has not seen the change, so the request waits for it instead of being dropped.
Routine GameScene::ScheduledNavMeshProcess()
{
    co_await _updateNavMeshProcess;
    UpdateNavMesh();
}

void GameScene::UpdateNavMesh()
{
    // A call during a rebuild is lost, so a change that must reach the mesh goes through
    // ScheduleNavMeshUpdate.
    if (!IsUpdatingNavMesh()) {
        _updateNavMeshProcess = StartRoutine(NavMeshProcess());
    }
}

Routine GameScene::NavMeshProcess()
{
    navMeshSurface->Rebuild();
    // Rebuild may still be at work when it returns, so listeners are told only once the surface
    // has stopped building.
    co_await WaitWhile([this] { return navMeshSurface->IsBuilding(); });
    navUpdateCallBack();
}

// The store says so only as it opens, which is once a run.
void GameScene::TellOfLostSave()
{
    const Store& store = Engine::Get().store();
    if (store.IsStartedAfresh()) {
        // The popup names the folder of the first file kept aside, so a store that started afresh
        // must list at least one.
        PopupManager::Instance()->ShowNewGamePopup(store.KeptAside().front().parent_path().string());
    }
}

} // namespace fizz
