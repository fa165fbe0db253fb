/*
 * Takes the requests for advertisements and brings each accepted one to a single outcome. The
 * static calls settle what needs no advertisement and pass the rest to ShowAd, which puts the
 * callbacks into the type's slot and sets _showing. The advertisement's events return through
 * OnAdClosed, OnAdEnded and SafeInvokeCallback. The last of these empties the slot before it runs
 * a callback, so a later event of the same showing finds nothing left to run.
 */
#include "Game/Shop/TEMP_AD.h"

#include "Game/Core/GameConfig.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/Tables.h"
#include "Game/Text/Ads.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"
#include "Platform/Device.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

void NoteInHistory(int adIndex, bool isSave)
{
    if (isSave) {
        UserData::Instance().userTimeData.SetADHistory(adIndex);
    }
}

} // namespace

bool TEMP_AD::Holds(std::initializer_list<int> items)
{
    return std::ranges::any_of(items, [](int item) { return UserData::Instance().GetItem(item) > 0; });
}

bool TEMP_AD::IsPlaying()
{
    const Ref<TEMP_AD> service = Instance();
    return service && (service->_isInterstitialPlaying || service->_showing);
}

std::string TEMP_AD::GetCountryFromRegion()
{
    return Device::Instance() ? Device::Instance()->Info().region : "";
}

int TEMP_AD::GetNationalGroupID()
{
    return GetTable<LangControlTable>().GetGroup(GetCountryFromRegion());
}

void TEMP_AD::ShowRewardAD(IdOf<RecordBuffType> adIndex, IdOf<RecordBuffType_Kenro> adIndex_Kenro,
                           Callback<> successCallback, Callback<> failCallback, bool isSave)
{
    using namespace GameConfig;
    // This comes before the check for items, so a request made during an advertisement is dropped
    // even for a player who holds one.
    if (Instance() && Instance()->_showing) {
        return;
    }
    // Checked before the service is needed: a holder gets the reward in a scene without it too.
    if (Holds({RemoveInterstitialADIndex, RemoveRewardADIndex, RemoveRewardAD_Chapter_Index})) {
        NoteInHistory(adIndex, isSave);
        return successCallback();
    }
    if (!Instance()) {
        return failCallback();
    }
    // Captured by value, since the callback runs long after this call has returned. The event is
    // logged here and not for item holders, so it counts advertisements really watched.
    const auto reward = [adIndex = int(adIndex), successCallback, isSave] {
        NoteInHistory(adIndex, isSave);
        FirebaseManager::LogEvent("ad_watch", {{"buff_type", ToString(RecordBuffType(adIndex))}});
        successCallback();
    };
    Instance()->ShowAd(AdType::Rewarded, adIndex_Kenro, {.OnSuccess = reward, .OnFail = std::move(failCallback)});
}

void TEMP_AD::ShowInterstitialAD(IdOf<RecordBuffType> adIndex, Callback<> closeCallback, Callback<> failCallback,
                                 bool isSave)
{
    if (Instance() && Instance()->_showing) {
        return;
    }
    if (Holds({GameConfig::RemoveInterstitialADIndex, GameConfig::RemoveInterstitialAD_Chapter_Index})) {
        NoteInHistory(adIndex, isSave);
        return closeCallback();
    }
    if (!Instance()) {
        return failCallback();
    }
    Instance()->ShowAd(AdType::Interstitial, int(RecordBuffType_Kenro::interstitial),
                       {.OnFail = std::move(failCallback), .OnClose = std::move(closeCallback)});
}

void TEMP_AD::ShowAd(AdType type, int adIndex, AdCallback callbacks)
{
    // The paid event brings no placement with it, so onPaidEvent reads it from here.
    _adIndex = adIndex;
    // A request that comes too early starts the loading and fails at once; it is not kept for
    // later, and the player has to ask again.
    if (!_isAdInitialized) {
        InitializeAds();
        return callbacks.OnFail();
    }
    if (!IsAdLoaded(type)) {
        UIManager::Instance()->ShowToastMessage(Text::AdNotLoaded);
        LoadAd(type);
        return callbacks.OnFail();
    }
    // Both are in place before Show, so that a failure reported from within it would find them.
    _showing = type;
    Slot(type).callbacks = std::move(callbacks);
    Slot(type).ad->Show();
}

// By now the reward of a rewarded advertisement has emptied its slot; if it has not, there was none.
void TEMP_AD::OnAdClosed(AdType type, bool wasWatched)
{
    // Loading starts before the callbacks run, so the next advertisement is already on its way
    // while they work.
    LoadAd(type);
    OnAdEnded(type, type == AdType::Interstitial && wasWatched ? &AdCallback::OnClose : &AdCallback::OnFail);
}

void TEMP_AD::OnAdEnded(AdType type, Callback<> AdCallback::* outcome)
{
    // Cleared before the callback, which may then ask for the next advertisement without being
    // ignored.
    if (_showing == type) {
        _showing.reset();
    }
    SafeInvokeCallback(type, outcome);
}

void TEMP_AD::SafeInvokeCallback(AdType type, Callback<> AdCallback::* outcome)
{
    // Emptied before the call, because the callback may store new callbacks in this same slot;
    // emptying it afterwards would wipe them.
    const AdCallback callbacks = std::exchange(Slot(type).callbacks, {});
    (callbacks.*outcome)();
    // Saved after the callback, so that what it granted is included.
    UserDataManager::RequestSave();
}

void TEMP_AD::onPaidEvent(AdType type, double ecpm) const
{
    // The eCPM is the price of a thousand showings: 2.5 makes 0.0025 for this one. Zero or less is
    // not reported.
    if (const double revenue = ecpm / 1000; revenue > 0) {
        const auto placement = RecordBuffType_Kenro(_adIndex);
        // A number that the enum doesn't define goes out under the name "none", but the number
        // itself is still sent as the last argument.
        KenroSdk::Event::OnAdxRevenuePaidEvent(revenue, Settings::Get().ads.networkName,
                                               IsDefined(placement) ? ToString(placement) : "none", UnitId(type),
                                               std::to_string(_adIndex));
    }
}

} // namespace fizz
