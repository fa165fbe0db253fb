/*
 * Plays the SDK's start, connection checks, consent, events, play time and ads against local
 * services. Build sets up the services and the scene, Start also calls Init and steps on, and Tap
 * works the popups through real input. Results are read from the popups, the store and the journal
 * of sent events. Stored values and remote settings have to be in place before Init, as the start
 * takes them up.
 */
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/Service/KenroSdk/Ads.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Service/KenroSdk/KenroAds.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"
#include "Game/Service/Templates/KenroTemplates.h"
#include "Support/RecordTest.h"
#include "Support/TestServices.h"

namespace fizz::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;
using Context = KenroSdk::Context;
using Event = KenroSdk::Event;

class KenroSdkTest : public RecordTest {
protected:
    // Kept apart from Init so that a test can log an event, or break something, before the start.
    void Build(std::string_view settings = "")
    {
        StartServices(settings);
        Instantiate([this](Node& root) -> Node& { return BuildKenroSdk(root, screen); }, Root());
    }

    void Start(std::string_view settings = "")
    {
        Build(settings);
        KenroSdk::Instance()->Init();
        Step(30);
    }

    // The button is searched for inside `within`, since several popups have one named OK. Press
    // and release fall in separate steps, so one frame sees the button held down.
    void Tap(std::string_view name, std::string_view within = "Panel")
    {
        StepFor(0.4f);
        const Vec2 point = Ref<Node>(Ref<Node>(screen.Find(within))->Find(name))->Get<Rect>()->ScreenBox().Centre();
        Input::Get().Press(point);
        Step();
        Input::Get().Release(point);
        Step();
    }

    // A popup that does not exist counts as not shown, just like an inactive one.
    bool Shows(std::string_view popup) const { return screen.Find(popup) && screen.Find(popup)->IsActive(); }

    // Gives one parameter list for each time the event was sent.
    static std::vector<Parameters> Sent(std::string_view event)
    {
        return LocalServices::Get().journal.Named(LocalAttribution::Name, event);
    }

    // Only the address to check changes; the local server keeps running. This works in the middle
    // of a test, because the setting is replaced in place.
    static void SetConnected(bool isConnected)
    {
        Settings::Get().sdk.echoServers = {LocalServices::Get().server.Address() + (isConnected ? "/ping" : "/gone")};
    }

    Node& screen = Spawn<Canvas>("Canvas").node();
};

TEST_F(KenroSdkTest, EventsAreRefusedUntilTheStartAndThenCarryTheContext)
{
    Build();
    EXPECT_THROW(Event::LogPlayStart(1), KenroSdkNotInitializedException);
    // Unlike LogPlayStart, this one is dropped without an exception, and it does not turn up after
    // the start either.
    Event::OnAdxRevenuePaidEvent(1, "early", "none", "unit", "0");
    KenroSdk::Instance()->Init();
    ASSERT_TRUE(StepUntil(KenroSdk::IsInitialized, 0.5f));
    EXPECT_THAT(Sent("tutorial"), ElementsAre(Contains(Parameter("tutorial_name", "init_tutorial"))));
    EXPECT_THAT(Sent("in_app_ads"), SizeIs(0));

    Event::LogPlayStart(5, {"first"});
    StepFor(2);
    Event::LogPlayEnd("win");
    const Parameters start = Sent("play_start").at(0);
    // The checks go by position, so the order of the parameters is part of what is tested: the id
    // first, the stage second, the custom values from 9 on.
    ASSERT_THAT(start, SizeIs(19));
    EXPECT_EQ(start[0], Parameter("cuid", store.GetString("kenroSdk.cuid")));
    EXPECT_EQ(start[1], Parameter("stage", "5"));
    EXPECT_EQ(start[3], Parameter("INTERSTITIAL_AD_INTERVAL_DEPENDENCY", "OR"));
    EXPECT_EQ(start[9], Parameter("custom1", "first"));
    // The two seconds stepped between start and end come back as the length of the play.
    EXPECT_NEAR(std::stof(Sent("play_end").at(0).at(8).second), 2, 0.001);

    Event::LogIAP("USD", 1.5, "t1", "7", "Gems");
    Event::LogAsset(1, "Gems", {.var = 0});
    // One purchase goes out under two event names, with the same values in both.
    const Parameters purchase{{"revenue", "1.5"}, {"transaction_id", "t1"}, {"store_type", "unknown"}};
    EXPECT_THAT(Sent("in_app_purchase"), ElementsAre(IsSupersetOf(purchase)));
    EXPECT_THAT(Sent("mobile_purchase"), ElementsAre(IsSupersetOf(purchase)));
    EXPECT_THAT(Sent("asset"), ElementsAre(Contains(Parameter("gubun", "out"))));
}

TEST_F(KenroSdkTest, ARemoteValueThatDoesNotConvertReadsAsItsDefault)
{
    // 45.9 is cut to 45, while 1e30 does not fit an int and gives way to the default of 60.
    // 'perhaps' is no truth value, so the default of true stays. In the list, the number 2 is read
    // as text.
    Start("[remote]\nINTERSTITIAL_AD_TIME_INTERVAL = 45.9\nINTERSTITIAL_AD_FREQUENCY_INTERVAL = 1e30\n"
          "RV_RESET_INT_QUEUE = 'perhaps'\nREVIEW_MODE = ' 1.0.0 '\nTEST_DEVICES_IDFA = '[\"a\", 2]'");
    const auto& copy = KenroSdk::RemoteConfig::Predefined::Get();
    EXPECT_EQ(copy.INTERSTITIAL_AD_TIME_INTERVAL, 45);
    EXPECT_EQ(copy.INTERSTITIAL_AD_FREQUENCY_INTERVAL, 60);
    EXPECT_EQ(copy.INTERSTITIAL_SESSION_SHOW_TIME, 1);
    EXPECT_TRUE(copy.RV_RESET_INT_QUEUE);
    EXPECT_TRUE(copy.REVIEW_MODE);
    EXPECT_THAT(copy.TEST_DEVICES_IDFA, ElementsAre("a", "2"));
}

TEST_F(KenroSdkTest, TheStartWaitsForAConnectionAndLeavesTheStoredPlayTimeAlone)
{
    store.SetFloat("kenroSdk.playTimer", 500);
    // Each check takes the next address, so two popups have to be confirmed before the third check
    // succeeds.
    Start("sdk.echo_servers = ['/gone', '/gone', '/ping']");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A pause during the wait must neither count a session nor write over the stored 500 with
        // a timer that has not started.
        engine.Pause();
        engine.Resume();
        EXPECT_EQ(Context::Session.Get(), 0);
        Tap("OK", KenroTemplate::CheckInternet);
        Step(30);
    }
    EXPECT_TRUE(KenroSdk::IsInitialized());
    EXPECT_NEAR(Context::Get().PlayTime, 500, 1);
}

TEST_F(KenroSdkTest, TheFifthFailedCheckInARowEndsTheGame)
{
    Start();
    // A failed ASSERT_TRUE leaves only this lambda, so the test itself goes on.
    const auto failChecks = [this](int count) {
        SetConnected(false);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(StepUntil([this] { return Shows(KenroTemplate::CheckInternet); }, 31));
            EXPECT_TRUE(Shows(KenroTemplate::Dim));
            Tap("OK");
        }
    };
    failChecks(3);
    // Logged while the connection is down, the event is held back and then sent exactly once when
    // it returns.
    Event::LogPlayStart(1);
    EXPECT_THAT(Sent("play_start"), SizeIs(0));
    SetConnected(true);
    Step(10);
    EXPECT_FALSE(Shows(KenroTemplate::Dim));
    EXPECT_THAT(Sent("play_start"), SizeIs(1));

    // Three failures came before, so without a reset by the good check these four would pass the
    // limit. Here the fifth in a row follows them and brings the last popup, and the game quits
    // only when that is confirmed.
    failChecks(4);
    Step(10);
    EXPECT_FALSE(engine.IsQuitRequested());
    Tap("OK", KenroTemplate::RestartPlease);
    Step();
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(KenroSdkTest, TheConsentNeedsBothOfItsBoxes)
{
    Start("remote.SHOW_PRIVACY_POLICY_POPUP_ON_START = true");
    Tap("Agree", "Terms");
    // With one box ticked this tap must do nothing, and ticking the second does not start by
    // itself: Start has to be tapped again. The notification choice stays untouched and reads as
    // refused.
    Tap("Start");
    Tap("Agree", "Privacy");
    EXPECT_FALSE(KenroSdk::IsInitialized());
    Tap("Start");
    EXPECT_TRUE(StepUntil(KenroSdk::IsInitialized, 0.2f));
    EXPECT_TRUE(store.Has("kenro-pp_confirmed"));
    EXPECT_FALSE(Context::Get().NotificationAgreed);
}

TEST_F(KenroSdkTest, AStartThatFailsSaysSoAndQuits)
{
    ExpectError("empty Ref");
    ExpectError("could not start");
    Build();
    // Breaks the start from inside, which raises the two errors announced above.
    KenroSdk::Instance()->playTimer = nullptr;
    KenroSdk::Instance()->Init();
    Step(30);
    Tap("OK", KenroTemplate::StartFailed);
    Step();
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(KenroSdkTest, PlayTimeGoesOnFromTheLastRunHoweverLongThatWas)
{
    // 25 of the 60 seconds to the next report have passed, so it is due after 35 more, as minute 3
    // or 180 seconds. Floats of this size are 0.0625 apart: adding frames of a sixtieth of a
    // second straight to one would leave it unchanged.
    store.SetFloat("kenroSdk.playTimer", 600'025);
    store.SetFloat("kenroSdk.last_time_spent", 600'000);
    store.SetInt("kenroSdk.minutes_passed", 2);
    Start();
    StepFor(34);
    EXPECT_THAT(Sent("time_spent"), SizeIs(0));
    StepFor(1);
    EXPECT_THAT(Sent("time_spent"), ElementsAre(Contains(Parameter("play_time", "180"))));
    engine.Pause();
    EXPECT_NEAR(store.GetFloat("kenroSdk.playTimer"), 600'060, 1);
}

TEST_F(KenroSdkTest, TheMediationPacesInterstitialsAndBacksOff)
{
    Start();
    KenroAds& ads = KenroSdk::Ads::Wrapper();
    EXPECT_FALSE(KenroSdk::Ads::IsInitialized());
    ads.InitializeMaxSdk();
    const auto shows = [this] {
        KenroSdk::Ads::ShowInterstitialAd(1, "test");
        Step(4);
        const bool isShown = LocalServices::Get().adScreen.Playing();
        StepFor(3.2f);
        return isShown;
    };
    EXPECT_FALSE(shows());
    Context::Get().PlayTime = 60;
    // Braces evaluate from left to right, which matters here because each attempt moves time and
    // pacing on for the next.
    EXPECT_THAT((std::array{shows(), shows(), shows(), shows(), shows()}),
                ElementsAre(false, false, true, true, false));

    // The loads fail at 0, 2 and 6 s, so the next one is at 14 s.
    Settings::Get().faults.ads = Fault::fail;
    ads.LoadRewardedAd();
    StepFor(7);
    Settings::Get().faults.ads = Fault::none;
    // This ends at 13.5 s, just before the retry; the delays double from 2 to 4 to 8 s.
    StepFor(6.5f);
    EXPECT_FALSE(KenroSdk::Ads::IsRewardedAdReady());
    StepFor(1);
    int rewards = 0;
    KenroSdk::Ads::ShowRewardedAd(2, "test", [&] { ++rewards; }, [] { ADD_FAILURE(); });
    StepFor(6);
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace fizz::test
