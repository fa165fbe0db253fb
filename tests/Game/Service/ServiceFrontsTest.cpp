/*
 * Checks the game's fronts for remote values, crash reports, accounts, ad pauses and vibration
 * against local services, and the parsing of versions and maintenance notices on its own. Start
 * brings up the services first and then the fronts that use them. Tests that call it repeatedly
 * destroy the LocalManager's node in between and step once, so that each round begins with a new
 * one.
 */
#include "Engine/Base/Log.h"
#include "Game/Core/HapticManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/GameVersion.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/MaintenanceInfo.h"
#include "Game/Shop/TEMP_AD.h"
#include "Support/RecordTest.h"
#include "Support/TestServices.h"

namespace fizz::test {
namespace {

using testing::ElementsAre;

class ServiceFrontsTest : public RecordTest {
protected:
    LocalServices& Start(std::string_view settings = "")
    {
        LocalServices& services = StartServices(settings);
        FirebaseManager::Init();
        accounts.InitGPGS();
        // The call that would follow the end of the Firebase start is made by hand here, so the
        // fixture decides when it comes.
        LocalManager::InitInstance("LocalManager").OnFirebaseInitComplete();
        Step(5);
        return services;
    }

    // How often the flow's callback runs.
    int Link()
    {
        // Counting shows a callback that is missing as well as one that runs twice.
        int calls = 0;
        accounts.LinkGuestToGoogleAccount([&] { ++calls; });
        Step(30);
        return calls;
    }

    bool IsLinked() const { return accounts.IsLinkedWithProvider(GPGSManager::LoginType::Google); }

    // Logging in after a logout creates another account and does not return to the last one.
    void BecomeANewGuest()
    {
        accounts.LogOut();
        accounts.Login();
        Step();
    }

    GPGSManager& accounts = GPGSManager::Instance();
};

TEST_F(ServiceFrontsTest, RemoteValuesTellAbsentFromUnreadable)
{
    Start("[remote]\nNumber = 7\nWord = 'yes'\nSwitch = ' TRUE '");
    // An unreadable number is 0 and an absent one -1, so callers can tell them apart. Switches
    // ignore case and surrounding spaces, but 'yes' does not count as true.
    EXPECT_EQ(FirebaseManager::getRemoteValueInt("Number"), 7);
    EXPECT_EQ(FirebaseManager::getRemoteValueInt("Word"), 0);
    EXPECT_EQ(FirebaseManager::getRemoteValueInt("Absent"), -1);
    EXPECT_TRUE(FirebaseManager::getRemoteValueBool("Switch"));
    EXPECT_FALSE(FirebaseManager::getRemoteValueBool("Word"));
}

TEST_F(ServiceFrontsTest, ErrorsAreReportedOnlyFromOutsideEurope)
{
    ExpectError("Oops");
    // Asked before any Start, the answer is already Europe, the side on which nothing is reported.
    EXPECT_TRUE(FirebaseManager::IsEuropeRegion());
    // The one report from the US is the error; the warning must not add a second.
    for (const auto& [region, reports] : {std::pair{"de", 0u}, {"US", 1u}}) {
        const Journal& journal = Start(fmt::format("device.region = '{}'", region)).journal;
        FirebaseManager::InitializeCrashlytics();
        log::Warning("Hm");
        log::Error("Oops");
        EXPECT_EQ(journal.Entries(LocalCrashReports::Name).size(), reports) << region;
        LocalManager::Instance()->node().Destroy();
        Step();
    }
}

TEST_F(ServiceFrontsTest, LinkingAnIdentityThatHasAnAccountSwitchesToThatAccount)
{
    Start();
    const std::string first = accounts.UserId();
    EXPECT_EQ(Link(), 1);
    EXPECT_TRUE(IsLinked());

    BecomeANewGuest();
    EXPECT_NE(accounts.UserId(), first);
    EXPECT_FALSE(IsLinked());
    // The identity already belongs to the first account, so the link cannot attach it to the new
    // guest. The flow signs in to the first account instead, and the callback still runs once.
    EXPECT_EQ(Link(), 1);
    EXPECT_EQ(accounts.UserId(), first);
}

TEST_F(ServiceFrontsTest, ALinkThatFailsEndsWithItsCallback)
{
    LocalServices& services = Start();
    for (const Fault fault : {Fault::fail, Fault::nonsense}) {
        // Points into the live settings, so the fault takes effect at once. It is taken back
        // before the next round, so each service fails alone, in both ways.
        for (Fault* service : {&Settings::Get().faults.signIn, &Settings::Get().faults.accounts}) {
            *service = fault;
            EXPECT_EQ(Link(), 1);
            EXPECT_FALSE(IsLinked());
            *service = Fault::none;
        }
    }

    // Every link now ends in a conflict, and every sign-in fails.
    Link();
    // The new guest is needed for the conflict: the identity stays with the account linked just
    // before, so the flow has to sign in to that one, and the trigger refuses the insert.
    BecomeANewGuest();
    services.database.Query("CREATE TRIGGER refuse BEFORE INSERT ON signed_in BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(Link(), 1);
    EXPECT_FALSE(IsLinked());
}

TEST_F(ServiceFrontsTest, TheCoolDownGoesByCountryThenByDefaultThenByTheSetting)
{
    constexpr const char* Groups = R"({"cooltime": {"1": {"duration": 120, "countries": ["KR", "JP"]}}})";
    // The region or the language may match a group: US with ko_KR gets the 120 of KR. A country in
    // no group takes the default of 90, and an unreadable default leads to the setting of 300.
    // Unreadable groups, or one without countries, go straight to the setting, even though the
    // default is readable.
    const std::tuple<const char*, const char*, const char*, const char*, int> cases[] = {
        {"JP", "en_US", Groups, "90", 120}, {"US", "ko_KR", Groups, "90", 120},
        {"DE", "en_US", Groups, "90", 90},  {"DE", "en_US", Groups, "soon", 300},
        {"IV", "ko_KR", Groups, "90", 300}, {"JP", "en_US", R"({"cooltime": {"1": {"duration": 5}}})", "90", 300},
        {"JP", "en_US", "{", "90", 300},
    };
    SetSettings({{"Time_Interstitial_ad_Language_Target1", 300}});
    for (const auto& [country, language, groups, fallback, seconds] : cases) {
        // The variable belongs to the whole process, so it is set before each Start and removed at
        // the end, or later tests would inherit the last language.
        setenv("LANGUAGE", language, true);
        Start(fmt::format("device.region = '{}'\n[remote]\nAD_Interstitial_CoolTime = '{}'\n"
                          "AD_Interstitial_CoolTime_Default = '{}'",
                          country, groups, fallback));
        EXPECT_EQ(TEMP_AD::ConvertCoolTime(), seconds) << country << language << groups << fallback;
        LocalManager::Instance()->node().Destroy();
        Step();
    }
    unsetenv("LANGUAGE");
}

TEST_F(ServiceFrontsTest, SwitchingVibrationOffEndsTheBuzzAndSilencesTheRest)
{
    const LocalVibration& motor = StartServices().vibration;
    Spawn<HapticManager>();
    Step();
    HapticManager::Vibrate_Pop();
    HapticManager::Vibrate_Count();
    EXPECT_TRUE(HapticManager::IsRepeating());

    user.userSettingData.SetHaptic(false);
    user.userSettingData.ApplySwitches();
    HapticManager::Vibrate_Pop();
    HapticManager::Vibrate_Count();
    EXPECT_FALSE(HapticManager::IsRepeating());
    // Pop gives the single buzz and Count the pattern that repeats from its first entry. Switching
    // off adds the cancel, and the two calls after it leave no trace.
    EXPECT_THAT(motor.recent, ElementsAre("10 ms", "[10, 5, 10] ms from 0", "cancel"));
}

TEST(GameVersionTest, VersionsAreComparedPartByPart)
{
    // Parts compare as numbers: 1.2.10 is above 1.2.9, though as text it would be below. A missing
    // part counts as 0, so 1.0 equals 1.0.0 and is below 1.0.1. A minimum that cannot be read,
    // like 2.x, lets the version pass.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2.0.0", "1.2.10", true}, {"1.2.10", "1.3.0", false}, {"1.2.10", "1.2.9", true},
        {"1.0", "1.0.0", true},    {"1.0", "1.0.1", false},    {"1.0.0", "2.x", true},
    };
    for (const auto& [version, minimum, passes] : cases) {
        EXPECT_EQ(GameVersion::IsAtLeast(version, minimum), passes) << version << " against " << minimum;
    }
    // The second argument is a list whose entries may have spaces around them. An entry has to
    // match as a whole, so 1.0.60 does not catch 1.0.6.
    EXPECT_TRUE(GameVersion::IsUpdateRequired("1.0.6", "1.0.5 , 1.0.6 "));
    EXPECT_FALSE(GameVersion::IsUpdateRequired("1.0.6", "1.0.60"));
}

TEST(MaintenanceInfoTest, TheTextFallsBackToEnglishThenToTheFirst)
{
    // First means first in the text: Thai wins over German, which would come earlier by name.
    // Texts that are null give an empty string, while the maintenance itself still holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Thai": "t", "English": "e", "Korean": "k"})", "k"},
        {R"({"Thai": "t", "English": "e"})", "e"},
        {R"({"Thai": "t", "German": "g"})", "t"},
        {"null", ""},
    };
    for (const auto& [texts, shown] : cases) {
        // Doubled braces are how fmt writes a single one; the plain pair takes the texts.
        const auto info =
            MaintenanceInfo::Parse(fmt::format(R"({{"isMaintenance": true, "maintenanceText": {}}})", texts));
        EXPECT_TRUE(info.isMaintenance);
        EXPECT_EQ(info.TextFor(SystemLanguage::Korean), shown);
    }
    // The flag stands before the point where the text breaks off, yet a notice that does not parse
    // as a whole counts as no maintenance.
    EXPECT_FALSE(MaintenanceInfo::Parse(R"({"isMaintenance": true)").isMaintenance);
}

} // namespace
} // namespace fizz::test
