/*
 * Passes ad requests on to one network, and turns each ad's signals into the rewarded or
 * interstitial notices, with the unit as their key. An ad is made the first time its type and unit
 * are loaded or shown, and is used again after that. Loading, showing and banners do nothing until
 * Start has been answered with success.
 */
#include "Platform/Local/LocalMediation.h"

#include "Engine/Base/Jobs.h"

namespace fizz {

Reply<> LocalMediation::Start(const std::vector<std::string>& testDevices)
{
    const Reply<> reply = _network.Initialize({.testDeviceIds = testDevices});
    // The flag follows the answer, not the call: a Load made in between is dropped, not queued.
    reply.Then(this, [this](const Answer<>& start) { _isStarted = start.IsSuccess(); });
    return reply;
}

void LocalMediation::Load(AdType type, const std::string& unit)
{
    if (_isStarted) {
        AdOf(type, unit).Load();
    }
}

bool LocalMediation::IsReady(AdType type, const std::string& unit) const
{
    // Looks the ad up without AdOf, so that asking never makes one.
    const auto found = _ads.find({type, unit});
    return found != _ads.end() && found->second->IsLoaded();
}

void LocalMediation::Show(AdType type, const std::string& unit)
{
    if (_isStarted) {
        AdOf(type, unit).Show();
    }
}

void LocalMediation::CreateBanner(const std::string& unit, Color /*background*/)
{
    if (_isStarted) {
        Engine::Get().jobs().Post({this, [this, unit] { banner.loadFailed(unit, "no fill"); }});
    }
}

Ad& LocalMediation::AdOf(AdType type, const std::string& unit)
{
    std::unique_ptr<Ad>& ad = _ads[{type, unit}];
    if (!ad) {
        const Notices* notices = type == AdType::Rewarded ? &rewarded : &interstitial;
        ad = _network.MakeAd(type, unit);
        // The handlers outlive this call, so they hold a copy of the unit and a pointer to the
        // member notices.
        ad->onLoaded.Connect(this, [=] { notices->loaded(unit); });
        ad->onLoadFailed.Connect(this, [=](int code) { notices->loadFailed(unit, fmt::format("error {}", code)); });
        ad->onShowFailed.Connect(this, [=] { notices->displayFailed(unit, ""); });
        ad->onReward.Connect(this, [=] { notices->rewardReceived(unit); });
        ad->onClosed.Connect(this, [=] { notices->hidden(unit); });
    }
    return *ad;
}

} // namespace fizz
