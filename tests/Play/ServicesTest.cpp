/*
 * Boots the game against services on this machine, under settings and faults written for each run,
 * and checks how far the boot gets, what the player sees and what the save keeps. Boot() writes
 * the settings, chooses the save folder and steps until loading is complete or the time is up;
 * Play() goes on from there into the game. Tests then change the faults while the game runs, or
 * launch again over the same folder to see what has survived. The options stay set between
 * launches, so a bare Launch() uses the folder and settings file of the boot before it.
 */
#include "Game/Text/Services.h"

#include "Engine/Storage/Database.h"
#include "Engine/Storage/StoreFile.h"
#include "Engine/Text/Typesetter.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/HapticManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/SecretManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/Tables.h"
#include "Game/Text/Ads.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Platform/Local/LocalServices.h"
#include "Support/PlayTest.h"

#include <fstream>

namespace fizz::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServicesTest : public PlayTest {
protected:
    // Whether the boot hands over to the game. The folder is that of the save, which later runs can use again.
    bool Boot(std::string_view settings = "", std::string_view folder = "data", double seconds = 1)
    {
        // The stream is a temporary, so the file is closed before Launch() reads it. Opening it
        // also empties it: a boot without settings drops those of the boot before.
        std::ofstream(Folder() / "settings.toml") << settings;
        options.dataFolder = Folder() / folder;
        options.settingsFile = Folder() / "settings.toml";
        Launch();
        // A false result means only that loading was not complete in time. Tests of a gate or a
        // hanging service expect just that and give the time they need.
        return StepUntil([] { return game().IsLoadComplete(); }, seconds);
    }

    void Play(std::string_view settings = "")
    {
        ASSERT_TRUE(Boot(settings));
        Run("start");
        // Closes what the start has opened, so that tests which list the open popups or look for
        // none begin from an empty screen.
        PopupManager::Instance()->CloseAllPopup();
        driver().StepFor(1);
    }

    using PlayTest::Shows;
    // Would hide the overload for strings if the using declaration above did not bring it back.
    // The id is looked up in the language in use at the call.
    bool Shows(int textId) { return Shows(GameUtil::GetDes(textId, GameConfig::GetCurrentLanguage())); }

    static bool IsAdOnScreen() { return LocalServices::Get().adScreen.Playing(); }

    void AskForReward()
    {
        // Both callbacks append a word, so the string tells kind, number and order of the answers
        // at once: a reward paid twice would read "paid paid ".
        TEMP_AD::ShowRewardAD(
            RecordBuffType::roulette, RecordBuffType_Kenro::roulette, [this] { outcomes += "paid "; },
            [this] { outcomes += "failed "; }, true);
    }

    std::string outcomes;
};

TEST_F(ServicesTest, TheBootStaysOnThisMachineKeepsItsUserAndStoresNoKey)
{
    std::string logged;
    // Listens from before the boot until after the quit, so the search for the key covers what is
    // logged at both ends.
    const log::Listener listener([&](log::Level, std::string_view line) { logged += line; });
    ASSERT_TRUE(Boot());
    const Settings& settings = Settings::Get();
    EXPECT_THAT((std::vector{settings.server.countryUrl, settings.server.couponUrl, settings.sdk.termsUrl}),
                Each(testing::StartsWith("http://127.0.0.1:")));
    EXPECT_THAT(settings.sdk.echoServers, Each(testing::StartsWith("http://127.0.0.1:")));

    const std::string user = GPGSManager::Instance().UserId();
    const std::string customer = KenroSdk::CUID();
    const std::string key = SecretManager::Instance()->GetReceiptLedgraSecret();
    // Any other id than the fallback shows that the account service has really answered.
    EXPECT_NE(user, settings.account.fallbackUserId);
    EXPECT_EQ(key, LocalServices::Get().server.BearerKey());
    driver().Quit();
    EXPECT_THAT(logged, Not(HasSubstr(key)));
    // Runs after the quit, when the last save has been written, and searches the raw bytes of each
    // file for the key.
    for (const auto& file : std::filesystem::directory_iterator(Folder() / "data")) {
        std::ifstream in(file.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).find(key), std::string::npos) << file;
    }

    // Boots over the same folder: user and customer come back from the save, while a key read back
    // from it would equal the first one and fail.
    ASSERT_TRUE(Boot());
    EXPECT_EQ(GPGSManager::Instance().UserId(), user);
    EXPECT_EQ(KenroSdk::CUID(), customer);
    EXPECT_NE(SecretManager::Instance()->GetReceiptLedgraSecret(), key);
}

TEST_F(ServicesTest, TheBootOutlivesEveryServiceThatAnswers)
{
    constexpr const char* All = "boots remote user key country ";
    // The words stand in the order of the facts below, so one string gives the whole effect of a
    // fault. With accounts = 'fail', for example, only "user " drops out and the boot still
    // completes.
    const std::pair<const char*, const char*> cases[] = {
        {"cloud = 'fail'", "boots "},
        {"remote_config = 'fail'", "boots "},
        {"remote_config = 'nonsense'", All},
        {"accounts = 'fail'", "boots remote key country "},
        {"accounts = 'nonsense'", "boots remote key country "},
        {"functions = 'fail'", "boots remote user default-key country "},
        {"functions = 'nonsense'", "boots remote user default-key country "},
        {"country = 'fail'", All},
        {"country = 'nonsense'", All},
        {"ping = 'nonsense'", All},
        {"consent = 'fail'\nads = 'fail'\nsocial = 'fail'\nreports = 'fail'\nnotifications = 'fail'", All},
        {"consent = 'hang'\nads = 'hang'\nsocial = 'hang'\nsign_in = 'hang'", All},
        {"ping = 'fail'", "remote user key country offline "},
        {"ping = 'hang'", "remote user key country offline "},
        {"cloud = 'hang'", ""},
        {"remote_config = 'hang'", ""},
        {"accounts = 'hang'", "remote "},
        {"functions = 'hang'", "remote user "},
        {"country = 'hang'", "remote user key "},
    };
    for (int run = 0; const auto& [fault, expected] : cases) {
        // The region has to precede the [faults] header, or TOML would read it as a key of that
        // table. It also lets "country " hold when the country service fails. Each case gets a
        // folder of its own ("1", "2" and so on), so nothing saved by one helps the next, and six
        // seconds is how long a hanging boot is watched.
        const bool boots = Boot(fmt::format("device.region = 'US'\n[faults]\n{}", fault), std::to_string(++run), 6);
        // The default key counts separately: where it is used, the receipt secret is empty, so
        // "default-key " appears without "key ". No case expects "blocked ", so a loading popup
        // left behind fails whichever case it is in.
        const std::pair<bool, const char*> facts[] = {
            {boots, "boots "},
            {FirebaseManager::IsFirebaseLogin(), "remote "},
            {GPGSManager::Instance().IsFirebaseLogin(), "user "},
            {!SecretManager::Instance()->GetReceiptLedgraSecret().empty(), "key "},
            {SecretManager::Instance()->IsDefaultSecret(), "default-key "},
            {LocalManager::LocalData() == "US", "country "},
            {driver().engine().scene().root().Find(KenroTemplate::CheckInternet) != nullptr, "offline "},
            {game().IsSmallLoading(), "blocked "},
        };
        std::string found;
        for (const auto& [holds, word] : facts) {
            found += holds ? word : "";
        }
        EXPECT_EQ(found, expected) << fault;
    }
}

TEST_F(ServicesTest, MaintenanceStopsTheBootAndItsButtonQuits)
{
    EXPECT_FALSE(Boot(R"(remote.Maintenance = '{"isMaintenance": true, "maintenanceText": {"English": "Back soon"}}')",
                      "data", 2));
    EXPECT_TRUE(Shows("Back soon"));
    Run("tap Left");
    EXPECT_TRUE(driver().engine().IsQuitRequested());
}

TEST_F(ServicesTest, AnOldVersionIsSentToTheStore)
{
    // Three settings in turn: a list of forced versions alone lets the boot through; with an
    // update version of 0.9 beside it, a list that names 1.0.0 stops it; and an update version of
    // 1.0.1 stops it without a list.
    EXPECT_TRUE(Boot("remote.ForceUpdateGameVersion_AOS = '1.0.0'"));
    EXPECT_FALSE(Boot("[remote]\nUpdateGameVersion_AOS = '0.9'\nForceUpdateGameVersion_AOS = '0.9, 1.0.0'"));
    EXPECT_FALSE(Boot("[remote]\nUpdateGameVersion_AOS = '1.0.1'\nStoreURL = 'https://store.example/fizz'", "data", 2));
    Run("tap Left");
    driver().StepFor(1);
    // The button opens the store exactly once and neither closes the notice nor quits, so a player
    // who comes back without the update still faces it.
    EXPECT_THAT(LocalServices::Get().journal.Named("device", "open"),
                ElementsAre(Parameters{{"address", "https://store.example/fizz"}}));
    EXPECT_TRUE(Shows(Text::UpdateNeeded));
    EXPECT_FALSE(driver().engine().IsQuitRequested());
}

// The back key is answered from the first step. What it opens lies above the loading screen, in the language of the
// save, and a notice that stops the boot comes as soon as it has been closed.
TEST_F(ServicesTest, TheBackKeyAtBootOpensThePopupOnTopAndLetsTheNoticeThrough)
{
    ASSERT_TRUE(Boot());
    // This first boot is there to leave German in the save. The launches below read it, as they
    // keep the folder that Boot() has set and rewrite only the settings.
    UserData::Instance().userSettingData.SetLanguage(Language::_String_DE);

    const char* gates[] = {"[remote]\nUpdateGameVersion_AOS = '1.0.1'\nStoreURL = 'https://store.example/fizz'",
                           R"(remote.Maintenance = '{"isMaintenance": true, "maintenanceText": {"English": "Soon"}}')"};
    for (const char* gate : gates) {
        std::ofstream(Folder() / "settings.toml") << gate;
        Launch();
        driver().Step();
        Run("back");
        driver().StepFor(2);
        EXPECT_TRUE(Shows(Text::QuitTitle)) << gate;
        // A tap on a button that cannot be reached throws, so this also proves that the loading
        // screen does not cover the popup.
        EXPECT_NO_THROW(Run("tap Quit/Panel/Close")) << gate;
        driver().StepFor(0.5);
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupNormal")) << gate;
        EXPECT_NO_THROW(Run("tap Normal/Panel/Body/Buttons/Left")) << gate;
        EXPECT_FALSE(game().IsLoadComplete()) << gate;
    }
    // Speaks for the last gate alone: the button of the maintenance notice quits, that of the
    // update notice opens the store.
    EXPECT_TRUE(driver().engine().IsQuitRequested());
}

// The quit popup reads its words long before the tables load: while the consent waits for the player, or a service
// for an answer that never comes.
TEST_F(ServicesTest, TheQuitPopupIsReadWhileTheBootWaits)
{
    ASSERT_TRUE(Boot());
    UserData::Instance().userSettingData.SetLanguage(Language::_String_DE);
    std::vector<std::string> words;
    for (const int text : {Text::QuitTitle, Text::QuitQuestion, Text::QuitNote, Text::QuitButton}) {
        // The expected words are fetched now, while the tables are loaded. During the waits below
        // there are none to look them up in.
        words.push_back(GameUtil::GetDes(text, Language::_String_DE));
    }

    for (const char* wait : {"faults.remote_config = 'hang'", "remote.SHOW_PRIVACY_POLICY_POPUP_ON_START = true"}) {
        std::ofstream(Folder() / "settings.toml") << wait;
        Launch();
        driver().StepFor(2);
        Run("back");
        driver().StepFor(60);
        // After a minute of waiting the tables must still be missing, or the words on the screen
        // could have come from them and would prove nothing.
        ASSERT_FALSE(Tables::IsCreate()) << wait;
        EXPECT_EQ(Typesetter::Get().Language(), "de") << wait;
        for (const std::string& shown : words) {
            EXPECT_TRUE(Shows(shown)) << wait << " " << shown;
        }
        EXPECT_NO_THROW(Run("tap Quit/Panel/Close")) << wait;
    }
}

// The back key answers what the player sees on top, and the quit popup that it asked lies above the publisher's popups
// that open after it: the notice that there is no connection, which comes back as soon as it is closed while the
// pings fail, and the consent, which only the player's choice closes and over which the key asks again.
TEST_F(ServicesTest, TheQuitPopupStaysAnswerableAboveThePublishersPopups)
{
    // Taps the exit button and believes only the result: an unreachable button throws and gives
    // false, and a tap counts only if the engine is then asked to quit. As it really requests the
    // quit, it has to be the last check of a round.
    const auto quitIsOnTop = [this] {
        try {
            Run("tap Quit/Panel/Body/Exit");
        } catch (const std::exception&) {
            return false;
        }
        return driver().engine().IsQuitRequested();
    };
    struct Case {
        const char* wait;
        const char* publishers;
        int backsToAskAgain; // From the publisher's popup on top.
    };
    // The consent stays open under the back key, so one press asks to quit. The missing connection
    // takes two: the first closes its notice, the second asks, and the notice then returns beneath
    // the quit popup.
    const Case cases[] = {
        {"remote.SHOW_PRIVACY_POLICY_POPUP_ON_START = true", KenroTemplate::PrivacyPolicy, 1},
        {"faults.ping = 'fail'", KenroTemplate::CheckInternet, 2},
    };
    for (const auto& [wait, publishers, backsToAskAgain] : cases) {
        std::ofstream(Folder() / "settings.toml") << wait;
        options.settingsFile = Folder() / "settings.toml";
        Launch();
        driver().Step();
        Run("back");
        // Belongs to this launch, so it is fetched anew in each round. The publisher's popup is
        // looked up in it each time, since the notice goes and comes back.
        const Node& layer = *UIManager::Instance()->systemPopupTransform;
        ASSERT_TRUE(StepUntil([&] { return layer.Find(publishers); }, 30)) << wait;
        Run("wait 1");
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose")) << wait;
        EXPECT_TRUE(PopupManager::Instance()->popupClose->node().ComesAfter(*layer.Find(publishers))) << wait;

        Run("back");
        Run("wait 0.5");
        EXPECT_THAT(OpenPopups(), IsEmpty()) << wait;
        // The key must have closed the quit popup alone and left the publisher's popup beneath it.
        ASSERT_TRUE(layer.Find(publishers)) << wait;
        for (int i = 0; i < backsToAskAgain; ++i) {
            Run("back");
        }
        Run("wait 1");
        EXPECT_TRUE(layer.Find(publishers)) << wait;
        EXPECT_TRUE(quitIsOnTop()) << wait;
    }
}

// With the connection lost during play, the dim lies over the game's popups: the back key closes the notice, and then
// asks to quit above the dim instead of closing what lies beneath it. Once the connection is back, the quit popup lies
// above what was open when it was asked.
TEST_F(ServicesTest, TheBackKeyUnderTheDimOfALostConnectionAsksToQuitAboveIt)
{
    // Six of the seven addresses are pings, which hang; '/terms' is not one of them. The check
    // runs every second, so the loss shows soon after the game has begun.
    Play("faults.ping = 'hang'\n[sdk]\noffline_check_interval = 1\n"
         "echo_servers = ['/terms', '/ping/1', '/ping/2', '/ping/3', '/ping/4', '/ping/5', '/ping/6']");
    PopupManager& popups = *PopupManager::Instance();
    const Node& layer = *UIManager::Instance()->systemPopupTransform;
    popups.ShowShopPopup(0, false);
    ASSERT_TRUE(StepUntil([&] { return layer.Find(KenroTemplate::CheckInternet); }, 30));
    Run("wait 0.5");
    ASSERT_TRUE(layer.Find(KenroTemplate::Dim)->IsActive());

    Run("back");
    Run("wait 0.5");
    EXPECT_FALSE(layer.Find(KenroTemplate::CheckInternet));
    Run("back");
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop", "PopupClose"));
    EXPECT_TRUE(popups.popupClose->node().ComesAfter(*layer.Find(KenroTemplate::Dim)));
    EXPECT_NO_THROW(Run("tap Quit/Panel/Close"));
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop"));
    // Asks once more, so that the quit popup is open over the dim at the moment the connection
    // returns.
    Run("back");
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop", "PopupClose"));

    // Leaves only '/terms', which the ping fault does not touch. The next checks succeed and the
    // dim goes, though the fault itself stays set.
    Settings::Get().sdk.echoServers.resize(1);
    ASSERT_TRUE(StepUntil([&] { return !layer.Find(KenroTemplate::Dim)->IsActive(); }, 20));
    Run("wait 0.5");
    EXPECT_TRUE(popups.popupClose->node().ComesAfter(popups.CurrentPopups().front()->node()));
    // With the dim gone, the quit popup has to sit directly under the popup manager's node, among
    // the game's own popups.
    EXPECT_EQ(popups.popupClose->node().Parent(), &popups.node());
    EXPECT_NO_THROW(Run("tap Quit/Panel/Body/Exit"));
    EXPECT_TRUE(driver().engine().IsQuitRequested());
}

// A saved language that is none of the game's reads as the device's, before the record loads as after it: the notice
// of the update gate has its words.
TEST_F(ServicesTest, ASavedLanguageThatIsNoneOfOursReadsAsTheDevices)
{
    // Makes French the language of the device. It is removed again at the end, because the
    // environment outlives the test and would reach others in the same process.
    setenv("LANGUAGE", "fr", 1);
    // The value serves twice, as the language in the record and as the name of the folder, so each
    // has a save of its own.
    for (const char* saved : {"0", "77"}) {
        ASSERT_TRUE(Boot("", saved));
        const std::string record = fmt::format(R"({{"isSFXOn":"true","language":"{}"}})", saved);
        // Writes the record as text, since the value is to be one that the game's languages do not
        // include.
        driver().engine().store().SetString("UserSetting", record);

        EXPECT_FALSE(Boot("[remote]\nUpdateGameVersion_AOS = '1.0.1'", saved, 2)) << saved;
        // French is only how the value is read: the stopped boot must not write it back over the
        // record.
        EXPECT_EQ(driver().engine().store().GetString("UserSetting"), record);
        for (const int text : {Text::UpdateTitle, Text::UpdateNeeded, Text::UpdateButton}) {
            EXPECT_TRUE(Shows(GameUtil::GetDes(text, Language::_String_Fr))) << saved << " " << text;
        }

        ASSERT_TRUE(Boot("", saved));
        EXPECT_EQ(UserData::Instance().userSettingData.UserLanguage(), Language::_String_Fr) << saved;
    }
    unsetenv("LANGUAGE");
}

// A boot that stops before the record is read leaves the good copy as it found it, and the next start still mends a
// damaged value from it: at the update gate, at the maintenance notice, or at a quit while the boot waits; over a save
// written after the copy, or changed in place under the same mark. Once the record is read, a quit that cannot write
// the save leaves its changes in the copy.
TEST_F(ServicesTest, ABootThatStopsEarlyLeavesTheGoodCopyToMendFrom)
{
    // French tells the two outcomes apart: a language that cannot be used reads as the device's,
    // while one mended from the good copy reads as German.
    setenv("LANGUAGE", "fr", 1);
    // Each stop boots over the damaged save in the given folder and must end before loading is
    // complete.
    const std::pair<const char*, std::function<void(const std::string&)>> stops[] = {
        {"the update gate",
         [this](const std::string& data) { EXPECT_FALSE(Boot("[remote]\nUpdateGameVersion_AOS = '1.0.1'", data, 2)); }},
        {"the maintenance notice",
         [this](const std::string& data) {
             EXPECT_FALSE(Boot(
                 R"(remote.Maintenance = '{"isMaintenance": true, "maintenanceText": {"English": "Soon"}}')", data, 2));
         }},
        {"a quit while the boot waits",
         [this](const std::string& data) {
             // The missing answer holds the boot before the record is read, so the quit through
             // the popup falls into that wait.
             EXPECT_FALSE(Boot("faults.remote_config = 'hang'", data, 2));
             Run("back");
             Run("wait 1");
             Run("tap Quit/Panel/Body/Exit");
             EXPECT_TRUE(driver().engine().IsQuitRequested());
         }},
    };
    std::filesystem::path folder;
    const auto settings = [](const char* language) {
        return fmt::format(R"({{"isSFXOn":"true","language":"{}"}})", language);
    };
    // Three stops with two kinds of damage make six rounds, each in a folder named after it, such
    // as "the update gate, damaged by a flush".
    for (const bool isInPlace : {false, true}) {
        for (const auto& [stop, boot] : stops) {
            const std::string data = fmt::format("{}, damaged {}", stop, isInPlace ? "in place" : "by a flush");
            SCOPED_TRACE(data);
            folder = Folder() / data;
            {
                // The order matters: the copy is renewed while the language is still 4, and only
                // then is 77 written, or the copy would hold the damage too. The block ends the
                // store before anything else opens its file.
                Store store(folder);
                store.SetString("UserSetting", settings("4"));
                store.RenewGoodCopy();
                if (!isInPlace) {
                    store.SetString("UserSetting", settings("77"));
                    store.Flush();
                }
            }
            if (isInPlace) {
                // Changes the row past the store, so nothing but the value itself can give the
                // damage away.
                Database(folder / "save.db")
                    .Execute(
                        fmt::format("UPDATE prefs SET value = '{}' WHERE key = 'UserSetting'", settings("77")).c_str());
            }
            boot(data);
            driver().Quit();
            // Read after the quit, because the quit saves as well and must not renew the copy from
            // the damaged record.
            EXPECT_EQ(StoreFile::Read(folder / "save.good.db").values.at("UserSetting"), Store::Value(settings("4")));

            ASSERT_TRUE(Boot("", data));
            // German is what the 4 in the copy stands for; French here would mean that the 77 was
            // never mended.
            EXPECT_EQ(UserData::Instance().userSettingData.UserLanguage(), Language::_String_DE);
        }
    }

    // Goes on with the boot and the folder of the last round, whose record has been read by now.
    UserData::Instance().AddGoods(GoodsType::Dia, 7);
    const BigInt gems = UserData::Instance().GetGoods(GoodsType::Dia);
    // A write still under way would compete with the lock taken below.
    driver().engine().store().WaitForWriter();
    {
        Database holder(folder / "save.db");
        // Takes SQLite's write lock without changing anything, so the quit cannot write the save
        // while holder keeps it. The rollback frees it, and the block closes the connection before
        // the next boot.
        holder.Execute("BEGIN IMMEDIATE");
        EXPECT_TRUE(driver().Quit());
        holder.Execute("ROLLBACK");
    }
    // Boot() puts its own folder in front, so it gets the name alone. The gems can then come only
    // from the good copy.
    ASSERT_TRUE(Boot("", folder.filename().string()));
    EXPECT_EQ(UserData::Instance().GetGoods(GoodsType::Dia), gems);
    unsetenv("LANGUAGE");
}

TEST_F(ServicesTest, APauseLeavesOneReminderUntilTheResume)
{
    Play();
    Engine& engine = driver().engine();
    const LocalNotifications& notifications = LocalServices::Get().notifications;
    engine.Pause();
    // Asks again by hand after the pause: the reminder has to be replaced, not joined by a second
    // one.
    game().SetLocalPush();
    ASSERT_EQ(notifications.Scheduled().size(), 1u);
    EXPECT_EQ(notifications.Scheduled()[0].channel, "default_id");
    // Compares the time left until it fires with the offline time of the config, to within a
    // second.
    EXPECT_NEAR((notifications.Scheduled()[0].fireTime - engine.clock().Now()).TotalSeconds(),
                GameConfig::Time_Offline_Money(), 1);
    engine.Resume();
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());

    UserData::Instance().userSettingData.SetAlarm(false);
    engine.Pause();
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());
}

TEST_F(ServicesTest, AWatchedAdvertisementPaysOnceWhileTheGameStandsStill)
{
    Play();
    AskForReward();
    driver().Step(2);
    // Taken after two steps, once the advertisement has stopped the clock, so that the later
    // comparison can be exact.
    const double gameTime = driver().engine().clock().Time();
    // A second request, a vibration and the back key all come while the advertisement runs. None
    // may show: no answer, no repeating, no popup.
    AskForReward();
    HapticManager::Vibrate_Count();
    Run("back");
    driver().StepFor(4.5);
    EXPECT_EQ(driver().engine().clock().Time(), gameTime);
    EXPECT_FALSE(HapticManager::IsRepeating());
    EXPECT_FALSE(PopupManager::Instance()->IsPopup());
    EXPECT_EQ(outcomes, "");

    driver().StepFor(1);
    // One word for two requests: the second was dropped without even a failure.
    EXPECT_EQ(outcomes, "paid ");
    EXPECT_FALSE(TEMP_AD::IsPlaying());
    EXPECT_GT(driver().engine().clock().Time(), gameTime);
    EXPECT_GT(UserData::Instance().userTimeData.GetADHistory(int(RecordBuffType::roulette)), 0);
    const Journal& journal = LocalServices::Get().journal;
    EXPECT_THAT(journal.Named(LocalAnalytics::Name, "ad_watch"), ElementsAre(Parameters{{"buff_type", "roulette"}}));
    EXPECT_THAT(journal.Named(LocalAttribution::Name, "in_app_ads"),
                ElementsAre(Contains(Parameter("placement_id", "3010"))));
}

TEST_F(ServicesTest, AnAdvertisementThatIsSkippedOrFailsNeverPays)
{
    Play();
    AskForReward();
    driver().StepFor(1);
    Run("tap Advertisement/Close");
    driver().Step(3);
    EXPECT_EQ(outcomes, "failed ");

    // The fault is set after the first advertisement, so the next request meets an answer that
    // makes no sense and must fail, not pay.
    Settings::Get().faults.ads = Fault::nonsense;
    AskForReward();
    driver().StepFor(6);
    EXPECT_EQ(outcomes, "failed failed ");

    AskForReward();
    // Checked before any step: with nothing loaded the request fails within the call, and the
    // notice follows a moment later.
    EXPECT_EQ(outcomes, "failed failed failed ");
    driver().StepFor(0.3);
    EXPECT_TRUE(Shows(Text::AdNotLoaded));
    EXPECT_FALSE(TEMP_AD::IsPlaying());
}

TEST_F(ServicesTest, OnlyThreeItemsPayWithoutAnAdvertisement)
{
    Play("faults.ads = 'fail'");
    // Each item is held only during its own request. The answers below follow this order: 44001
    // and 44005 fail, the other three pay. As the advertisements fail, a payment can come only
    // from the item.
    for (const int item : {44001, 44002, 44003, 44005, 44006}) {
        UserData::Instance().AddItems(item, 1);
        AskForReward();
        UserData::Instance().RemoveItme(item, 1);
    }
    EXPECT_EQ(outcomes, "failed paid paid failed paid ");
}

TEST_F(ServicesTest, InterstitialsComeAfterTheCoolDownAndLeaveNoLoadingPopup)
{
    // The table of cool downs is empty, so the default of 10 seconds applies. After 11 the loading
    // popup is up, and the advertisement follows within a second.
    Play("device.region = 'US'\n[remote]\nAD_Interstitial_CoolTime = '{\"cooltime\": {}}'\n"
         "AD_Interstitial_CoolTime_Default = 10");
    TEMP_AD::RunInterstitialADProcess();
    driver().StepFor(11);
    EXPECT_TRUE(game().IsSmallLoading());
    ASSERT_TRUE(StepUntil(IsAdOnScreen, 1));
    driver().Step();
    Run("tap Advertisement/Close");
    driver().Step(3);
    EXPECT_FALSE(game().IsSmallLoading());

    // The rewarded one's load and the interstitial's showing now get no answer.
    AskForReward();
    driver().Step(2);
    Settings::Get().faults.ads = Fault::hang;
    // Goes past the cool down again, so the next interstitial is due and stays behind its loading
    // popup.
    driver().StepFor(20);
    EXPECT_TRUE(game().IsSmallLoading());
    Settings::Get().faults.ads = Fault::none;
    // Clearing the fault does not answer the calls that already hang. The game has to give them up
    // by itself, and only then can the popup close.
    EXPECT_TRUE(StepUntil([] { return !TEMP_AD::IsPlaying(); }, 310));
    EXPECT_FALSE(game().IsSmallLoading());
    // Once all is given up, the cool down of 10 seconds starts the cycle again, with a little time
    // to load.
    EXPECT_TRUE(StepUntil(IsAdOnScreen, 13));
}

TEST_F(ServicesTest, TheAccountPopupReportsOnlyWhatHasHappened)
{
    Play("faults.sign_in = 'fail'");
    // Pauses before each tap, so that what the last one set off can settle, and checks after each
    // that no loading popup stays, whether the service agreed or failed.
    const auto tap = [this](std::string_view button) {
        driver().StepFor(5);
        Run(fmt::format("tap {}", button));
        driver().StepFor(0.5);
        EXPECT_FALSE(game().IsSmallLoading());
    };
    Run("open PopupAccount");
    tap("Google");
    EXPECT_FALSE(Shows(Text::AccountLinkDone));

    Settings::Get().faults.signIn = Fault::none;
    tap("Google");
    EXPECT_TRUE(Shows(Text::AccountLinkDone));

    // The account is linked by now. A sign-out that fails must not be reported as done, and the
    // popup goes on showing its link text.
    Settings::Get().faults.accounts = Fault::fail;
    tap("SignOut");
    EXPECT_FALSE(Shows(Text::AccountSignedOut));
    EXPECT_TRUE(Shows(Text::AccountLink));
}

} // namespace
} // namespace fizz::test
