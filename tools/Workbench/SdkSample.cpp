/*
 * Builds a panel of labels and a grid of buttons that drive the SDK by hand. A button calls a
 * TestGame method, which changes a counter and its stored copy, logs an event or asks for an ad.
 * Update rewrites the labels each frame from the counters and from Context. That refresh waits
 * until Initialize has read the stored values and taken the cover away, either straight from Awake
 * or when the SDK signals that it is ready.
 */
#include "Game/Service/KenroSdk/Ads.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/UI/Kit/Kit.h"
#include "Workbench/Workbench.h"

namespace fizz::workbench {
namespace {

using Ads = KenroSdk::Ads;
using Context = KenroSdk::Context;
using Event = KenroSdk::Event;

// Initialize reads these into the fields of TestGame; EndStage and Count write them back on each
// change.
constexpr KenroStored<int> Stage{"stage"};
constexpr KenroStored<int> AssetCount{"assetCount"};
constexpr KenroStored<int> ItemACount{"itemACount"};
constexpr KenroStored<int> ItemBCount{"itemBCount"};

// A client of the publisher's SDK that is worked by hand: it counts stages, coins and two items, and reports them.
class TestGame : public Component {
public:
    Ref<Node> cover; // Over everything until the SDK is ready.
    Ref<Label> playTimeText;
    Ref<Label> sessionText;
    Ref<Label> stageText;
    Ref<Label> tutorialStageText;
    Ref<Label> assetCountText;
    Ref<Label> itemACountText;
    Ref<Label> itemBCountText;
    Ref<Label> bannerText;

    // Moves on first, then reports: from stage 3 it stores 4, logs a win, then logs the start of
    // 4.
    void EndStage()
    {
        Stage.Set(++stage);
        Event::LogPlayEnd("win");
        Event::LogPlayStart(stage);
    }

    void EndTutorial() { Event::LogTutorialEnd(1, "tutorial_end"); }
    void GetCoinAsset()
    {
        // Count runs before LogAsset is entered, so the counter and its stored copy are already
        // updated when the event is logged.
        Event::LogAsset(1, "coin", Count(AssetCount, assetCount, 100, {100, 0, 0, 10000, "get_coin", 1, "coin"}));
    }
    void LoseCoinAsset()
    {
        Event::LogAsset(1, "coin", Count(AssetCount, assetCount, -50, {-50, 0, 0, 10001, "lose_coin", 1, "coin"}));
    }
    void GetItemA()
    {
        Event::LogItem("1001", "item_a",
                       Count(ItemACount, itemACount, 1, {2, 0, 0, 20000, "get_item", 1001, "item_a"}));
    }
    void GetItemB()
    {
        Event::LogItem("2001", "item_b",
                       Count(ItemBCount, itemBCount, 1, {1, 0, 0, 20000, "get_item", 2001, "item_b"}));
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
        // Tracks what was last asked for, not whether a banner really appeared. It starts false,
        // so the first tap shows one.
        _bannerActive = !_bannerActive;
        _bannerActive ? Ads::ShowBannerAd() : Ads::DestroyBanner();
    }

private:
    // Changes a counter and its stored copy, and describes that for the SDK.
    static Event::Change Count(const KenroStored<int>& stored, int& counter, int amount, Event::Change change)
    {
        // The exchange hands back the old value while storing the new: from 100 with amount -50,
        // previousVar is 100 and currentVar 50.
        change.previousVar = std::exchange(counter, counter + amount);
        change.currentVar = counter;
        stored.Set(counter);
        return change;
    }

    void Awake() override
    {
        // The builder must have set cover by the time Awake runs.
        cover->SetActive(true);
        if (KenroSdk::IsInitialized()) {
            Initialize();
        } else {
            KenroSdk::Instance()->OnInitialized.Connect(this, &TestGame::Initialize);
        }
    }

    void Initialize()
    {
        stage = Stage.Get();
        // Zero counts as no game yet: play begins at stage 1 and its start is logged. Other values
        // resume without logging a start.
        if (stage == 0) {
            stage = 1;
            Event::LogPlayStart(1);
        }
        assetCount = AssetCount.Get();
        itemACount = ItemACount.Get();
        itemBCount = ItemBCount.Get();
        cover->SetActive(false);
        _update = true;
    }

    void Update() override
    {
        if (!_update) {
            return;
        }
        const double playTime = Context::Get().PlayTime;
        // For 3725.5 seconds: 5 seconds; 62 whole minutes, of which 2 remain past the hour; and
        // 3605.5 / 3600 gives 1 hour, shown as "01: 02: 05".
        const auto seconds = int64_t(std::fmod(playTime, 60));
        const auto minutes = int64_t((playTime - double(seconds)) / 60) % 60;
        const auto hours = int64_t((playTime - double(minutes) * 60) / 3600);
        playTimeText->SetText(fmt::format("Play Time:  {:02}: {:02}: {:02}", hours, minutes, seconds));
        sessionText->SetText(fmt::format("Session: {}", Context::Session.Get()));
        // Read back from the SDK's context, not from the stage field.
        stageText->SetText(fmt::format("Stage: {}", Context::Stage.Get()));
        tutorialStageText->SetText(fmt::format("Stage: {}", Context::TutorialStage.Get()));
        assetCountText->SetText(fmt::format("Value: {}", assetCount));
        itemACountText->SetText(fmt::format("A Value: {}", itemACount));
        itemBCountText->SetText(fmt::format("B Value: {}", itemBCount));
        bannerText->SetText(_bannerActive ? "Destroy Banner" : "Show Banner");
    }

    int stage = 0;
    int itemACount = 0;
    int itemBCount = 0;
    int assetCount = 0;
    bool _update = false;
    bool _bannerActive = false;
};

} // namespace

Node& BuildSdkSample(Node& body)
{
    auto& game = body.Add<TestGame>();
    Node& texts = kit::Panel(body, {.name = "Context"});
    // Pointers to the Refs let one loop fill all these fields. Update dereferences each of them,
    // so none may be left without a label.
    for (Ref<Label>* text : {&game.playTimeText, &game.sessionText, &game.stageText, &game.tutorialStageText,
                             &game.assetCountText, &game.itemACountText, &game.itemBCountText}) {
        *text = kit::Label(texts);
    }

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
    // This is the button's own caption, so Update can make it name what the next tap will do.
    game.bannerText = button("Banner", &TestGame::SwitchBanner).buttonText;

    Node& cover = kit::Layer(body, "Cover");
    kit::Background(cover, "White_Square", kit::color::Paper);
    game.cover = cover;
    return body;
}

} // namespace fizz::workbench
