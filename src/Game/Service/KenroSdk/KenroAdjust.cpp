/*
 * Builds the parameters that attribution reports have in common, and turns named events, purchases
 * and advertising revenue into records for the attribution service. Initialize sets the session
 * parameters and takes up the event ids before it starts the service. The interstitial rules join
 * once the remote config is fetched, so reports sent before that go without them. Later reports
 * combine the stored customer id and rules with the stage read at that moment. Advertising revenue
 * that arrives before Initialize has finished is dropped.
 */
#include "Game/Service/KenroSdk/KenroAdjust.h"

#include "Engine/Base/Log.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"
#include "Platform/Device.h"

namespace fizz {
namespace {

using Context = KenroSdk::Context;

constexpr int BannerPlacementId = 1001;

void FollowConnection(bool isOffline)
{
    Attribution::Instance()->SetOffline(isOffline);
    log::Trace("Attribution is {}", isOffline ? "offline" : "online");
}

} // namespace

// Names that occur in more than one list are all kept, in the order of the lists: nothing is
// overwritten. An empty list adds nothing, which is how reports work before the rules have come.
Parameters Joined(std::initializer_list<Parameters> lists)
{
    Parameters all;
    for (const Parameters& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

void KenroAdjust::Initialize()
{
    // Passes on an offline state that was set before the handler below is connected.
    if (Context::Get().IsOffline()) {
        FollowConnection(true);
    }
    Context::Get().OnOfflineStatusChanged.ConnectOnce(this, FollowConnection);

    // Kept in a member as well, because events and revenue records carry the id among their own
    // parameters.
    _cuid = {"cuid", KenroSdk::CUID()};
    SetSessionParameter(_cuid);
    // This holds the stage as it was at start-up. The reports read it again through GetStageParam.
    SetSessionParameter(GetStageParam());
    if (KenroSdk::RemoteConfig::IsFetchCompleted()) {
        InitRemoteConfigParameters();
    } else {
        // Until the fetch completes, _adPacing stays empty.
        KenroSdk::RemoteConfig::OnFetchCompleted().Connect(this, &KenroAdjust::InitRemoteConfigParameters);
    }

    // IdOfEvent looks only in this copy, so before this line every predefined event has an empty
    // id.
    _eventIds = KenroSdk::SdkConfigs().eventIds;
    StartAdjustWithConfig();
    // Set last, since TrackAdRevenue takes it as the sign that the service has been started.
    _isStarted = true;
}

void KenroAdjust::StartAdjustWithConfig()
{
    const KenroSdkConfigs& configs = KenroSdk::SdkConfigs();
    Attribution::Instance()->Start({.appToken = configs.appToken,
                                    .isProduction = configs.adjustEnvironment == AttributionEnvironment::production});
    KenroSdk::AddSdkLog("Attribution started");
}

void KenroAdjust::SetRemoteConfigParameters()
{
    const auto& rules = KenroSdk::RemoteConfig::Predefined::Get();
    // Replaces the whole list, so a second call leaves no duplicates in it.
    _adPacing = {
        {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", std::to_string(rules.INTERSTITIAL_AD_FREQUENCY_INTERVAL)},
        {"INTERSTITIAL_AD_INTERVAL_DEPENDENCY", rules.INTERSTITIAL_AD_INTERVAL_DEPENDENCY},
        {"INTERSTITIAL_AD_TIME_INTERVAL", std::to_string(rules.INTERSTITIAL_AD_TIME_INTERVAL)},
        {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", std::to_string(rules.INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT)},
        {"INTERSTITIAL_FIRST_SHOW_TIME", std::to_string(rules.INTERSTITIAL_FIRST_SHOW_TIME)},
        {"INTERSTITIAL_SESSION_SHOW_TIME", std::to_string(rules.INTERSTITIAL_SESSION_SHOW_TIME)},
    };
}

void KenroAdjust::InitRemoteConfigParameters()
{
    // The list has to be filled first, as the next line hands over what it holds.
    SetRemoteConfigParameters();
    std::ranges::for_each(_adPacing, SetSessionParameter);
}

void KenroAdjust::SetSessionParameter(const Parameter& parameter)
{
    Attribution::Instance()->AddGlobalParameter(parameter);
}

Parameter KenroAdjust::GetStageParam()
{
    return {"stage", std::to_string(Context::Stage.Get())};
}

std::string KenroAdjust::GetStoreName()
{
    static constexpr std::pair<std::string_view, const char*> Stores[] = {
        {"com.android.vending", "google_play"},
        {"com.sec.android.app.samsungapps", "galaxy_store"},
        {"com.skt.skaf.A000Z00040", "one_store"},
        {"com.apple.AppStore", "apple_app_store"},
    };
    // The installer must match exactly, so com.android.vending gives google_play, and a name
    // outside the table, or an empty one, gives unknown.
    for (const auto& [installer, store] : Stores) {
        if (installer == Device::Instance()->Info().installer) {
            return store;
        }
    }
    return "unknown";
}

std::string KenroAdjust::IdOfEvent(PredefinedEvent event) const
{
    // The check comes first because at() throws on a missing key. An event absent from the
    // settings thus looks the same to callers as one with an empty id.
    return _eventIds.contains(event) ? _eventIds.at(event) : "";
}

Parameters KenroAdjust::ContextSet() const
{
    return Joined({{_cuid, GetStageParam()}, _adPacing});
}

void KenroAdjust::LogEvent(PredefinedEvent event, const Parameters& parameters) const
{
    // Drops an event without an id. The overload that takes a string makes no such check and sends
    // the id it is given.
    if (std::string id = IdOfEvent(event); !id.empty()) {
        LogEvent(std::move(id), parameters);
    }
}

void KenroAdjust::LogEvent(std::string eventId, const Parameters& parameters) const
{
    // The common parameters come first, then the caller's own.
    Attribution::Instance()->Track(
        Attribution::Event{.id = std::move(eventId), .parameters = Joined({ContextSet(), parameters})});
}

void KenroAdjust::LogIAPEvent(const Purchase& purchase) const
{
    TrackPurchase(PredefinedEvent::in_app_purchase, purchase);
}

void KenroAdjust::LogMobilePurchaseEvent(const Purchase& purchase) const
{
    if (!IdOfEvent(PredefinedEvent::mobile_purchase).empty()) {
        TrackPurchase(PredefinedEvent::mobile_purchase, purchase);
    }
}

void KenroAdjust::TrackPurchase(PredefinedEvent event, const Purchase& purchase) const
{
    const Parameters transaction{{"transaction_id", purchase.transactionId}};
    Attribution::Instance()->Track(
        Attribution::Event{IdOfEvent(event), purchase.price, Joined({transaction, ContextSet(), purchase.parameters})});
}

void KenroAdjust::OnAdxRevenuePaidEvent(const AdInfo& ad, std::string placementId) const
{
    // The advertisement's own placement serves as the placement name here, while the id comes from
    // the caller.
    TrackAdRevenue(KenroSdk::SdkConfigs().networkRevenueSource, ad, std::move(placementId), ad.placement);
}

void KenroAdjust::OnAdRevenuePaidEvent(const AdInfo& ad, int placementId, std::string placementName) const
{
    TrackAdRevenue(KenroSdk::SdkConfigs().mediationRevenueSource, ad, std::to_string(placementId),
                   std::move(placementName));
}

void KenroAdjust::OnInterstitialRevenuePaidEvent(const AdInfo& ad) const
{
    // The placement is the one that KenroAds::ShowInterstitial wrote to the context just before
    // showing the advertisement.
    OnAdRevenuePaidEvent(ad, Context::Get().LastISPlacementId, Context::Get().LastISPlacementName);
}

void KenroAdjust::OnRewardedRevenuePaidEvent(const AdInfo& ad) const
{
    OnAdRevenuePaidEvent(ad, Context::Get().LastRVPlacementId, Context::Get().LastRVPlacementName);
}

void KenroAdjust::OnBannerRevenuePaidEvent(const AdInfo& ad) const
{
    // Banners are shown without a placement from the game, so they share this fixed id and name.
    OnAdRevenuePaidEvent(ad, BannerPlacementId, "banner_default");
}

// The revenue is reported twice: as the service's own kind of record, and as the event in_app_ads.
void KenroAdjust::TrackAdRevenue(std::string source, const AdInfo& ad, std::string placementId,
                                 std::string placementName) const
{
    if (!_isStarted) {
        return;
    }
    const Attribution::Revenue revenue{ad.revenue, "USD"};
    const Parameters place{
        GetStageParam(), {"placement_id", std::move(placementId)}, {"placement_name", std::move(placementName)}};
    // Goes into both reports. The origin below goes only into the event, because the revenue
    // record has fields of its own for network, placement and unit.
    const Parameters context = Joined({{_cuid}, _adPacing, place});
    const Parameters origin{
        {"ad_revenue_network", ad.network}, {"ad_revenue_placement", ad.placement}, {"ad_revenue_unit", ad.unit}};

    Attribution& service = *Attribution::Instance();
    // The context is copied here, not moved, since the event on the next line still needs it.
    service.Track(Attribution::AdRevenue{std::move(source), revenue, ad.network, ad.placement, ad.unit, context});
    service.Track(Attribution::Event{IdOfEvent(PredefinedEvent::in_app_ads), revenue, Joined({origin, context})});
}

} // namespace fizz
