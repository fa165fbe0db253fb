#include "Game/Core/GameScene.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tween.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void GameScene::OnApplicationPause(bool isPaused)
{
    if (!_isLoadComplete) {
        return;
    }
    if (isPaused) {
        Pause();
    } else {
        Resume();
    }
}

void GameScene::Pause()
{
    SoundManager::Instance()->PauseBGM();
    StampRecentAccess();
    SetLocalPush();
}

void GameScene::StampRecentAccess()
{
    if (_isLoadComplete && _stageBuild != StageBuild::FirstOfRun) {
        UserData::Instance().userTimeData.SetRecentAccessTime();
    }
}

// While the game is paused, the moment of the pause stands: the absence counts from it.
void GameScene::StampAtWrite()
{
    if (!Engine::Get().IsPaused()) {
        StampRecentAccess();
    }
}

void GameScene::Resume()
{
    SoundManager::Instance()->ResumeBGM();
    InitFacebook();
    RemoveLocalPush();

    UserData::Instance().userShopData.ResumeOffers();
    UserTimeData& time = UserData::Instance().userTimeData;
    if (TimeHelper::GetCurrentDateTime().Date() != time.RecentAccessDateTime().Date()) {
        time.OnDayChanged();
    }
    if (_stageBuild == StageBuild::FirstOfRun) {
        return;
    }

    // While a switch of stage runs, the stage that earned is going; the one that is coming prices and takes the reward.
    // Until then the absence is owed, as every one is until it is collected.
    const Absence absence = CurrentAbsence();
    if (_stageBuild == StageBuild::None && !_isSwitchingStage) {
        OfferOfflineEarnings(absence);
    } else {
        PopupManager::Instance()->CountOfflineTime(absence.savedTick, absence.seconds);
    }
    time.SetRecentAccessTime();
    if (float(absence.seconds) > GameConfig::Time_Offline_Money_Min()) {
        offlineCallBack(absence.seconds);
    }
}

// In universal time, which neither a journey nor summer time moves.
GameScene::Absence GameScene::CurrentAbsence()
{
    const UserTimeData& time = UserData::Instance().userTimeData;
    const TimeSpan absence = DateTime(TimeHelper::GetUniversalTime()) - DateTime(time.recentAccessTime);
    return {time.recentAccessTime, absence.Ticks() / TimeSpan::TicksPerSecond};
}

void GameScene::OfferOfflineEarnings(Absence absence)
{
    PopupManager::Instance()->ShowOfflinePopup(absence.savedTick, absence.seconds);
}

void GameScene::KillApplication()
{
    tween::KillAll();
    FirebaseManager::ReleaseApp();
    Engine::Get().RequestQuit();
}

} // namespace fizz
