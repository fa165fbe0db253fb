#pragma once

#include "Engine/Base/Math.h"
#include "Platform/AdNetwork.h"

namespace fizz {

// The advertisements of the publisher's SDK, drawn from many networks. Until it is started it ignores every request.
class AdMediation : public Service<AdMediation> {
public:
    struct AdInfo {
        double revenue = 0;
        std::string network;
        std::string placement;
        std::string unit;
    };

    // Each notice names the unit; a failure also gives a message, which may be empty.
    struct Notices {
        Signal<const std::string&> loaded;
        Signal<const std::string&, const std::string&> loadFailed;
        Signal<const std::string&, const std::string&> displayFailed;
        Signal<const std::string&> rewardReceived;
        Signal<const std::string&> hidden;
    };

    Notices banner;
    Notices interstitial;
    Notices rewarded;

    virtual Reply<> Start(const std::vector<std::string>& testDevices) = 0;

    virtual void Load(AdType type, const std::string& unit) = 0;
    virtual bool IsReady(AdType type, const std::string& unit) const = 0;
    virtual void Show(AdType type, const std::string& unit) = 0;

    // A banner lies at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unit, Color background) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool isVisible) = 0;
    virtual Box BannerLayout(const std::string& unit) const = 0;
};

} // namespace fizz
