/*
 * Brings up the outside services during the boot, decides whether the boot may go past the
 * maintenance and version checks, and schedules local notifications. The two checks read remote
 * values through FirebaseManager, so they rely on the wait for it that opens FirebaseProcess. A
 * failed check shows its popup and returns false to its caller. Both ways of scheduling a
 * notification end in SendLocalPushList, which has the last word on whether one is sent.
 */
#include "Game/Core/GameScene.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/GameVersion.h"
#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/LocalPushManager.h"
#include "Game/Service/MaintenanceInfo.h"
#include "Game/Service/SecretManager.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/Tables.h"
#include "Game/Text/Services.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Platform/Device.h"
#include "Platform/Social.h"

namespace fizz {
namespace {

constexpr int OrdinaryChannel = 0;

} // namespace

// No wait has a time-out: each service reports that it is ready also when its work has failed.
Routine GameScene::FirebaseProcess()
{
    co_await WaitUntil(FirebaseManager::IsInitFinish);
    // Inside this block each manager starts only after the one before it reports ready. Without a
    // login the whole block is skipped, Crashlytics included.
    if (FirebaseManager::IsFirebaseLogin()) {
        GPGSManager::Instance().InitGPGS();
        co_await WaitUntil([] { return GPGSManager::Instance().IsInitialized(); });

        SecretManager::Instance()->OnFirebaseInitComplete();
        co_await WaitUntil([] { return SecretManager::Instance()->IsInitialized(); });

        LocalManager::Instance()->OnFirebaseInitComplete();
        co_await WaitUntil([] { return LocalManager::Instance()->IsInitialized(); });

        FirebaseManager::InitializeCrashlytics();
    }
    // This step does not depend on the login. Without an instance there is nothing to start, and
    // waiting would hold up the boot.
    if (const Ref<KenroSdk> sdk = KenroSdk::Instance()) {
        sdk->Init();
        co_await WaitUntil(KenroSdk::IsInitialized);
    }
}

bool GameScene::PassMaintenanceGate()
{
    const MaintenanceInfo notice = MaintenanceInfo::Parse(FirebaseManager::getRemoteValueStr("Maintenance"));
    if (notice.isMaintenance) {
        PopupManager::Instance()->ShowMaintenancePopup(notice.TextFor(DeviceLanguage()), _savedLanguage,
                                                       Text::MaintenanceQuit, {this, &GameScene::KillApplication});
    }
    return !notice.isMaintenance;
}

bool GameScene::PassVersionGate()
{
    if (CheckGameVersion()) {
        return true;
    }
    // The store's address is read when the callback runs, not when the popup is made.
    const auto openStore = [] { Device::Instance()->OpenUrl(FirebaseManager::getRemoteValueStr("StoreURL")); };
    PopupManager::Instance()->ShowUpdatePopup(Text::UpdateTitle, Text::UpdateNeeded, 0, Text::UpdateButton, openStore,
                                              _savedLanguage);
    return false;
}

bool GameScene::CheckGameVersion()
{
    const std::string required = FirebaseManager::getRemoteValueStr("UpdateGameVersion_AOS");
    // An empty remote value means that no version is demanded, so the forced version is not looked
    // at either.
    if (required.empty()) {
        return true;
    }
    const std::string& version = Device::Instance()->Info().appVersion;
    const std::string forced = FirebaseManager::getRemoteValueStr("ForceUpdateGameVersion_AOS");
    // Both tests must pass: a version that is at least the required one is still turned away if
    // the forced value asks for an update.
    return !GameVersion::IsUpdateRequired(version, forced) && GameVersion::IsAtLeast(version, required);
}

void GameScene::InitFacebook()
{
    const Ref<Social> social = Social::Instance();
    if (social && social->IsInitialized()) {
        social->ActivateApp();
    } else if (social) {
        // ActivateApp has to wait for the initialization. The callback holds its own Ref, so the
        // object is still there when it runs.
        social->Initialize().Then(this, [social] { social->ActivateApp(); });
    }
}

// The advertisement service starts by itself, so there is nothing to wait for.
Routine GameScene::InitAD()
{
    co_await NextFrame();
}

void GameScene::SetLowSpec(bool isLowSpec)
{
    Device::Instance()->SetResolutionScale(isLowSpec ? 0.5f : 1);
}

void GameScene::SetLocalPush() const
{
    const UserData& user = UserData::Instance();
    // Before the boot has handed over, or up to stage 1, nothing is scheduled.
    if (_isLoadComplete && user.userSettingData.IsAlarm() && user.userStageData.stageIndex > 1) {
        SendLocalPushList(LocalPushType::OfflineMax, int(GameConfig::Time_Offline_Money()));
    }
}

void GameScene::SendLocalPushList(LocalPushType localPushIndex, int pushTime)
{
    const auto& row = GetTable<Table_LocalNotification>().GetData(int(localPushIndex));
    // A delay that is not positive, or a row whose Index is not positive, means no notification.
    if (pushTime > 0 && row.Index > 0) {
        LocalPushManager::SendNotification(OrdinaryChannel, row.Index, GameUtil::GetDes(row.Title),
                                           GameUtil::GetDes(row.Content), pushTime, "");
    }
}

void GameScene::SetLocalTimePush(int hour, LocalPushType type)
{
    const DateTime now = TimeHelper::GetCurrentDateTime();
    const DateTime today = now.Date().AddHours(hour);
    // If the hour has already struck today, the target moves to tomorrow. At 21:30 with hour 20
    // that gives 22.5 hours, or 81000 seconds; at 09:00 it is still today, 39600 seconds away.
    const DateTime target = now > today ? today.AddDays(1) : today;
    SendLocalPushList(type, int((target - now).TotalSeconds()));
}

void GameScene::RemoveLocalPush()
{
    LocalPushManager::RemoveAllNotification();
}

} // namespace fizz
