/*
 * Settles the consent, starts the advertisement network and keeps both slots filled. Start leads
 * through InitializeADX and InitializeADXWithGdprType to InitializeAds, which fills the slots and
 * starts the timeout check. LoadAd stamps a slot with the time, and the end of the load, good or
 * bad, clears the stamp. A stamp that grows too old makes CheckAdLoadTimeout replace both slots
 * through Reinitialize.
 */
#include "Game/Shop/TEMP_AD.h"

#include "Engine/Base/Log.h"
#include "Platform/AdConsent.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

constexpr float TimeoutCheckInterval = 10;
constexpr double MaxAdLoadWaitTime = 300;

ConsentMode ModeFor(const Answer<AdConsent::Status>& form)
{
    if (form.IsSuccess() && form.value == AdConsent::Status::Required) {
        return ConsentMode::Denied;
    }
    if (form.IsSuccess() && form.value == AdConsent::Status::Obtained) {
        return ConsentMode::Confirmed;
    }
    return ConsentMode::NotRequired;
}

} // namespace

void TEMP_AD::Start()
{
    StartRoutine(InitializeADX());
}

// Trouble with the consent never stops the service.
Routine TEMP_AD::InitializeADX()
{
    ConsentMode mode = ConsentMode::NotRequired;
    const Reply<> update = AdConsent::Instance()->UpdateInformation(false);
    co_await update;
    if (update->IsSuccess()) {
        const Reply<AdConsent::Status> form = AdConsent::Instance()->ShowFormIfRequired();
        co_await form;
        mode = ModeFor(*form);
    }
    co_await InitializeADXWithGdprType(mode);
}

Routine TEMP_AD::InitializeADXWithGdprType(ConsentMode mode)
{
    const auto& settings = Settings::Get().ads;
    co_await AdNetwork::Instance()->Initialize(
        {.appId = settings.appId, .testDeviceIds = settings.testDeviceIds, .consent = mode, .isLogging = true});
    InitializeAds();
}

void TEMP_AD::InitializeAds()
{
    // ShowAd may get here before the network's start has finished. Whichever comes second must
    // stop, or it would replace slots that are already loading.
    if (_isAdInitialized) {
        return;
    }
    InitAd(AdType::Interstitial);
    InitAd(AdType::Rewarded);
    // Reinitialize comes through here from within the timeout routine itself, which must not start
    // a second one.
    if (!_adTimeoutCoroutine.IsRunning()) {
        _adTimeoutCoroutine = StartRoutine(CheckAdLoadTimeout());
    }
    _isAdInitialized = true;
}

const std::string& TEMP_AD::UnitId(AdType type)
{
    const auto& settings = Settings::Get().ads;
    return type == AdType::Rewarded ? settings.rewardUnitId : settings.interstitialUnitId;
}

// A load that fails is not tried again until the next request.
void TEMP_AD::InitAd(AdType type)
{
    // Assigning a whole new slot drops the old advertisement, its callbacks and its load time.
    // With the time gone, LoadAd below does start a load.
    Slot(type) = {.ad = AdNetwork::Instance()->MakeAd(type, UnitId(type))};
    Ad& ad = *Slot(type).ad;
    const auto onLoadEnded = [this, type] { Slot(type).loadStartTime.reset(); };
    ad.onLoaded.Connect(this, onLoadEnded);
    ad.onLoadFailed.Connect(this, onLoadEnded);
    ad.onShowFailed.Connect(this, [this, type] { OnAdEnded(type, &AdCallback::OnFail); });
    ad.onPaid.Connect(this, [this, type](double ecpm) { onPaidEvent(type, ecpm); });
    ad.onReward.Connect(this, [this, type] { SafeInvokeCallback(type, &AdCallback::OnSuccess); });
    ad.onClosed.Connect(this, [this, type](bool wasWatched) { OnAdClosed(type, wasWatched); });
    LoadAd(type);
}

void TEMP_AD::LoadAd(AdType type)
{
    // The start time doubles as the mark of a load under way, so repeated requests neither load
    // twice nor push the timeout back.
    if (AdSlot& slot = Slot(type); !slot.loadStartTime) {
        slot.loadStartTime = Engine::Get().clock().Time();
        slot.ad->Load();
    }
}

Routine TEMP_AD::CheckAdLoadTimeout()
{
    // For example, a load begun 4 s into the routine is 296 s old at the check at 300 s and
    // passes; at 310 s it is 306 s old and counts as hanging.
    const auto hangs = [](const AdSlot& slot) {
        return slot.loadStartTime && Engine::Get().clock().Time() - *slot.loadStartTime > MaxAdLoadWaitTime;
    };
    while (true) {
        co_await WaitSeconds(TimeoutCheckInterval);
        if (std::ranges::any_of(_slots, hangs)) {
            Reinitialize();
        }
    }
}

// Whoever still waits for one of the old advertisements is told that it failed.
void TEMP_AD::Reinitialize()
{
    log::Warning("An advertisement has not loaded in {} s; both are made anew", MaxAdLoadWaitTime);
    // Copied first, because InitializeAds empties the slots. The copies run last, so that a
    // callback which asks for another advertisement meets the new slots.
    const std::array pending{Slot(AdType::Interstitial).callbacks, Slot(AdType::Rewarded).callbacks};
    // The old advertisement can no longer report its closing; left set, this would make later
    // requests be ignored.
    _showing.reset();
    _isAdInitialized = false;
    InitializeAds();
    for (const AdCallback& callbacks : pending) {
        callbacks.OnFail();
    }
}

} // namespace fizz
