#include "Game/UserData/Cloud/CloudPopups.h"

#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The cloud's dates are in universal time, marked with a Z or not. One that cannot be read is shown as it came.
std::string ConvertToLocalTime(const std::string& dateString)
{
    const std::optional<DateTime> universal = DateTime::Parse(dateString);
    return universal ? Engine::Get().clock().ToLocal(*universal).ToString("yyyy-MM-dd HH:mm:ss") : dateString;
}

bool IsTextOrAbsent(const Json& value)
{
    return value.IsString() || value.IsNull();
}

std::string TextOf(const Json& value)
{
    return value.IsString() ? value.AsString() : "";
}

// The record as this device last sent it to the cloud, and the account whose cloud it went to. It is kept beside the
// player's record, not in it, so that it never travels with a copy.
constexpr std::string_view SentCopyKey = "CloudCopySent";

// It is written at once: the copy is in the cloud already.
void KeepSentCopy(const std::string& account, std::string gamedata)
{
    const Json sent = Json::Object{{"account", account}, {"gamedata", std::move(gamedata)}};
    GameManager::SavePlayerPrefsImmediate(SentCopyKey, sent.ToString());
    GameManager::ForceSave();
}

// Empty when this device last sent a copy to another account's cloud, or none.
std::string SentCopyTo(const std::string& account)
{
    const std::optional<Json> sent = Json::TryParse(GameManager::LoadPlayerPrefs(SentCopyKey));
    if (!sent || (*sent)["account"] != Json(account) || !(*sent)["gamedata"].IsString()) {
        return "";
    }
    return (*sent)["gamedata"].AsString();
}

// The language is this device's; everything else is the copy's, bounded by this device's clock already. The whole of
// it is written at once, so that the disk never holds half of one record and half of the other.
void SettleLoadedRecord(Language language)
{
    UserData& user = UserData::Instance();
    user.SaveAllUserData();
    user.userSettingData.ApplySwitches();
    user.userSettingData.SetLanguage(language);
    user.userShopData.LoadTimingPackageRemainTime();
}

} // namespace

const PopupCloudCopy::Copy* PopupCloudCopy::CachedCopy() const
{
    return _cachedData && _cachedUserId == GPGSManager::Instance().UserId() ? &*_cachedData : nullptr;
}

void PopupCloudCopy::SetRecentDate(Callback<bool> fetched)
{
    ShowRecentDate();
    if (CachedCopy()) {
        return;
    }
    const auto take = [this, fetched,
                       userId = GPGSManager::Instance().UserId()](const SaveLoadManager::Result_SaveLoadData& reply) {
        const Json& items = reply.data["items"];
        const bool isReadable = reply.result == Result::Success && (items.IsObject() || items.IsNull()) &&
                                IsTextOrAbsent(items["date"]) && IsTextOrAbsent(items["gamedata"]);
        if (isReadable) {
            _cachedData = Copy{TextOf(items["date"]), TextOf(items["gamedata"])};
            _cachedUserId = userId;
        }
        ShowRecentDate();
        fetched(isReadable);
    };
    SaveLoadManager::Get().Send_LoadData({this, take});
}

void PopupCloudCopy::ShowRecentDate()
{
    const Copy* copy = CachedCopy();
    recentDateText->SetText(copy && !copy->date.empty() ? ConvertToLocalTime(copy->date) : "-");
}

void PopupDataSave::InitializePopup()
{
    PopupBase::InitializePopup();
    saveButton->AddListener(this, &PopupDataSave::Save);
}

void PopupDataSave::ShowPopup(Callback<> saveCallBack)
{
    _saveCallBack = std::move(saveCallBack);
    ShowPopup();
    RefreshDate();
}

void PopupDataSave::RefreshDate()
{
    if (!CachedCopy()) {
        GameScene::Instance()->ShowSmallLoadingPopup();
    }
    SetRecentDate([](bool) { GameScene::Instance()->KillSmallLoadingPopup(); });
}

// The copy is the game as the player has it now, so that a load counts the player as away only from this moment on.
// It leaves the game as a write does: with the rewards on their way paid first.
void PopupDataSave::Save()
{
    GameScene& game = *GameScene::Instance();
    game.ShowSmallLoadingPopup();
    PendingPayout::SettleAll();
    game.StampRecentAccess();
    std::string copy = UserData::Instance().GetAllUserData();
    _sending = {GPGSManager::Instance().UserId(), copy};
    SaveLoadManager::Get().Send_SaveData(std::move(copy), {this, &PopupDataSave::OnSaved});
}

void PopupDataSave::OnSaved(const SaveLoadManager::Result_SaveLoadData& saved)
{
    UIManager& hud = *UIManager::Instance();
    if (saved.result == Result::TimeOut) {
        const int seconds = int((saved.dateTime - DateTime(TimeHelper::GetUniversalTime())).TotalSeconds());
        hud.ShowToastMessage(GameUtil::GetDes(Text::SaveTooOften), GameUtil::ConvertTimeToUnit(seconds, true, 1));
    } else if (saved.result == Result::Success) {
        KeepSentCopy(_sending.account, std::move(_sending.gamedata));
        hud.ShowToastMessage(Text::SaveSucceeded);
        _saveCallBack();
        ClearCachedData();
        RefreshDate();
    } else {
        hud.ShowToastMessage(Text::SaveFailed);
    }
    GameScene::Instance()->KillSmallLoadingPopup();
}

void PopupDataLoad::InitializePopup()
{
    PopupBase::InitializePopup();
    loadButton->AddListener(this, &PopupDataLoad::LoadCopy);
}

void PopupDataLoad::ShowPopup()
{
    SetRecentDate([](bool isFetched) {
        if (!isFetched) {
            UIManager::Instance()->ShowToastMessage(Text::LoadFailed);
        }
    });
    PopupBase::ShowPopup();
}

void PopupDataLoad::LoadCopy()
{
    const Copy* copy = CachedCopy();
    if (!copy || copy->gamedata.empty()) {
        return;
    }
    const Language language = UserData::Instance().userSettingData.UserLanguage();
    // The cached copy is the signed-in account's.
    if (!UserData::Instance().SetAllUserData(copy->gamedata, SentCopyTo(GPGSManager::Instance().UserId()))) {
        return UIManager::Instance()->ShowToastMessage(Text::LoadFailed);
    }
    GameScene& game = *GameScene::Instance();
    game.cloudLoadCallBack();
    SettleLoadedRecord(language);

    ClosePopup();
    PopupManager::Instance()->CloseAllPopup();
    PopupManager::Instance()->InitUserPopups();
    TutorialManager::Get().InitializeTutorial();
    game.ShowFullLoading(0.5f, true);
    game.InitStage(false);
    // With what the load changed since, so that a game ended at any moment from here goes on from what it played. The
    // good copy takes the loaded record too: the one that it held is the replaced record, and a start after a kill
    // would fill in from it what the loaded record lacks, the goods and items that the load took away among them.
    Engine::Get().store().RenewGoodCopy();
}

void PopupDeleteAccount::InitializePopup()
{
    PopupBase::InitializePopup();
    deleteButton->AddListener(this, &PopupDeleteAccount::OnClickDelete);
    inputField->onValueChanged.Connect(
        this, [this](const std::string& text) { deleteButton->SetEnabledColor(text == ConfirmWord); });
}

void PopupDeleteAccount::ShowPopup()
{
    PopupBase::ShowPopup();
    deleteButton->SetDisableColor();
}

// What a confirmed deletion leads to is not decided yet: the button checks the word and goes no further.
void PopupDeleteAccount::OnClickDelete()
{
    [[maybe_unused]] const bool isConfirmed = inputField->text() == ConfirmWord;
}

} // namespace fizz
