/*
 * Imitates an advertising network with advertisements played on an AdScreen. The network notes its
 * start in the journal and makes LocalAd objects that share that one screen. Each is loaded, shown
 * once and then needs loading again, and it reports every step through its callbacks.
 */
#include "Platform/Local/LocalAds.h"

#include "Platform/Local/AdScreen.h"
#include "Platform/Local/Answering.h"
#include "Platform/Local/Journal.h"

namespace fizz {
namespace {

constexpr int NoFillError = 3;
constexpr double RewardedEcpm = 12;
constexpr double InterstitialEcpm = 6;

class LocalAd final : public Ad {
public:
    LocalAd(AdType type, AdScreen& screen) : _type(type), _screen(screen) {}

    bool IsLoaded() const override { return _isLoaded; }

    void Load() override
    {
        // Nonsense is dropped here but passed on in Show, so the load succeeds and the showing
        // fails.
        const Fault fault = Faults().ads == Fault::nonsense ? Fault::none : Faults().ads;
        AnswerLater(fault).Then(this, [this](const Answer<>& load) {
            _isLoaded = load.IsSuccess();
            _isLoaded ? onLoaded() : onLoadFailed(NoFillError);
        });
    }

    void Show() override
    {
        // Cleared at the call, not at the answer: a second Show before another Load fails, and so
        // does one after a failed showing.
        const bool wasLoaded = std::exchange(_isLoaded, false);
        AnswerLater(Faults().ads).Then(this, [this, wasLoaded](const Answer<>& show) {
            // The screen is asked when the answer arrives, since another advertisement may have
            // begun in the meantime.
            if (!wasLoaded || !show.IsSuccess() || _screen.Playing()) {
                return onShowFailed();
            }
            _screen.Play(_type, {this, &LocalAd::OnEnded});
            onShown();
            // Paid for being shown, whether or not it is then watched to the end.
            onPaid(_type == AdType::Rewarded ? RewardedEcpm : InterstitialEcpm);
        });
    }

private:
    void OnEnded(bool wasWatched)
    {
        // The reward comes before the closing, and only for a rewarded advertisement that was
        // watched.
        if (wasWatched && _type == AdType::Rewarded) {
            onReward();
        }
        onClosed(wasWatched);
    }

    AdType _type;
    AdScreen& _screen;
    bool _isLoaded = false;
};

} // namespace

Reply<> LocalAdConsent::UpdateInformation(bool /*isUnderAge*/)
{
    return AnswerLater<std::monostate>(Faults().consent == Fault::nonsense ? Fault::none : Faults().consent);
}

Reply<AdConsent::Status> LocalAdConsent::ShowFormIfRequired()
{
    const auto notRequired = [] { return Answer<Status>{.value = Status::NotRequired}; };
    return AnswerLater<Status>(Faults().consent, notRequired, {.value = Status::Unknown});
}

Reply<> LocalAdNetwork::Initialize(const Options& options)
{
    // Noted whatever fault the advertisements have; only a fault of the reports keeps it out of
    // the journal.
    _journal.Add("ads", "initialize", {{"app_id", options.appId}, {"consent", ToString(options.consent)}});
    return AnswerLater(Faults().ads);
}

std::unique_ptr<Ad> LocalAdNetwork::MakeAd(AdType type, std::string /*unitId*/)
{
    return std::make_unique<LocalAd>(type, _screen);
}

} // namespace fizz
