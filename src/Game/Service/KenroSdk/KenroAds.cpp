/*
 * Shows banner, interstitial and rewarded advertisements through the mediation. The units have to
 * be handed over before InitializeMaxSdk, whose success connects the handlers for the mediation's
 * notices. Those handlers then drive the loading: a failed load is tried again after a growing
 * wait, and a closed interstitial or rewarded advertisement is followed by the next load. A
 * request for an interstitial must first pass the remote rules on play time, elapsed time and
 * number of tries, while a rewarded one only has to be loaded. Both write their placement to the
 * shared context before showing, where the revenue reports find it.
 */
#include "Game/Service/KenroSdk/KenroAds.h"

#include "Engine/Base/Parse.h"
#include "Game/Service/KenroSdk/Ads.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"

namespace fizz {
namespace {

using Context = KenroSdk::Context;

// The waits between loads that fail double, up to 64 s.
constexpr int MaxRetryExponent = 6;

AdMediation& Mediation()
{
    return *AdMediation::Instance();
}

const KenroSdk::RemoteConfig::Predefined& Rules()
{
    return KenroSdk::RemoteConfig::Predefined::Get();
}

void LogFailure(std::string_view line, std::string_view message)
{
    KenroSdk::AddSdkLog(line);
    if (!message.empty()) {
        KenroSdk::AddSdkLog(message);
    }
}

} // namespace

void KenroAds::InitializeMaxSdk()
{
    Mediation().Start(Rules().TEST_DEVICES_IDFA).Then(this, &KenroAds::OnMaxSdkInitialized);
}

void KenroAds::OnMaxSdkInitialized(const Answer<>& start)
{
    if (start.IsSuccess()) {
        KenroSdk::AddSdkLog("Mediation is up");
        for (const std::string& unit : {_units.AOS_BA, _units.AOS_IS, _units.AOS_RV}) {
            KenroSdk::AddSdkLog(unit);
        }
        // Connected only after a successful start. Without these handlers no failed load would be
        // retried and no closed advertisement replaced.
        SetEventListeners();
        if (Context::Get().ShowBannerAdsOnInitialized) {
            InitializeBanner();
            ShowBanner();
        }
    } else {
        LogFailure("Mediation start failed", start.reason);
    }
    // Reached after a failed start too, so it means that the start is over, not that
    // advertisements are available. The flag is set before the signal, so that its listeners
    // already see it true.
    IsInitialized = true;
    OnInitialized();
}

void KenroAds::SetEventListeners()
{
    ListenToBanner(Mediation().banner);
    ListenToInterstitial(Mediation().interstitial);
    ListenToRewarded(Mediation().rewarded);
}

void KenroAds::ListenToBanner(AdMediation::Notices& notices)
{
    notices.loaded.Connect(this, [this](const std::string& unit) {
        // The flag and the layout are set before the signal, so its listeners can read both.
        IsBannerLoaded = true;
        BannerLayout = Mediation().BannerLayout(unit);
        OnBannerLoaded();
        KenroSdk::AddSdkLog("OnAdLoadedEvent : " + unit);
    });
    notices.loadFailed.Connect(this, [](const std::string& unit, const std::string& message) {
        LogFailure("Failed to load banner : " + unit, message);
    });
}

void KenroAds::ListenToInterstitial(AdMediation::Notices& notices)
{
    notices.loaded.Connect(this, [this](const std::string& unit) {
        KenroSdk::AddSdkLog("OnInterstitialLoadedEvent : " + unit);
        _interstitialLoadRetryAttempt = 0;
        // The waiting request is taken out before it runs, because ShowInterstitial may store a
        // new one if the unit is not ready after all. It also keeps a later load from showing the
        // same request again.
        std::exchange(_onInterstitialLoaded, {})();
    });
    notices.loadFailed.Connect(this, [this](const std::string& unit, const std::string&) {
        KenroSdk::AddSdkLog("load fail interstitial : " + unit);
        RetryLater(_interstitialLoadRetryAttempt, &KenroAds::LoadInterstitial);
    });
    notices.displayFailed.Connect(this, &KenroAds::LoadInterstitial);
    notices.hidden.Connect(this, [this](const std::string& unit) {
        // The time interval thus counts from the closing of an interstitial, not from its opening.
        _recentTimeStampIsAds = GetCurrentTimeStamp();
        KenroSdk::AddSdkLog("interstitial dismissed : " + unit);
        LoadInterstitial();
    });
}

void KenroAds::ListenToRewarded(AdMediation::Notices& notices)
{
    notices.loaded.Connect(this, [this](const std::string& unit) {
        KenroSdk::AddSdkLog("Loaded rewarded video : " + unit);
        // The next failure starts again with the shortest wait.
        _rewardedVideoLoadRetryAttempt = 0;
    });
    notices.loadFailed.Connect(this, [this](const std::string& unit, const std::string& message) {
        LogFailure("Failed to load rewarded video : " + unit, message);
        RetryLater(_rewardedVideoLoadRetryAttempt, &KenroAds::LoadRewardedAd);
    });
    notices.displayFailed.Connect(this, [this](const std::string& unit, const std::string& message) {
        LogFailure("Failed to play rewarded video : " + unit, message);
        LoadRewardedAd();
        // Tells the caller of ShowRVAsync that nothing was earned, and empties the slot so that a
        // later notice cannot answer the same request twice.
        std::exchange(_onRewardedEnded, {})(false);
    });
    notices.rewardReceived.Connect(this, [this] {
        // The game-wide notice of the reward goes out before the answer to the waiting caller.
        KenroSdk::Ads::InvokeOnReceivedReward(Context::Get().LastRVPlacementId);
        std::exchange(_onRewardedEnded, {})(true);
    });
    notices.hidden.Connect(this, [this](const std::string& unit) {
        KenroSdk::AddSdkLog("Rewarded video dismiss : " + unit);
        LoadRewardedAd();
        if (Rules().RV_RESET_INT_QUEUE) {
            ForceResetInterstitialQueue();
        }
        // Reaches the caller only if no reward was received before the closing, since the reward
        // handler has by then emptied the slot.
        std::exchange(_onRewardedEnded, {})(false);
    });
}

void KenroAds::RetryLater(int& attempts, void (KenroAds::*load)())
{
    // The count rises before the wait is worked out, so the waits run 2, 4, 8 and so on to 64 s.
    // Capping the count itself keeps the shift in range however long the failures last. It is
    // passed by reference because interstitials and rewarded advertisements each have their own.
    attempts = std::min(attempts + 1, MaxRetryExponent);
    KenroSdk::InvokeAfter({this, load}, float(1 << attempts));
}

void KenroAds::InitializeBanner()
{
    Mediation().CreateBanner(_units.AOS_BA, Color::Black());
}

void KenroAds::ShowBanner()
{
    KenroSdk::AddSdkLog("Show Ba");
    Mediation().SetBannerVisible(_units.AOS_BA, true);
}

void KenroAds::DestroyBanner()
{
    KenroSdk::AddQaLog("Destroy Banner");
    Mediation().SetBannerVisible(_units.AOS_BA, false);
}

void KenroAds::TryShowInterstitial(int placementId, std::string placementName)
{
    // The rules come before the count, so a refused request does not raise it.
    switch (CheckInterstitialCondition()) {
    case InterstitialCondition::SessionTimeFailed:
        return KenroSdk::AddQaLog("Need more Play Time to show IS");
    case InterstitialCondition::AndConditionFailed:
        return KenroSdk::AddQaLog("AND condition But no show");
    case InterstitialCondition::OrConditionFailed:
        return KenroSdk::AddQaLog("OR condition But all is not True");
    case InterstitialCondition::Success:
        break;
    }
    // With a first placement of 3, the first two requests that pass the rules only log that 2 and
    // then 1 more are needed, and the third one shows.
    if (const int first = Rules().INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT; ++_tryCountToShowIS < first) {
        KenroSdk::AddQaLog(fmt::format("Need more {} tries (code:1)", first - _tryCountToShowIS));
    } else {
        ShowInterstitial(_units.AOS_IS, placementId, std::move(placementName));
    }
}

KenroAds::InterstitialCondition KenroAds::CheckInterstitialCondition() const
{
    using enum InterstitialCondition;
    if (!CheckSessionShowTime()) {
        return SessionTimeFailed;
    }
    // Case and surrounding spaces do not matter, so " and " counts as AND. Any other value, an
    // empty one included, means OR.
    if (ToUpper(Trim(Rules().INTERSTITIAL_AD_INTERVAL_DEPENDENCY)) == "AND") {
        return CheckTimeInterval() && CheckFrequencyInterval() ? Success : AndConditionFailed;
    }
    return CheckTimeInterval() || CheckFrequencyInterval() ? Success : OrConditionFailed;
}

bool KenroAds::CheckSessionShowTime()
{
    // The first session has its own threshold. Reaching a threshold exactly is enough.
    const bool isFirstSession = Context::Session.Get() == 1;
    return Context::Get().PlayTime >=
           (isFirstSession ? Rules().INTERSTITIAL_FIRST_SHOW_TIME : Rules().INTERSTITIAL_SESSION_SHOW_TIME);
}

bool KenroAds::CheckTimeInterval() const
{
    // An interstitial closed at second 1000 with an interval of 30 allows the next from 1030 on.
    // Before the first closing the stored time is 0, so an ordinary interval has long passed.
    return GetCurrentTimeStamp() >= _recentTimeStampIsAds + Rules().INTERSTITIAL_AD_TIME_INTERVAL;
}

bool KenroAds::CheckFrequencyInterval() const
{
    // Widened to 64 bits before the subtraction, so that it cannot overflow.
    const int64_t triesSinceFirst = int64_t{_tryCountToShowIS} - Rules().INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT;
    const int interval = Rules().INTERSTITIAL_AD_FREQUENCY_INTERVAL;
    // With a first placement of 3 and an interval of 2 this holds at counts 1, 3, 5 and 7, as the
    // remainder of -2 is 0 too. An interval of 0 would divide by zero, so it is taken apart and
    // holds only when the count equals the first placement. The count is the one before the
    // current request is added.
    return (interval == 0 ? triesSinceFirst : triesSinceFirst % interval) == 0;
}

void KenroAds::ForceResetInterstitialQueue()
{
    // Makes the tries since the first placement 0, so the frequency rule holds for the next
    // request, while the time interval starts anew.
    _tryCountToShowIS = Rules().INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT;
    _recentTimeStampIsAds = GetCurrentTimeStamp();
}

int64_t KenroAds::GetCurrentTimeStamp()
{
    return (Engine::Get().clock().UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

void KenroAds::ShowInterstitial(std::string adUnitId, int placementId, std::string placementName)
{
    KenroSdk::AddSdkLog("Show IS");
    if (!IsMaxInterstitialReady()) {
        // Captures copies, since the arguments are gone by the time the load ends. There is one
        // slot, so a newer request replaces a waiting one. The rules are not checked again when it
        // runs.
        _onInterstitialLoaded = {this, [=, this] { ShowInterstitial(adUnitId, placementId, placementName); }};
        LoadInterstitial();
    } else if (adUnitId != _units.AOS_IS) {
        KenroSdk::AddSdkLog("different Ad Unit Id : " + _units.AOS_IS);
    } else {
        // Written only when the advertisement is really about to show, so a waiting request leaves
        // the previous placement in place.
        Context::Get().LastISPlacementId = placementId;
        Context::Get().LastISPlacementName = std::move(placementName);
        Mediation().Show(AdType::Interstitial, adUnitId);
    }
}

bool KenroAds::IsMaxInterstitialReady() const
{
    return Mediation().IsReady(AdType::Interstitial, _units.AOS_IS);
}

void KenroAds::LoadInterstitial()
{
    Mediation().Load(AdType::Interstitial, _units.AOS_IS);
}

void KenroAds::ShowRV(int placementId, std::string placementName)
{
    if (IsRVReady()) {
        KenroSdk::AddSdkLog("Show RV");
        ShowRewarded(placementId, std::move(placementName));
    }
}

void KenroAds::ShowRVAsync(int placementId, std::string placementName, Callback<bool> wasEarned)
{
    if (!IsRVReady()) {
        // The caller gets an answer even when nothing can be shown.
        return wasEarned(false);
    }
    KenroSdk::AddSdkLog("Show RV Async");
    // Stored before showing, so that the notices find it.
    _onRewardedEnded = std::move(wasEarned);
    ShowRewarded(placementId, std::move(placementName));
}

void KenroAds::ShowRewarded(int placementId, std::string placementName)
{
    Context::Get().LastRVPlacementId = placementId;
    Context::Get().LastRVPlacementName = std::move(placementName);
    Mediation().Show(AdType::Rewarded, _units.AOS_RV);
}

bool KenroAds::IsRVReady() const
{
    return Mediation().IsReady(AdType::Rewarded, _units.AOS_RV);
}

void KenroAds::LoadRewardedAd()
{
    Mediation().Load(AdType::Rewarded, _units.AOS_RV);
}

} // namespace fizz
