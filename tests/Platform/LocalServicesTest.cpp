/*
 * Exercises the account, cloud data, analytics, device and notification services of a local run on
 * real files in the test's folder. StartServices puts them in place, and the tests then reach them
 * through Instance() or through the object it returns. Replies are completed by stepping the
 * engine, so both Await helpers step before they read one. Calling StartServices again over the
 * same folder stands for the next run.
 */
#include "Support/EngineTest.h"
#include "Support/TestServices.h"

#include <fstream>
#include <future>

namespace fizz::test {
namespace {

using testing::ElementsAre;
using Command = std::vector<std::string>;

class LocalServicesTest : public EngineTest {
protected:
    LocalServicesTest() : EngineTest({.dataFolder = Folder()})
    {
        engine.clock().SetCalendar(DateTime(2024, 5, 15, 12));
    }

    template <class T>
    Answer<T> Await(const Reply<T>& reply)
    {
        // The reply must still be pending when the call returns, and one step must complete it, as
        // it is dereferenced straight after.
        EXPECT_FALSE(reply.IsDone());
        Step();
        return *reply;
    }

    Answer<Json> Call(Json::Object request)
    {
        return Await(RemoteFunctions::Instance()->Call(UserDataFunction, request));
    }
};

TEST_F(LocalServicesTest, EachAccountHasOneCloudCopyThatOutlivesTheRun)
{
    StartServices();
    EXPECT_EQ(Call({{"type", "save"}, {"gamedata", "nobody's"}}).outcome, Outcome::Failed);

    Await(Accounts::Instance()->SignInAnonymously());
    Await(Accounts::Instance()->LinkCurrent("player"));
    EXPECT_TRUE(Call({{"type", "save"}, {"gamedata", "old"}}).IsSuccess());
    EXPECT_TRUE(Call({{"type", "save"}, {"gamedata", "it's new"}}).IsSuccess());

    StartServices();
    Await(Accounts::Instance()->SignInAnonymously());
    // A fresh anonymous account has no copy and gets result 0; signing in as "player" brings back
    // the second save alone, its apostrophe intact.
    EXPECT_EQ(Call({{"type", "load"}}).value.ToString(), R"({"result":0})");
    Await(Accounts::Instance()->SignIn("player"));
    EXPECT_EQ(Call({{"type", "load"}}).value.ToString(),
              R"({"items":{"type":"save","date":"2024-05-15T12:00:00Z","gamedata":"it's new"},"result":1})");
}

// On the machine's own calendar, which a driven run does not use.
class LocalCloudDates : public EngineTest {
protected:
    LocalCloudDates() : EngineTest({.dataFolder = Folder()}) { StartServices(); }

    template <class T>
    Answer<T> Await(const Reply<T>& reply)
    {
        EXPECT_TRUE(StepUntil([&] { return reply.IsDone(); }));
        return *reply;
    }

    // A POSIX zone whose sign is reversed: JST-9 is nine hours ahead of universal time. As a
    // member initializer it takes effect before the constructor body starts the services. A local
    // time wrongly marked Z would be 32400 s off, far beyond the 60 s allowed.
    TimeZone tokyo{"JST-9"};
};

TEST_F(LocalCloudDates, ACopyIsDatedInUniversalTimeWhateverTheMachinesZone)
{
    Await(Accounts::Instance()->SignInAnonymously());
    Await(RemoteFunctions::Instance()->Call(UserDataFunction, Json::Object{{"type", "save"}, {"gamedata", "{}"}}));
    const Json loaded =
        Await(RemoteFunctions::Instance()->Call(UserDataFunction, Json::Object{{"type", "load"}})).value;

    const std::string date = loaded["items"]["date"].AsString();
    const DateTime universalNow(std::chrono::system_clock::now());
    ASSERT_TRUE(date.ends_with("Z")) << date;
    EXPECT_LT(std::abs((DateTime::Parse(date).value_or(DateTime()) - universalNow).TotalSeconds()), 60) << date;
}

TEST_F(LocalServicesTest, ADamagedFileIsReplacedAndAnUnusableOneFailsTheCalls)
{
    // The temporary stream closes at the end of this statement, so the services open a fully
    // written file.
    std::ofstream(Folder() / "services.db") << std::string(4096, 'x');
    StartServices();
    EXPECT_TRUE(Await(Accounts::Instance()->SignInAnonymously()).IsSuccess());

    // Constructing on a missing folder must not throw; the failure shows up later, as the outcome
    // of the call.
    LocalDatabase nowhere(Folder() / "no such folder");
    LocalAccounts accounts(nowhere);
    EXPECT_EQ(Await(accounts.SignInAnonymously()).outcome, Outcome::Failed);
}

TEST_F(LocalServicesTest, TheJournalKeepsOnlyItsLatestEntries)
{
    Journal& journal = StartServices().journal;
    // The names run from "0" to Capacity + 4, so dropping the five oldest, "0" to "4", leaves "5"
    // in front.
    for (int i = 0; i < Journal::Capacity + 5; ++i) {
        Analytics::Instance()->LogEvent(std::to_string(i), {});
    }
    const std::vector<Journal::Entry> entries = journal.Entries(LocalAnalytics::Name);
    ASSERT_EQ(entries.size(), Journal::Capacity);
    EXPECT_EQ(entries.front().name, "5");
}

// The services write a little at a time all through a run; their log must stay within the room that a start asks for
// it, or on a disk that is nearly full it takes the room that the save needs.
TEST_F(LocalServicesTest, TheFilesLogStaysWithinTheRoomThatAStartAsksForIt)
{
    StartServices();
    for (int i = 0; i < 300; ++i) {
        Analytics::Instance()->LogEvent(std::to_string(i), {});
    }
    // Measured while the services still run: SQLite normally deletes the -wal file when the last
    // connection closes, and file_size throws if it is missing.
    EXPECT_LE(std::filesystem::file_size(Folder() / "services.db-wal"), LocalDatabase::StartFiles[1]);
}

TEST_F(LocalServicesTest, AGuardedRouteWantsThisRunsKey)
{
    EmbeddedServer server;
    const auto echo = [](const Command& captures) { return EmbeddedServer::Response{.body = captures.at(0)}; };
    server.Start({{.path = "/users/", .pattern = "(.+)", .needsKey = true, .handler = echo}});
    const auto get = [&](const std::string& key) {
        const HttpCall call = HttpClient::Instance().Send(
            {.url = server.Address() + "/users/a%20b", .headers = {{"Authorization", "Bearer " + key}}});
        Step();
        return call.Response();
    };
    EXPECT_EQ(get(server.BearerKey()).body, "a b");
    // StartServices brings up a server with a key of its own, which the first server must refuse.
    EXPECT_EQ(get(StartServices().server.BearerKey()).status, 401);
}

TEST_F(LocalServicesTest, OnlyWebAddressesReachTheDesktop)
{
    std::vector<Command> launched;
    StartServices("", [&](const Command& command) { return launched.push_back(command), true; });
    // A web scheme is not enough, as the address with a line break is dropped too. The last one
    // passes with its shell characters unchanged, because the command is a list of arguments and
    // not a shell line.
    for (const char* address :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "mailto:a@b", "http://a\nb", "https://a/$(x);y"}) {
        Device::Instance()->OpenUrl(address);
    }
    EXPECT_THAT(launched, ElementsAre(Command{"xdg-open", "https://a/$(x);y"}));
}

TEST_F(LocalServicesTest, ANotificationThatFallsDueIsShownWithoutAStep)
{
    std::promise<Command> shown;
    auto& notifications =
        StartServices("", [&](const Command& command) { return shown.set_value(command), true; }).notifications;
    notifications.RegisterChannel({.id = "c"});
    notifications.Schedule({.id = 1, .channel = "c", .title = "Later", .fireTime = engine.clock().Now().AddHours(1)});
    notifications.Schedule({.id = 1, .channel = "c", .title = "-Now", .text = "Hi", .fireTime = engine.clock().Now()});
    // get() blocks until the launcher is called, with no Step in between, so the call has to come
    // from another thread. The "--" ends the options, which keeps the title "-Now" from being read
    // as one.
    EXPECT_THAT(shown.get_future().get(), ElementsAre("notify-send", "--app-name=Fizz", "--", "-Now", "Hi"));
    notifications.CancelAll();
}

} // namespace
} // namespace fizz::test
