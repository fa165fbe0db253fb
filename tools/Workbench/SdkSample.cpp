#include "Game/Service/KenroSdk/Ads.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/UI/Kit/Kit.h"
#include "Workbench/Workbench.h"

namespace fizz::workbench {
namespace {

using Ads = KenroSdk::Ads;
using Context = KenroSdk::Context;
using Event = KenroSdk::Event;

constexpr KenroStored<int> Stage{"stage"};
constexpr KenroStored<int> AssetCount{"assetCount"};
constexpr KenroStored<int> ItemACount{"itemACount"};
constexpr KenroStored<int> ItemBCount{"itemBCount"};

// Changes a stored counter, and describes that for the SDK.
Event::Change Count(const KenroStored<int>& counter, int amount, Event::Change change)
{
    change.previousVar = counter.Get();
    counter.Set(counter.Get() + amount);
    change.currentVar = counter.Get();
    return change;
}

// A client of the publisher's SDK that is worked by hand: it counts stages, coins and two items, and reports them.
class TestGame : public Component {
public:
    Ref<Label> statusText;
    Ref<Label> bannerText;

    void EndStage()
    {
        Stage.Set(Stage.Get() + 1);
        Event::LogPlayEnd("win");
        Event::LogPlayStart(Stage.Get());
    }

    void EndTutorial() { Event::LogTutorialEnd(1, "tutorial_end"); }
    void GetCoinAsset()
    {
        Event::LogAsset(1, "coin", Count(AssetCount, 100, {100, 0, 0, 10000, "get_coin", 1, "coin"}));
    }
    void LoseCoinAsset()
    {
        Event::LogAsset(1, "coin", Count(AssetCount, -50, {-50, 0, 0, 10001, "lose_coin", 1, "coin"}));
    }
    void GetItemA()
    {
        Event::LogItem("1001", "item_a", Count(ItemACount, 1, {2, 0, 0, 20000, "get_item", 1001, "item_a"}));
    }
    void GetItemB()
    {
        Event::LogItem("2001", "item_b", Count(ItemBCount, 1, {1, 0, 0, 20000, "get_item", 2001, "item_b"}));
    }

    void ShowRewarded()
    {
        if (Ads::IsRewardedAdReady()) {
            Ads::ShowRewardedAdAsync(1000, "rv_asset", {});
        } else {
            StartRoutine(Ads::ShowAdNotReadyPopupTask());
        }
    }

    void ShowInterstitial() { Ads::ShowInterstitialAd(100, "is"); }

    void SwitchBanner()
    {
        _bannerActive = !_bannerActive;
        _bannerActive ? Ads::ShowBannerAd() : Ads::DestroyBanner();
    }

private:
    // The scene opens after the boot, so the SDK is ready.
    void Awake() override
    {
        if (Stage.Get() == 0) {
            Stage.Set(1);
            Event::LogPlayStart(1);
        }
    }

    void Update() override
    {
        const auto seconds = int64_t(Context::Get().PlayTime);
        statusText->SetText(fmt::format(
            "Play Time:  {:02}: {:02}: {:02}\nSession: {}\nStage: {}\nStage: {}\nValue: {}\nA Value: {}\nB Value: {}",
            seconds / 3600, seconds / 60 % 60, seconds % 60, Context::Session.Get(), Context::Stage.Get(),
            Context::TutorialStage.Get(), AssetCount.Get(), ItemACount.Get(), ItemBCount.Get()));
        bannerText->SetText(_bannerActive ? "Destroy Banner" : "Show Banner");
    }

    bool _bannerActive = false;
};

} // namespace

Node& BuildSdkSample(Node& body)
{
    auto& game = body.Add<TestGame>();
    game.statusText = kit::Paragraph(kit::Panel(body));

    Node& grid = kit::Grid(body, {.cell = {0, 92}, .columns = 2});
    const auto button = [&](const char* name, void (TestGame::*action)()) -> CommonButton& {
        CommonButton& made = kit::Button(grid, name, {.name = name});
        made.AddListener(&game, action);
        return made;
    };
    button("EndStage", &TestGame::EndStage);
    button("EndTutorial", &TestGame::EndTutorial);
    button("GetCoin", &TestGame::GetCoinAsset);
    button("LoseCoin", &TestGame::LoseCoinAsset);
    button("GetItemA", &TestGame::GetItemA);
    button("GetItemB", &TestGame::GetItemB);
    button("Rewarded", &TestGame::ShowRewarded);
    button("Interstitial", &TestGame::ShowInterstitial);
    game.bannerText = button("Banner", &TestGame::SwitchBanner).buttonText;
    return body;
}

} // namespace fizz::workbench
