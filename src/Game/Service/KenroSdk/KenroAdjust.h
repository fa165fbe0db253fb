#pragma once

#include "Platform/AdMediation.h"
#include "Platform/Attribution.h"
#include "Platform/Settings.h"

namespace fizz {

// The SDK's side of the attribution service. Every report carries the customer id, the stage and the six rules that
// pace interstitials.
class KenroAdjust : public Object {
public:
    using AdInfo = AdMediation::AdInfo;

    struct Purchase {
        Attribution::Revenue price;
        std::string transactionId;
        Parameters parameters;
    };

    void Initialize();
    static void SetSessionParameter(const Parameter& parameter);

    // An event whose id is empty in the settings is not sent, unless it is in_app_purchase or in_app_ads.
    void LogEvent(PredefinedEvent event, const Parameters& parameters) const;
    void LogEvent(std::string eventId, const Parameters& parameters) const;
    void LogIAPEvent(const Purchase& purchase) const;
    void LogMobilePurchaseEvent(const Purchase& purchase) const;

    // The revenue of the game's advertising network.
    void OnAdxRevenuePaidEvent(const AdInfo& ad, std::string placementId) const;

    // The revenue of the mediation. Nothing connects these to it.
    void OnAdRevenuePaidEvent(const AdInfo& ad, int placementId, std::string placementName) const;
    void OnInterstitialRevenuePaidEvent(const AdInfo& ad) const;
    void OnRewardedRevenuePaidEvent(const AdInfo& ad) const;
    void OnBannerRevenuePaidEvent(const AdInfo& ad) const;

    static std::string GetStoreName();
    static Parameter GetStageParam();

private:
    void SetRemoteConfigParameters();
    void InitRemoteConfigParameters();
    static void StartAdjustWithConfig();

    std::string IdOfEvent(PredefinedEvent event) const;
    Parameters ContextSet() const;
    void TrackPurchase(PredefinedEvent event, const Purchase& purchase) const;
    void TrackAdRevenue(std::string source, const AdInfo& ad, std::string placementId, std::string placementName) const;

    std::map<PredefinedEvent, std::string> _eventIds;
    Parameter _cuid;
    Parameters _adPacing;
    bool _isStarted = false;
};

// The lists one after another.
Parameters Joined(std::initializer_list<Parameters> lists);

} // namespace fizz
