#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums.h"

namespace fizz {

class Customer;
class NavSurface;
class Player;
class PopupBase;
class PopupLoading;
class PopupSmallLoading;
class Staff;
class Staff_Guard;
class StageObject;

// The root of the game: boots it, holds the stage and who lives on it, switches stages, and answers pause and resume.
class GameScene : public SceneSingleton<GameScene> {
public:
    // Set by the scene's template.
    Ref<Player> player;
    Ref<NavSurface> navMeshSurface;
    Ref<Node> customerParent;
    Ref<Node> staffParent;
    Ref<PopupLoading> fullLoadingObject;
    Ref<PopupSmallLoading> popupSmallLoading;
    Ref<PopupBase> popupAdLoading;
    TestModeType testModeType = TestModeType::None;

    // Empty while a stage is being loaded.
    Ref<StageObject> currentStage;

    // Characters add themselves when they are made, and remove themselves unless the scene kills them.
    std::vector<Ref<Customer>> currentCustomers;
    std::vector<Ref<Staff>> currentStaffs;
    Ref<Staff_Guard> currentStaffGuard;

    // After every rebuild of the navigation mesh.
    Signal<> navUpdateCallBack;

    // On resume after a long absence, with its seconds.
    Signal<int64_t> offlineCallBack;

    // As a switch of stage begins, while the record is still the old stage's: the last moment to pay what is owed.
    Signal<> stageSwitchCallBack;

    // A cloud copy has taken the record's place: whatever was still owed to the old one is dropped.
    Signal<> cloudLoadCallBack;

    // Whether the boot has handed over to the game.
    bool IsLoadComplete() const { return _isLoadComplete; }

    // Stages. NextStage and MoveStage do nothing while a switch is running.
    void InitStage(bool isNext);
    void NextStage(bool isNextThema);
    void MoveStage(int themeIndex, int stageIndex);
    bool IsSwitchingStage() const { return _isSwitchingStage; }
    bool IsLastStage() const;
    bool IsCompleteAllStage() const;

    // The stage calls this once it is built. It brings the offer of the offline earnings: on the run's first stage
    // what the absence before it earned, on every stage what is still owed.
    void OnStageBuilt();

    // The player is in the game at this moment: the next absence counts from it. Until a stage that offers the
    // offline earnings (the run's first, or one rebuilt around a cloud copy) has counted them, the stored time is the
    // one that they count from, and it stays.
    void StampRecentAccess();

    // Puts the player's walls (left, right, top, bottom, top) around the stage's floor. The mesh holds the bird
    // without them, and the scene has none.
    std::vector<Ref<Node>> playerAreaColliders;
    Box playerPadding; // Left and bottom, right and top.
    void SetPlayerArea();

    // The navigation mesh. Scheduled requests become one rebuild; UpdateNavMesh is dropped while one is running.
    void ScheduleNavMeshUpdate();
    void UpdateNavMesh();
    bool IsUpdatingNavMesh() const { return _updateNavMeshProcess.IsRunning(); }

    // The full loading screen: with the title, or between stages, where `isInit` asks for the picture of the theme
    // that has been cleared. Each empties the tip. KillFullLoading fills the bar, ends the screen and calls back.
    void ShowFullLoading(float endValue, bool isInit);
    Routine ShowFullLoadingProcess(float endValue, bool isInit);
    void KillFullLoading(Callback<> callBack = {});
    bool IsActiveFullLoading() const;
    void SetTipText(Language language);

    // The popups that hold the player up while a request runs or an advertisement loads.
    void ShowSmallLoadingPopup();
    void KillSmallLoadingPopup();
    void ShowAdLoadingPopup();
    void KillAdLoadingPopup();
    bool IsSmallLoading() const;

    // Notifications. SetLocalPush schedules the one that the offline earnings are full, if the player wants it;
    // SetLocalTimePush one for the next time that the clock strikes that hour.
    void SetLocalPush() const;
    static void SendLocalPushList(LocalPushType localPushIndex, int pushTime);
    static void SetLocalTimePush(int hour, LocalPushType type);
    static void RemoveLocalPush();

    static void SetLowSpec(bool isLowSpec);

    void KillApplication();

private:
    struct Absence {
        int64_t savedTick;
        int64_t seconds;
    };

    enum class StageBuild { None, FirstOfRun, Next };

    // GameScene.Boot.cpp
    void Start() override;
    static void ReadTextsAhead();
    Routine BootProcess();
    Routine ResourcesProcess();
    void GameInitProcess();
    void StartTestMode();
    void StopWithError(std::string_view address);

    // GameScene.Services.cpp. A gate that is not passed shows its popup, and the boot ends there.
    static Routine FirebaseProcess();
    bool PassMaintenanceGate();
    bool PassVersionGate();
    static bool CheckGameVersion();
    void InitFacebook();
    static Routine InitAD();

    // GameScene.Stage.cpp
    void ClearScene();
    void LoadStage(int stageIndex, bool isNext, bool isFirst);
    void BuildStage(const Template& build, int stageIndex, bool isNext, bool isFirst);
    Routine NextStageProcess(bool isNextThema, bool isFastMove);
    bool BeginSwitch();
    Routine ScheduledNavMeshProcess();
    Routine NavMeshProcess();
    static void TellOfLostSave();

    // GameScene.LifeCycle.cpp
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { KillApplication(); }
    void Pause();
    // Every write carries the moment that it is made at, so that a game ended on the spot after any write, a timed
    // one, one at focus lost or one of a setting, pays no absence for the time played before it.
    void StampAtWrite();
    void Resume();
    static Absence CurrentAbsence();
    void OfferOfflineEarnings(Absence absence);

    Language _savedLanguage{};
    bool _isLoadComplete = false;
    bool _isSwitchingStage = false;
    StageBuild _stageBuild = StageBuild::None;
    RoutineHandle _updateNavMeshProcess;
    RoutineHandle _scheduledNavMeshProcess;
};

} // namespace fizz
