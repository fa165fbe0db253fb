#pragma once

#include "Engine/Base/Enum.h"
#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

FIZZ_ENUM(AdType, Interstitial, Rewarded);
FIZZ_ENUM(ConsentMode, NotRequired, Denied, Confirmed);

// One advertisement after another, of one unit. Its events come in later steps, and end with it.
class Ad : public Object {
public:
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Signal<> onLoaded;
    Signal<int> onLoadFailed; // With the network's error code.

    // A showing either fails, or goes through these in order; only a rewarded one that was watched has a reward.
    Signal<> onShowFailed;
    Signal<> onShown;
    Signal<double> onPaid; // With the revenue of a thousand such showings, in US dollars.
    Signal<> onReward;
    Signal<bool> onClosed; // With whether it was watched to the end.
};

class AdNetwork : public Service<AdNetwork> {
public:
    struct Options {
        std::string appId;
        std::vector<std::string> testDeviceIds;
        ConsentMode consent = ConsentMode::NotRequired;
        bool isLogging = false;
    };

    virtual Reply<> Initialize(const Options& options) = 0;
    virtual std::unique_ptr<Ad> MakeAd(AdType type, std::string unitId) = 0;
};

} // namespace fizz
