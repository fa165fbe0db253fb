#include "Engine/Storage/Store.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/StoreFile.h"
#include "Engine/Storage/StoreWriter.h"
#include "Support/EngineTest.h"
#include "Support/KillAtCall.h"
#include "Support/SmallDisk.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

namespace fizz {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Store, KeepsWhatWasFlushedAndNothingElse)
{
    {
        Store store(test::Folder());
        store.SetString("text", "12");
        store.SetInt("count", -3);
        store.SetFloat("timer", 2);
        store.SetInt("gone", 1);
        store.Flush();
        store.Remove("gone");
        store.Flush();
        store.SetInt("count", 4);
    }
    Store store(test::Folder());
    EXPECT_EQ(store.GetString("text"), "12");
    EXPECT_EQ(store.GetInt("text", 7), 7);
    EXPECT_EQ(store.GetInt("count"), -3);
    EXPECT_EQ(store.GetFloat("timer"), 2);
    EXPECT_FALSE(store.Has("gone"));
    for (const fs::directory_entry& file : fs::directory_iterator(test::Folder())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST(Store, RefusesASecondGameOnTheFolder)
{
    {
        const Store first(test::Folder());
        EXPECT_THAT([] { Store second(test::Folder()); },
                    testing::ThrowsMessage<StoreError>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Store{test::Folder()});
}

TEST(Store, ADamagedFileIsMovedAsideAndTheGoodCopyTakesItsPlace)
{
    const fs::path save = test::Folder() / "save.db";
    const std::string progress(20'000, 'p');
    {
        Store store(test::Folder());
        store.SetString("progress", progress);
        store.Flush();
        store.RenewGoodCopy();
    }
    const std::string sound = ReadFile(save);
    const std::string damages[] = {"", "not a database at all", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'),
                                   sound.substr(0, sound.size() - 1)};
    for (const std::string& damaged : damages) {
        std::ofstream(save, std::ios::binary) << damaged;
        const Store store(test::Folder());
        EXPECT_TRUE(store.GetString("progress") == progress);
        EXPECT_FALSE(store.IsStartedAfresh());
    }
    for (int number = 1; const std::string& damaged : damages) {
        EXPECT_TRUE(ReadFile(test::Folder() / fmt::format("save.damaged-{}.db", number++)) == damaged);
    }
}

// Say the game was once run as another user, who left a save that this one cannot read. It may be sound.
TEST(Store, ASaveThatCannotBeReachedStopsTheStartAndMovesNothing)
{
    const fs::path folder = test::Folder();
    {
        Store store(folder);
        store.SetString("progress", "much");
        store.Flush();
    }
    fs::permissions(folder / "save.db", fs::perms::none);
    fs::permissions(folder, fs::perms::all);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root could read it all the same.
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            _exit(3);
        }
        try {
            const Store store(folder);
            _exit(2);
        } catch (const StoreError& error) {
            _exit(std::string_view(error.what()).ends_with("save.db cannot be read (Permission denied)") ? 0 : 1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    fs::permissions(folder / "save.db", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
    EXPECT_EQ(Store(folder).GetString("progress"), "much");
}

// The message is the player's, in words and not in the terms of the call that failed.
TEST(Store, AFolderThatIsAFileStopsTheStart)
{
    std::ofstream(test::Folder() / "file") << "text";
    const std::pair<const char*, const char*> cases[] = {
        {"file", ": it is a file, not a folder"},
        {"file/save", ": Not a directory"},
    };
    for (const auto& [folder, message] : cases) {
        EXPECT_THAT([folder] { Store store(test::Folder() / folder); },
                    testing::ThrowsMessage<StoreError>(testing::EndsWith(message)));
    }
}

TEST(Store, StartsEmptyWhenTheGoodCopyIsDamagedToo)
{
    std::ofstream(test::Folder() / "save.db") << "first ruin";
    std::ofstream(test::Folder() / "save.good.db") << "second ruin";
    Store store(test::Folder());
    EXPECT_TRUE(store.IsStartedAfresh());
    EXPECT_THAT(store.KeptAside(),
                testing::ElementsAre(test::Folder() / "save.damaged-1.db", test::Folder() / "save.damaged-2.db"));
    store.SetInt("count", 1);
    store.Flush();
    EXPECT_TRUE(store.WaitForWriter());
    EXPECT_EQ(ReadFile(test::Folder() / "save.damaged-2.db"), "second ruin");
}

// The largest file that the process may write, for as long as it lasts: a write past it fails, as the game has the
// system tell it, rather than end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit limit{size, _limit.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_limit); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _limit{};
};

// A full disk, for as long as it lasts.
class FullDisk : public FileSizeLimit {
public:
    FullDisk() : FileSizeLimit(40'000) {}
};

// What failed is written whole with what the next flush brings, never without it: the file holds no mixture that the
// game never had.
TEST(Store, AFailedFlushIsTriedAgainWithWhatCameAfter)
{
    for (const bool isChangedAgain : {false, true}) {
        const fs::path folder = test::Folder() / (isChangedAgain ? "changed again" : "unchanged");
        {
            Store store(folder);
            store.SetString("large", std::string(100'000, 'x'));
            store.SetInt("count", 1);
            {
                const FullDisk full;
                store.Flush();
                EXPECT_FALSE(store.WaitForWriter());
            }
            EXPECT_TRUE(store.HasUnflushedChanges());
            if (isChangedAgain) {
                store.SetInt("count", 2);
            }
            store.Flush();
            EXPECT_TRUE(store.WaitForWriter());
        }
        const Store store(folder);
        EXPECT_EQ(store.GetString("large").size(), 100'000u);
        EXPECT_EQ(store.GetInt("count"), isChangedAgain ? 2 : 1);
    }
}

// The game hears once that writes fail, and why in the system's words, however many fail in a row, and once that one
// went well again; then a failure is heard again. What the quit writes it says for itself.
TEST(Store, SaysOnceThatWritesFailAndOnceThatTheyGoWellAgain)
{
    Store store(test::Folder());
    std::vector<std::string> heard;
    store.writeFailureChanged.Connect(
        [&] { heard.push_back(store.IsWriteFailing() ? store.WriteFailure() : std::string("well")); });
    const auto flush = [&store](int count) {
        store.SetString("large", std::string(100'000, char('a' + count)));
        store.Flush();
        store.WaitForWriter();
    };
    flush(0);
    {
        const FullDisk full;
        flush(1);
        flush(2);
        EXPECT_TRUE(store.IsWriteFailing());
    }
    flush(3);
    flush(4);
    {
        const FullDisk full;
        flush(5);
        store.SetInt("last", 1);
        EXPECT_FALSE(store.FlushLast());
    }
    // The log's own file is the one that takes no more.
    EXPECT_THAT(heard, testing::ElementsAre(std::strerror(EFBIG), "well", std::strerror(EFBIG)));
}

// Another program that writes to the save, as a backup or a viewer may, and holds it until it lets go. An exclusive
// hold keeps out readers too, of a file without a write-ahead log.
class Holder {
public:
    explicit Holder(const fs::path& save, const char* begin = "BEGIN IMMEDIATE") : _database(save)
    {
        _database.Execute(begin);
    }
    ~Holder() { LetGo(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    void LetGo()
    {
        if (std::exchange(_isHolding, false)) {
            _database.Execute("ROLLBACK");
        }
    }

private:
    Database _database;
    bool _isHolding = true;
};

std::vector<std::string> WarningsOf(const std::function<void()>& work)
{
    std::vector<std::string> warnings;
    const log::Listener listener([&](log::Level level, std::string_view message) {
        if (level == log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
    work();
    return warnings;
}

// Lets the holder go at a given moment, from a thread of its own, while the game quits. A write that still waits then
// goes through, so what the save holds afterwards tells whether the wait had ended by that moment, however long the
// rest of the quit takes on a busy machine.
class LetGoAt {
public:
    LetGoAt(Holder& holder, std::chrono::steady_clock::time_point moment)
        : _thread([&holder, moment] {
              std::this_thread::sleep_until(moment);
              holder.LetGo();
          })
    {
    }

private:
    std::jthread _thread;
};

TEST(Store, WaitsForAnotherProgramThatHoldsTheFileForAMoment)
{
    Store store(test::Folder());
    Holder holder(test::Folder() / "save.db");
    store.SetInt("count", 1);
    const std::vector<std::string> warnings = WarningsOf([&] {
        store.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        holder.LetGo();
        EXPECT_TRUE(store.WaitForWriter());
    });
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// Nothing comes after it to try again, so the player is told that the changes are gone, and the program fails.
TEST(Store, WhatTheQuitCannotWriteIsLost)
{
    {
        Engine engine({.dataFolder = test::Folder()});
        engine.store().SetString("large", std::string(100'000, 'x'));
        const std::vector<std::string> warnings = WarningsOf([&] {
            const FullDisk full;
            EXPECT_FALSE(engine.Quit());
        });
        // One line says it, not one for each of focus lost, pause and quit, and none promises another try.
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& warning) {
                                            return warning.find("could not be saved") != std::string::npos;
                                        }),
                  1);
        EXPECT_THAT(warnings,
                    testing::Contains(testing::HasSubstr("could not be saved, and the last changes are lost")));
        EXPECT_FALSE(engine.Quit());
    }
    EXPECT_FALSE(Store(test::Folder()).Has("large"));

    Engine engine({.dataFolder = test::Folder()});
    engine.store().SetString("large", std::string(100'000, 'x'));
    EXPECT_TRUE(engine.Quit());
}

class LastWords : public Component {
    void OnApplicationFocus(bool) override { Engine::Get().store().SetInt("focus", 1); }
    void OnApplicationPause(bool) override { Engine::Get().store().SetInt("pause", 1); }
    void OnApplicationQuit() override { Engine::Get().store().SetInt("quit", 1); }
};

// A handler of the real game takes a few milliseconds, so the flushes of a quit do not reach the writer together.
class SlowLastWords : public Component {
    static void Write(const char* key)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Engine::Get().store().SetInt(key, 1);
        Engine::Get().store().Flush();
    }
    void OnApplicationFocus(bool) override { Write("focus"); }
    void OnApplicationPause(bool) override { Write("pause"); }
    void OnApplicationQuit() override { Write("quit"); }
};

// The save is held across the quit, for longer than the game waits. The copy holds what the save could not take, and
// the next start goes on from it. One wait ends the patience after the quit, and a second would end most of a patience
// later: the holder lets go halfway between them.
TEST(Store, AQuitWaitsOnceForAProgramThatHoldsTheSave)
{
    for (const bool isFlushWaiting : {false, true}) {
        const fs::path folder = test::Folder() / (isFlushWaiting ? "flush waiting" : "idle");
        std::vector<std::string> warnings;
        {
            Engine engine({.dataFolder = folder});
            engine.store().SetInt("early", 1);
            engine.store().Flush();
            engine.store().WaitForWriter();
            engine.scene().root().AddChild("Writer").Add<SlowLastWords>();
            Holder holder(folder / "save.db");
            if (isFlushWaiting) {
                engine.store().SetInt("autosave", 1);
                engine.store().Flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            warnings = WarningsOf([&] {
                const LetGoAt letGo(holder, std::chrono::steady_clock::now() + StoreFile::BusyPatience * 3 / 2);
                EXPECT_TRUE(engine.Quit());
            });
        }
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(
                                  "could not be saved in save.db (another program is using it); save.good.db holds")))
            << isFlushWaiting;
        EXPECT_FALSE(StoreFile::Read(folder / "save.db").values.contains("quit")) << isFlushWaiting;
        const Store store(folder);
        for (const char* key : {"early", "focus", "pause", "quit"}) {
            EXPECT_TRUE(store.Has(key)) << key;
        }
        EXPECT_EQ(store.Has("autosave"), isFlushWaiting);
        EXPECT_TRUE(StoreFile::Read(folder / "save.db").values.contains("quit"));
    }
}

// While another program holds the save, focus lost and pause return at once and the steps go on. However the ways out
// follow each other, the quit ends the wait the patience after the first of them, and says once what was not saved.
// A way out or a step that waited would take most of the patience. The quit comes half a patience after the first way
// out, and a wait of its own would end that much later than the one wait: the holder lets go halfway between them.
TEST(Store, LeavingWaitsOnceForAHeldSave)
{
    using Seconds = std::chrono::duration<double>;
    using namespace std::chrono_literals;
    const Seconds patience = StoreFile::BusyPatience;
    struct Way {
        const char* name;
        std::function<void(Engine&)> leave;
    };
    const auto after = [](std::chrono::milliseconds pause, void (Engine::*step)()) {
        return [pause, step](Engine& engine) {
            std::this_thread::sleep_for(pause);
            (engine.*step)();
        };
    };
    const auto loseFocus = [](Engine& engine) { engine.SetFocus(false); };
    const Way ways[] = {
        {"focus lost, then a close", loseFocus},
        {"minimised, then a close", after(0ms, &Engine::Pause)},
        {"focus lost, minimised, then a close",
         [&](Engine& engine) {
             loseFocus(engine);
             after(800ms, &Engine::Pause)(engine);
         }},
    };
    for (const Way& way : ways) {
        const fs::path folder = test::Folder() / way.name;
        std::vector<std::string> warnings;
        {
            Engine engine({.isLockstep = false, .dataFolder = folder});
            engine.scene().root().AddChild("Writer").Add<LastWords>();
            engine.store().SetInt("early", 1);
            engine.store().Flush();
            engine.store().WaitForWriter();
            Holder holder(folder / "save.db");
            warnings = WarningsOf([&] {
                const auto start = std::chrono::steady_clock::now();
                way.leave(engine);
                EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start), patience) << way.name;
                while (std::chrono::steady_clock::now() - start < patience / 2) {
                    const auto stepStart = std::chrono::steady_clock::now();
                    engine.Step();
                    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - stepStart), patience / 2) << way.name;
                    std::this_thread::sleep_for(20ms);
                }
                const auto quitAfter = std::chrono::steady_clock::now() - start;
                const LetGoAt letGo(holder, start + StoreFile::BusyPatience + quitAfter / 2);
                EXPECT_TRUE(engine.Quit());
            });
        }
        EXPECT_FALSE(StoreFile::Read(folder / "save.db").values.contains("quit")) << way.name;
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& warning) {
                                            return warning.find("could not be saved") != std::string::npos;
                                        }),
                  1)
            << way.name;
        const Store store(folder);
        for (const char* key : {"focus", "pause", "quit"}) {
            EXPECT_TRUE(store.Has(key)) << way.name << " " << key;
        }
    }
}

// Each file is marked with the flush whose state it holds, in a lineage; a good copy also with the state of the save
// that it follows. The copy is played only over that state; a copy that holds what the save does not is kept aside.
TEST(Store, PlaysTheCopyOnlyOverTheSaveThatItFollows)
{
    using Mark = Store::Mark;
    constexpr int64_t Highest = StoreFile::HighestFlushNumber;
    struct Case {
        const char* name;
        Mark save;
        Mark copy;
        std::optional<Mark> follows;
        const char* played;
        bool isCopyKept;
        std::vector<Mark> saveHistory = {};
    };
    const Case cases[] = {
        {"from before the marks", {0, 0}, {0, 0}, {}, "save", true},
        {"copy behind, from before the lineage", {5, 0}, {4, 0}, {}, "save", false},
        {"copy behind", {5, 7}, {4, 7}, Mark{4, 7}, "save", false},
        {"tie", {5, 7}, {5, 7}, Mark{5, 7}, "save", true},
        {"left by a quit", {5, 7}, {6, 7}, Mark{5, 7}, "copy", false},
        {"left by a quit at the end of the numbers", {Highest, 7}, {1, 8}, Mark{Highest, 7}, "copy", false},
        {"backup put back", {3, 7}, {6, 7}, Mark{5, 7}, "save", true},
        {"backup put back over a copy made at quit", {3, 7}, {6, 7}, Mark{6, 7}, "save", true},
        {"backup of another lineage", {9, 8}, {4, 7}, Mark{4, 7}, "save", true},
        {"stale copy at the end of the numbers", {5, 8}, {Highest, 7}, Mark{Highest, 7}, "save", true},
        {"newer copy from before the lineage", {4, 0}, {5, 0}, {}, "save", true},
        {"damaged mark of the save", {-1, 7}, {6, 7}, Mark{-1, 7}, "save", true},
        {"damaged mark of the copy", {5, 7}, {-5, 7}, Mark{5, 7}, "save", true},
        // A copy left by a quit comes after the state that it follows; numbered below it, it can only be damaged.
        {"copy numbered 0 below the save that it follows", {5, 7}, {0, 7}, Mark{5, 7}, "save", true},
        {"copy numbered 4 below the save that it follows", {5, 7}, {4, 7}, Mark{5, 7}, "save", true},
        {"copy numbered below the state that it follows", {5, 7}, {3, 7}, Mark{4, 7}, "save", true},
        {"copy of the next run numbered as the save that it follows", {5, 7}, {5, 8}, Mark{5, 7}, "save", true},
        {"copy of the next run numbered 1 over the save that it follows", {5, 7}, {1, 8}, Mark{5, 7}, "save", true},
        {"copy of the next run numbered on from the save that it follows", {5, 7}, {6, 8}, Mark{5, 7}, "copy", false},
        // A run goes on in a lineage of its own: a copy of an earlier one is behind only up to where the save went on.
        {"copy of a lineage that the save went on from", {5, 8}, {4, 7}, Mark{4, 7}, "save", false, {{6, 9}, {4, 7}}},
        {"copy past where the save went on", {5, 8}, {4, 7}, Mark{4, 7}, "save", true, {{3, 7}}},
    };
    for (const Case& test : cases) {
        const fs::path folder = test::Folder() / test.name;
        fs::create_directories(folder);
        StoreFile::Create(folder / "save.db", {.values = {{"held", "save"}},
                                               .flushNumber = test.save.flushNumber,
                                               .lineage = test.save.lineage,
                                               .history = test.saveHistory});
        StoreFile::Create(folder / "save.good.db", {.values = {{"held", "copy"}},
                                                    .flushNumber = test.copy.flushNumber,
                                                    .lineage = test.copy.lineage,
                                                    .follows = test.follows});
        const std::string other = std::string_view(test.played) == "save" ? "copy" : "save";
        {
            Store store(folder);
            EXPECT_EQ(store.GetString("held"), test.played) << test.name;
            // A record that the game finds damaged is looked up in the other file.
            EXPECT_EQ(store.GoodCopyString("held"), other) << test.name;
            EXPECT_EQ(store.KeptAside().size(), test.isCopyKept ? 1u : 0u) << test.name;
            store.SetInt("later", 1);
            store.Flush();
        }
        const Store store(folder);
        EXPECT_EQ(store.GetString("held"), test.played) << test.name;
        EXPECT_THAT(store.KeptAside(), testing::IsEmpty()) << test.name;
        if (test.isCopyKept) {
            EXPECT_EQ(StoreFile::Read(folder / "save.damaged-1.db").values, (Store::Values{{"held", "copy"}}))
                << test.name;
        }
    }
}

// The marks stay within the 32 bits of the file's header: past the highest the numbers begin again in a new lineage,
// which a quit that cannot write the save still follows from the old one.
TEST(Store, MarksStayInRangePastTheHighest)
{
    const fs::path folder = test::Folder();
    StoreFile::Create(
        folder / "save.db",
        {.values = {{"count", int64_t{0}}}, .flushNumber = StoreFile::HighestFlushNumber - 1, .lineage = 7});
    {
        Engine engine({.dataFolder = folder});
        std::vector<Store::Mark> marks;
        for (int64_t count = 1; count <= 3; ++count) {
            engine.store().SetInt("count", int(count));
            engine.store().Flush();
            engine.store().WaitForWriter();
            const Store::Contents saved = StoreFile::Read(folder / "save.db");
            marks.push_back(saved.GetMark());
            EXPECT_EQ(saved.flushNumber, count == 1 ? StoreFile::HighestFlushNumber : count - 1);
            // The run's own lineage, and past the highest another, which went on from it.
            EXPECT_NE(saved.lineage, 7);
            EXPECT_EQ(saved.lineage == marks[0].lineage, count == 1);
            EXPECT_TRUE(saved.Holds({StoreFile::HighestFlushNumber - 1, 7}));
            EXPECT_TRUE(saved.Holds(marks[0]));
        }
    }
    // Held at the highest, with a copy from the old lineage beside it.
    StoreFile::Create(folder / "save.db",
                      {.values = {{"count", int64_t{0}}}, .flushNumber = StoreFile::HighestFlushNumber, .lineage = 7});
    StoreFile::Create(folder / "save.good.db",
                      {.values = {{"count", int64_t{0}}}, .flushNumber = StoreFile::HighestFlushNumber, .lineage = 7});
    {
        Engine engine({.dataFolder = folder});
        Holder holder(folder / "save.db");
        engine.store().SetInt("count", 4);
        EXPECT_TRUE(engine.Quit());
    }
    const Store::Contents copy = StoreFile::Read(folder / "save.good.db");
    EXPECT_EQ(copy.flushNumber, 1);
    EXPECT_EQ(copy.follows, (Store::Mark{StoreFile::HighestFlushNumber, 7}));
    EXPECT_EQ(Store(folder).GetInt("count"), 4);

    // What the header cannot keep is refused, not kept as another number.
    Database database(folder / "save.db");
    EXPECT_THROW(database.SetUserVersion(StoreFile::HighestFlushNumber + 1), StoreError);
    EXPECT_EQ(database.UserVersion(), 1);
}

// The values beside a mark that tells nothing are as sound as ever: the save is played and written with a sound mark.
TEST(Store, AMarkThatTellsNothingLeavesTheSaveInPlay)
{
    const char* damages[] = {
        "UPDATE mark SET lineage = 'seven'",
        "INSERT INTO mark VALUES (8, NULL, NULL)",
        "DROP TABLE mark; CREATE TABLE mark (other)",
    };
    for (const char* damage : damages) {
        const fs::path folder = test::Folder() / damage;
        fs::create_directories(folder);
        StoreFile::Create(folder / "save.db", {.values = {{"held", "save"}}, .flushNumber = 5, .lineage = 7});
        Database(folder / "save.db").Execute(damage);
        {
            Store store(folder);
            EXPECT_EQ(store.GetString("held"), "save") << damage;
            EXPECT_THAT(store.KeptAside(), testing::IsEmpty()) << damage;
            store.SetInt("later", 1);
            store.Flush();
            EXPECT_TRUE(store.WaitForWriter()) << damage;
        }
        const Store::Contents saved = StoreFile::Read(folder / "save.db");
        EXPECT_NE(saved.lineage, 0) << damage;
        EXPECT_EQ(saved.values.size(), 2u) << damage;
    }
}

// A backup of the save, put back over it: the start plays it, and keeps what came after it aside rather than writing
// over it, whether the last quit could write the save or not.
TEST(Store, ASavePutBackFromABackupIsPlayed)
{
    for (const bool isQuitHeld : {false, true}) {
        const fs::path folder = test::Folder() / (isQuitHeld ? "held" : "written");
        {
            Engine engine({.dataFolder = folder});
            engine.store().SetString("progress", "backed up");
            EXPECT_TRUE(engine.Quit());
        }
        fs::copy_file(folder / "save.db", folder / "backup");
        {
            Engine engine({.dataFolder = folder});
            engine.store().SetString("progress", "later");
            engine.store().Flush();
            engine.store().WaitForWriter();
            std::optional<Holder> holder;
            if (isQuitHeld) {
                holder.emplace(folder / "save.db");
            }
            engine.store().SetString("progress", "at quit");
            EXPECT_TRUE(engine.Quit());
        }
        fs::copy_file(folder / "backup", folder / "save.db", fs::copy_options::overwrite_existing);
        {
            Engine engine({.dataFolder = folder});
            EXPECT_EQ(engine.store().GetString("progress"), "backed up") << isQuitHeld;
            engine.store().SetString("progress", "after the backup");
            EXPECT_TRUE(engine.Quit());
        }
        EXPECT_EQ(StoreFile::Read(folder / "save.damaged-1.db").values.at("progress"), Store::Value("at quit"));
        const Store store(folder);
        EXPECT_EQ(store.GetString("progress"), "after the backup");
        EXPECT_THAT(store.KeptAside(), testing::IsEmpty());
    }
}

// Ends the process on the spot, as a crash or a power cut does: no quit, no flush, and SQLite does not fold its log
// into the save.
[[noreturn]] void Crash()
{
    kill(getpid(), SIGKILL);
    _exit(1);
}

// Runs `play` in a process of its own, which must end in a crash while the game is still there.
void PlayAndKill(const std::function<void()>& play)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        play();
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// Another program that reads the save, and keeps the writer from folding its log in until it lets go.
Database Reader(const fs::path& save)
{
    Database reader(save);
    reader.KeepLogOnClose();
    reader.Execute("BEGIN; SELECT count(*) FROM prefs");
    return reader;
}

// Every file in the folder, by name, with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        files.emplace(file.path().filename().string(), ReadFile(file.path()));
    }
    return files;
}

// Runs `work` in a process of its own, which alone sees a small file system at `disk`, filled to the last byte but for
// what `fill` copies into it first. What the work returns is what went wrong. Mounting one takes root: without it the
// test is skipped.
std::string OnAFullDisk(const fs::path& disk, const std::function<void()>& fill,
                        const std::function<std::string()>& work)
{
    return test::OnASmallDisk(disk, "1m", [&] {
        fill();
        test::Filler(disk).Fill();
        return work();
    });
}

// A start that the disk has no room for says so in the system's words, and leaves the folder as it found it, whatever
// it was about to move or write there: a log written over another file, a damaged save that the good copy would take
// the place of. A full temporary folder does not stop a start at all, nor does a start leave anything there.
TEST(Store, AStartWithoutRoomSaysWhyAndMovesNothing)
{
    const fs::path made = test::Folder() / "made";
    {
        Store store(made);
        store.SetString("progress", "backed up");
        store.Flush();
        store.RenewGoodCopy();
    }
    fs::copy_file(made / "save.db", made / "backup");
    {
        // It outlasts the store, which leaves the log as a kill would.
        std::optional<Database> reader;
        Store store(made);
        store.SetString("progress", "folded in");
        store.Flush();
        EXPECT_TRUE(store.WaitForWriter());
        reader.emplace(Reader(made / "save.db"));
        store.SetString("progress", "in the log");
        store.Flush();
        EXPECT_TRUE(store.WaitForWriter());
    }
    ASSERT_GT(fs::file_size(made / "save.db-wal"), 0u);
    const fs::path logged = test::Folder() / "logged";
    fs::copy(made, logged);
    fs::remove(logged / "backup");

    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"a save", [](const fs::path& folder) { fs::remove(folder / "save.db-wal"); }},
        {"a log written over another file",
         [](const fs::path& folder) {
             fs::copy_file(folder / "backup", folder / "save.db", fs::copy_options::overwrite_existing);
         }},
        {"a damaged save",
         [](const fs::path& folder) {
             fs::remove(folder / "save.db-wal");
             std::ofstream(folder / "save.db") << "ruin";
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const fs::path disk = test::Folder() / name;
        const fs::path folder = disk / "game";
        const std::string failure = OnAFullDisk(
            disk,
            [&] {
                fs::copy(made, folder);
                fs::remove(folder / "save.db-shm");
                change(folder);
                fs::remove(folder / "backup");
            },
            [&] {
                const std::map<std::string, std::string> before = FilesIn(folder);
                try {
                    const Store store(folder);
                    return std::string("it started");
                } catch (const StoreError& error) {
                    if (!std::string_view(error.what()).ends_with(": No space left on device")) {
                        return std::string(error.what());
                    }
                }
                return FilesIn(folder) == before ? std::string() : std::string("the folder changed");
            });
        if (failure == "cannot mount") {
            GTEST_SKIP() << "No file system of its own can be mounted here";
        }
        EXPECT_EQ(failure, "");
    }

    const fs::path temporary = test::Folder() / "temporary";
    const std::string failure = OnAFullDisk(
        temporary, [] {},
        [&] {
            setenv("TMPDIR", temporary.c_str(), 1);
            const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            inotify_add_watch(watch, temporary.c_str(), IN_CREATE);
            std::string failure;
            try {
                const Store store(logged);
                if (store.GetString("progress") != "in the log") {
                    failure = "the log was not read in";
                }
            } catch (const StoreError& error) {
                failure = error.what();
            }
            char event[4096];
            return read(watch, event, sizeof event) > 0 ? "something was made in the temporary folder" : failure;
        });
    EXPECT_EQ(failure, "");
}

// A start that stops on a write, here past the largest file that the system lets it make, gives the system's own
// reason, whichever way it writes, and leaves the folder as it found it: a damaged save that the good copy takes the
// place of is written by SQLite, whose own words say only that a write failed, and a copy kept aside before a save put
// back from a backup is played is copied whole.
TEST(Store, AStartThatCannotWriteGivesTheSystemsReason)
{
    const fs::path made = test::Folder() / "made";
    {
        Store store(made);
        store.SetString("progress", std::string(60'000, 'b'));
        store.Flush(); // The first of a run, which renews the good copy.
        EXPECT_TRUE(store.WaitForWriter());
        fs::copy_file(made / "save.db", made / "backup");
        store.SetString("progress", std::string(60'000, 'l'));
        store.RenewGoodCopy();
    }
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"a damaged save", [](const fs::path& folder) { std::ofstream(folder / "save.db") << "ruin"; }},
        {"a save put back from a backup",
         [](const fs::path& folder) {
             fs::copy_file(folder / "backup", folder / "save.db", fs::copy_options::overwrite_existing);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const fs::path folder = test::Folder() / name;
        fs::copy(made, folder);
        change(folder);
        fs::remove(folder / "backup");
        const std::map<std::string, std::string> before = FilesIn(folder);
        {
            const FullDisk full;
            EXPECT_THAT([&] { Store store(folder); },
                        testing::Throws<StoreRefusal>(testing::Field(&StoreRefusal::cause, std::strerror(EFBIG))));
        }
        EXPECT_TRUE(FilesIn(folder) == before);
    }
}

// A limit on the size of one file is no full disk: the start asks for the room of each file that it writes, and of each
// that the run writes beside them, in a file of its own. Under a limit that every one of them fits, though all of them
// together do not, it starts and writes; under one that a file does not fit, it stops with the system's reason.
TEST(Store, AStartUnderALimitOnTheSizeOfAFileAsksEachFileForItsOwn)
{
    const fs::path made = test::Folder() / "made";
    {
        Store store(made);
        store.SetString("progress", std::string(60'000, 'a'));
        store.RenewGoodCopy();
    }
    const uintmax_t played = fs::file_size(made / "save.db");
    constexpr uintmax_t Beside[] = {32 * 1024, 128 * 1024};
    const std::pair<rlim_t, const char*> limits[] = {{150 * 1024, ""}, {80 * 1024, std::strerror(EFBIG)}};
    for (const auto& [limit, refusal] : limits) {
        const fs::path folder = test::Folder() / std::to_string(limit);
        fs::copy(made, folder);
        const FileSizeLimit sizes(limit);
        std::optional<Store> store;
        try {
            store.emplace(folder, Beside);
        } catch (const StoreRefusal& error) {
            EXPECT_EQ(error.cause, refusal) << limit;
            continue;
        }
        EXPECT_STREQ(refusal, "") << limit;
        store->SetString("progress", std::string(60'000, 'b'));
        store->RenewGoodCopy();
        EXPECT_TRUE(store->WaitForWriter()) << limit;
    }
    // The higher limit is under what the start writes in all.
    EXPECT_LT(limits[0].first, 2 * played + Beside[0] + Beside[1]);
}

// A start stops when the disk has no room for what it writes until its first flush and good copy are through (the
// save's log and the log's index, and a new copy beside the old one) and for what the run writes beside the save as
// it starts. A start that goes on writes them all.
TEST(Store, AStartHasRoomForWhatItWritesFirst)
{
    const auto fillIn = [](Store& store, char letter) {
        for (int record = 0; record < 30; ++record) {
            store.SetString(fmt::format("record {}", record), std::string(1000, letter));
        }
    };
    const fs::path made = test::Folder() / "made";
    {
        Store store(made);
        fillIn(store, 'a');
        store.RenewGoodCopy();
    }
    constexpr uintmax_t Beside = 64 * 1024;
    constexpr uintmax_t MostRoom = 384 * 1024;
    std::vector<uintmax_t> started;
    for (uintmax_t room = 16 * 1024; room <= MostRoom; room += 16 * 1024) {
        const fs::path disk = test::Folder() / fmt::format("{} bytes", room);
        const fs::path folder = disk / "game";
        const std::string outcome = test::OnASmallDisk(disk, "1m", [&]() -> std::string {
            fs::copy(made, folder);
            test::Filler(disk).Fill(room);
            std::optional<Store> store;
            try {
                store.emplace(folder, std::array{Beside});
            } catch (const StoreError& error) {
                return std::string_view(error.what()).ends_with(": No space left on device") ? "refused" : error.what();
            }
            if (!(std::ofstream(folder / "beside", std::ios::binary) << std::string(Beside, 'b') << std::flush)) {
                return "no room beside";
            }
            fillIn(*store, 'z');
            store->RenewGoodCopy();
            if (!store->WaitForWriter()) {
                return "the first flush failed";
            }
            const Store::Values copy = StoreFile::ReadAlone(folder / "save.good.db").values;
            return copy.at("record 0") == Store::Value(std::string(1000, 'z')) ? "started" : "the copy was not renewed";
        });
        if (outcome == "cannot mount") {
            GTEST_SKIP() << "No file system of its own can be mounted here";
        }
        if (outcome == "started") {
            started.push_back(room);
        } else {
            EXPECT_EQ(outcome, "refused") << room << " bytes free";
        }
    }
    EXPECT_THAT(started, testing::Contains(MostRoom));
}

// A kill leaves the log of the save beside it, which SQLite would read into whatever file is put there. The log holds
// the flushes after the kill only while another program keeps it from being folded in; otherwise the file itself does.
// Put back, a backup or the good copy is played as after a quit, and what came after it is kept aside, the log too;
// left alone, the save loses nothing that was written.
TEST(Store, AFilePutBackAfterAKillIsPlayedAsItIs)
{
    struct Case {
        const char* name;
        bool isLogHeld;
        const char* putBack; // Into the place of the save; with "" the save is taken away.
        const char* played;
        std::vector<const char*> keptAside; // Their progress, or "log".
    };
    const Case cases[] = {
        {"killed", false, nullptr, "at the kill", {}},
        {"killed with the log held", true, nullptr, "at the kill", {}},
        {"backup put back", false, "backup", "backed up", {"later"}},
        {"backup put back over a held log", true, "backup", "backed up", {"log", "later"}},
        {"good copy put back over a held log", true, "save.good.db", "later", {"log"}},
        {"save taken away from a held log", true, "", "later", {"log"}},
    };
    for (const Case& test : cases) {
        const fs::path folder = test::Folder() / test.name;
        const fs::path save = folder / "save.db";
        {
            Engine engine({.dataFolder = folder});
            engine.store().SetString("progress", "backed up");
            EXPECT_TRUE(engine.Quit());
        }
        fs::copy_file(save, folder / "backup");
        PlayAndKill([&] {
            Engine engine({.dataFolder = folder});
            engine.store().SetString("progress", "later");
            engine.store().Flush();
            engine.store().WaitForWriter();
            std::optional<Database> reader;
            if (test.isLogHeld) {
                reader.emplace(Reader(save));
            }
            engine.store().SetString("progress", "at the kill");
            engine.store().Flush();
            engine.store().WaitForWriter();
            Crash();
        });
        const std::string log = ReadFile(folder / "save.db-wal");
        EXPECT_EQ(log.empty(), !test.isLogHeld) << test.name;
        const bool isTakenAway = test.putBack && !*test.putBack;
        if (isTakenAway) {
            fs::remove(save);
        } else if (test.putBack) {
            fs::rename(folder / test.putBack, save);
        }

        const std::vector<std::string> warnings = WarningsOf([&] {
            Store store(folder);
            EXPECT_EQ(store.GetString("progress"), test.played) << test.name;
            ASSERT_EQ(store.KeptAside().size(), test.keptAside.size()) << test.name;
            for (size_t index = 0; index < test.keptAside.size(); ++index) {
                const fs::path& aside = store.KeptAside()[index];
                if (std::string_view(test.keptAside[index]) == "log") {
                    EXPECT_TRUE(aside.string().ends_with("-wal") && ReadFile(aside) == log) << test.name;
                } else {
                    EXPECT_EQ(StoreFile::Read(aside).values.at("progress"), Store::Value(test.keptAside[index]))
                        << test.name;
                }
            }
            store.SetString("progress", "after the start");
            store.Flush();
            EXPECT_TRUE(store.WaitForWriter());
        });
        // And one that the good copy took the place of the save.
        EXPECT_EQ(warnings.size(), test.keptAside.size() + isTakenAway) << test.name;
        const Store store(folder);
        EXPECT_EQ(store.GetString("progress"), "after the start") << test.name;
        EXPECT_THAT(store.KeptAside(), testing::IsEmpty()) << test.name;
    }
}

// Readers that come and go, as a viewer left open may, keep the log from being folded in across runs, and then let
// parts of it in: a run goes on with the log that the last one left, and the start after it still reads it in.
TEST(Store, ALogThatRunsOnAcrossRunsStaysTiedToItsFile)
{
    const fs::path folder = test::Folder();
    const auto write = [](Store& store, const char* progress) {
        store.SetString("progress", progress);
        store.Flush();
        EXPECT_TRUE(store.WaitForWriter());
    };
    std::optional<Database> first;
    std::optional<Database> second;
    {
        Store store(folder);
        write(store, "folded in");
        first.emplace(Reader(folder / "save.db"));
        write(store, "in the log");
        second.emplace(Reader(folder / "save.db"));
        write(store, "past the second reader");
    }
    {
        Store store(folder);
        EXPECT_EQ(store.GetString("progress"), "past the second reader");
        write(store, "in the next run");
        // Folding in now copies what the second reader does not need.
        first.reset();
        write(store, "after the first reader");
    }
    second.reset();
    ASSERT_GT(fs::file_size(folder / "save.db-wal"), 0u);
    const Store store(folder);
    EXPECT_EQ(store.GetString("progress"), "after the first reader");
    EXPECT_THAT(store.KeptAside(), testing::IsEmpty());
}

// Once another program has folded all of the log in, SQLite begins it anew at the next write, and what it held is only
// in the file: a backup from before it, put back, must not take the new log, which lacks it.
TEST(Store, ALogFoldedInByAnotherProgramEndsItsTie)
{
    const fs::path folder = test::Folder();
    const fs::path save = folder / "save.db";
    const auto write = [](Store& store, const char* key) {
        store.SetString(key, "written");
        store.Flush();
        EXPECT_TRUE(store.WaitForWriter());
    };
    // Reads the file alone, which keeps the game from folding the log in as it writes and closes, as a kill would.
    std::optional<Database> last;
    {
        Store store(folder);
        write(store, "backed up");
        fs::copy_file(save, folder / "backup");
        std::optional<Database> first(Reader(save));
        write(store, "folded in by another");
        std::optional<Database> second(Reader(save));
        first.reset();
        Database other(save);
        other.KeepLogOnClose();
        EXPECT_TRUE(other.Checkpoint());
        second.reset();
        last.emplace(Reader(save));
        write(store, "in the log begun anew");
    }
    last.reset();
    ASSERT_GT(fs::file_size(folder / "save.db-wal"), 0u);
    fs::rename(folder / "backup", save);
    const Store store(folder);
    EXPECT_TRUE(store.Has("backed up"));
    EXPECT_FALSE(store.Has("folded in by another"));
    EXPECT_FALSE(store.Has("in the log begun anew"));
    EXPECT_TRUE(
        std::ranges::any_of(store.KeptAside(), [](const fs::path& path) { return path.string().ends_with("-wal"); }));
}

// What a game from before the tie left in the log of its save is read in as it always was.
TEST(Store, ALogFromBeforeTheTieIsReadIn)
{
    const fs::path save = test::Folder() / "save.db";
    StoreFile::Create(save, {.values = {{"progress", "in the file"}}, .flushNumber = 3, .lineage = 7});
    {
        Database database(save);
        database.SetApplicationId(0);
        database.KeepLogOnClose();
        database.Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                         "UPDATE prefs SET value = 'in the log'; PRAGMA user_version = 4");
    }
    ASSERT_GT(fs::file_size(test::Folder() / "save.db-wal"), 0u);
    const std::vector<std::string> warnings = WarningsOf([] {
        const Store store(test::Folder());
        EXPECT_EQ(store.GetString("progress"), "in the log");
        EXPECT_THAT(store.KeptAside(), testing::IsEmpty());
    });
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// A file from before the tie has 0 for its number, and so has a backup of those days: the start gives the file a number
// of its own, so that the log of its first run does not go with such a backup put back after a kill.
TEST(Store, AFileFromBeforeTheTieGetsANumberOfItsOwnBeforeALogBegins)
{
    const fs::path folder = test::Folder();
    const fs::path save = folder / "save.db";
    fs::create_directories(folder);
    StoreFile::Create(save, {.values = {{"progress", "backed up"}}, .flushNumber = 358});
    Database(save).SetApplicationId(0);
    fs::copy_file(save, folder / "backup");
    {
        const Store store(folder);
        EXPECT_EQ(store.GetString("progress"), "backed up");
    }
    EXPECT_NE(StoreFile::NumberOnDisk(save), 0);
    PlayAndKill([&] {
        Store store(folder);
        const Database reader = Reader(save);
        store.SetString("progress", "played on");
        store.Flush();
        store.WaitForWriter();
        Crash();
    });
    ASSERT_GT(fs::file_size(folder / "save.db-wal"), 0u);
    fs::rename(folder / "backup", save);
    const Store store(folder);
    EXPECT_EQ(store.GetString("progress"), "backed up");
    // With the good copy that the first flush made.
    EXPECT_THAT(store.KeptAside(), testing::Contains(testing::ResultOf(
                                       [](const fs::path& path) { return path.string().ends_with("-wal"); }, true)));
}

// Each run goes on in a lineage of its own, so that two histories of one folder are told apart: a start that plays
// one file over another that holds a state the played one does not sets the other aside, whichever history it belongs
// to. A copy of an earlier state of the played one's history is dropped as ever.
TEST(Store, TwoHistoriesOfOneFolderAreToldApart)
{
    const auto play = [](const fs::path& folder, const char* progress, int flushes = 1) {
        Engine engine({.dataFolder = folder});
        for (int flush = 0; flush < flushes; ++flush) {
            engine.store().SetString("progress", fmt::format("{} {}", progress, flush));
            engine.store().Flush();
        }
        engine.store().SetString("progress", progress);
        EXPECT_TRUE(engine.Quit());
    };
    const auto copyFolder = [](const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        fs::copy(from, to, fs::copy_options::overwrite_existing);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* played;
        const char* keptAside; // Nothing when the start drops the copy.
    };
    const Case cases[] = {
        {"the second place's save brought back",
         [&](const fs::path& folder) {
             play(folder, "shared");
             copyFolder(folder, folder / "second");
             play(folder, "first place");
             play(folder / "second", "second place", 5);
             fs::copy_file(folder / "second/save.db", folder / "save.db", fs::copy_options::overwrite_existing);
         },
         "second place", "first place"},
        {"the first place's save brought to the second",
         [&](const fs::path& folder) {
             play(folder / "second", "shared");
             copyFolder(folder / "second", folder);
             play(folder / "second", "first place", 5);
             play(folder, "second place");
             fs::copy_file(folder / "second/save.db", folder / "save.db", fs::copy_options::overwrite_existing);
         },
         "first place", "second place"},
        {"a later backup of the save over both files from an earlier one, played on",
         [&](const fs::path& folder) {
             play(folder, "earlier backup");
             copyFolder(folder, folder / "earlier");
             play(folder, "later backup");
             fs::copy_file(folder / "save.db", folder / "later");
             copyFolder(folder / "earlier", folder);
             play(folder, "played on", 5);
             fs::copy_file(folder / "later", folder / "save.db", fs::copy_options::overwrite_existing);
         },
         "later backup", "played on"},
        {"the copy of an earlier run beside a later save",
         [&](const fs::path& folder) {
             play(folder, "earlier");
             fs::copy_file(folder / "save.good.db", folder / "earlier");
             play(folder, "later");
             play(folder, "latest");
             fs::copy_file(folder / "earlier", folder / "save.good.db", fs::copy_options::overwrite_existing);
         },
         "latest", nullptr},
    };
    for (const Case& test : cases) {
        const fs::path folder = test::Folder() / test.name;
        test.make(folder);
        const Store store(folder);
        EXPECT_EQ(store.GetString("progress"), test.played) << test.name;
        if (test.keptAside) {
            ASSERT_EQ(store.KeptAside().size(), 1u) << test.name;
            EXPECT_EQ(StoreFile::Read(store.KeptAside()[0]).values.at("progress"), Store::Value(test.keptAside))
                << test.name;
        } else {
            EXPECT_THAT(store.KeptAside(), testing::IsEmpty()) << test.name;
        }
    }
}

// A copy that another program keeps from being read may be the newer file: the start stops, and moves nothing. One that
// is damaged is moved aside and never written over.
TEST(Store, AGoodCopyThatCannotBeReadIsNeverWrittenOver)
{
    const fs::path folder = test::Folder();
    {
        Engine engine({.dataFolder = folder});
        engine.store().SetString("progress", "early");
        engine.store().Flush();
        engine.store().WaitForWriter();
        Holder holder(folder / "save.db");
        engine.store().SetString("progress", "at quit");
        EXPECT_TRUE(engine.Quit());
    }
    const std::string copy = ReadFile(folder / "save.good.db");
    {
        Holder holder(folder / "save.good.db", "BEGIN EXCLUSIVE");
        EXPECT_THAT([&] { Store store(folder); }, testing::ThrowsMessage<StoreError>(testing::EndsWith(
                                                      "save.good.db cannot be read (another program is using it)")));
    }
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
    EXPECT_TRUE(ReadFile(folder / "save.good.db") == copy);
    EXPECT_EQ(Store(folder).GetString("progress"), "at quit");

    std::ofstream(folder / "save.good.db") << "ruin";
    {
        Store store(folder);
        EXPECT_THAT(store.KeptAside(), testing::ElementsAre(folder / "save.damaged-1.db"));
        store.SetInt("later", 1);
        store.Flush();
    }
    EXPECT_EQ(ReadFile(folder / "save.damaged-1.db"), "ruin");
}

// However quick the disk, a driven run hears how a write went at the start of the step after the flush.
TEST(Store, ADrivenRunHearsOfAWriteInTheNextStep)
{
    using namespace std::chrono_literals;
    Engine engine({.dataFolder = test::Folder()});
    std::vector<std::string> warnings;
    const log::Listener listener([&](log::Level level, std::string_view message) {
        if (level == log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
    engine.store().SetString("large", std::string(100'000, 'x'));
    {
        const FullDisk full;
        engine.store().Flush();
        std::this_thread::sleep_for(100ms);
        EXPECT_THAT(warnings, testing::IsEmpty());
        EXPECT_FALSE(engine.store().HasUnflushedChanges());
        engine.Step();
    }
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("could not be saved")));
    EXPECT_TRUE(engine.store().HasUnflushedChanges());
}

// The process may be ended on the spot right after a quit. Focus lost and pause hand their flush to the writer, which
// goes on with it while the window draws.
TEST(Store, IsWrittenAfterTheLastHandlerOfEveryWayOut)
{
    const std::pair<const char*, void (*)(Engine&)> ways[] = {
        {"focus",
         [](Engine& engine) {
             engine.SetFocus(false);
             engine.store().WaitForWriter();
         }},
        {"pause",
         [](Engine& engine) {
             engine.Pause();
             engine.store().WaitForWriter();
         }},
        {"quit", [](Engine& engine) { engine.Quit(); }},
    };
    const fs::path folder = test::Folder();
    for (const auto& [key, leave] : ways) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine engine({.dataFolder = folder});
            engine.scene().root().AddChild("Writer").Add<LastWords>();
            engine.store().SetString("bulk", std::string(200'000, 'b'));
            leave(engine);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(Store(folder).Has(key)) << key;
    }
}

// Counts the good copies that are made in a folder: each is written under another name first, and then takes the place
// of the one before. The system folds a note into the last one when they are the same, so both are watched.
class CopyCounter {
public:
    explicit CopyCounter(const fs::path& folder) : _watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(_watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~CopyCounter() { close(_watch); }
    CopyCounter(const CopyCounter&) = delete;
    CopyCounter& operator=(const CopyCounter&) = delete;

    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(_watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                _count +=
                    (event->mask & IN_MOVED_TO) && event->len > 0 && std::string_view(event->name) == "save.good.db";
                at += sizeof(inotify_event) + event->len;
            }
        }
        return _count;
    }

private:
    int _watch;
    int _count = 0;
};

// The first flush of a run owes a copy, and the quit makes one; when the quit's flushes are the first, one does both.
TEST(Store, AQuitMakesOneGoodCopy)
{
    for (const bool hasFlushed : {false, true}) {
        Engine engine({.dataFolder = test::Folder() / (hasFlushed ? "flushed" : "fresh")});
        engine.scene().root().AddChild("Writer").Add<LastWords>();
        if (hasFlushed) {
            engine.store().SetInt("early", 1);
            engine.store().Flush();
            engine.store().WaitForWriter();
        }
        CopyCounter copies(engine.store().Folder());
        engine.Quit();
        EXPECT_EQ(copies.Count(), 1) << hasFlushed;
    }
}

TEST(Store, TheGoodCopyIsRenewedEveryFiveMinutesAndAtQuit)
{
    const auto survivesDamage = [](const char* key, void (*play)(Engine&)) {
        {
            Engine engine({.dataFolder = test::Folder()});
            engine.store().SetInt(key, 1);
            play(engine);
        }
        std::ofstream(test::Folder() / "save.db") << "ruin";
        return Store(test::Folder()).Has(key);
    };
    EXPECT_FALSE(survivesDamage("a moment", [](Engine& engine) { engine.Step(); }));
    EXPECT_TRUE(survivesDamage("quit", [](Engine& engine) { engine.Quit(); }));
    EXPECT_TRUE(survivesDamage("five minutes", [](Engine& engine) {
        while (engine.clock().RealTime() < 300) {
            engine.Step();
        }
    }));
}

// A save whose record was damaged after its good copy was made: by a later flush, or in place by another program, under
// the same mark.
void DamageAfterTheCopy(const fs::path& folder, bool isInPlace)
{
    {
        Store store(folder);
        store.SetString("record", "sound");
        store.SetString("other", "alike");
        store.RenewGoodCopy();
        if (!isInPlace) {
            store.SetString("record", "damaged");
            store.Flush();
        }
    }
    if (isInPlace) {
        Database(folder / "save.db").Execute("UPDATE prefs SET value = 'damaged' WHERE key = 'record'");
    }
}

size_t CountKeptAside(const fs::path& folder)
{
    return size_t(std::ranges::count_if(fs::directory_iterator(folder), [](const fs::directory_entry& file) {
        return file.path().filename().string().starts_with("save.damaged-");
    }));
}

// Until the game has read what the store holds, however a run ends, the next start mends from the same good copy: the
// flushes of the boot, the five-minute renewal and the quit leave it as it is, and so does a quit that cannot write
// the save, which loses its changes. A copy that is kept aside stays in place too, and is kept once however often a
// start finds it.
TEST(Store, AHeldGoodCopyIsTheOneToMendFromUntilTheValuesAreRead)
{
    struct Way {
        const char* name;
        void (*end)(Engine&);
        bool isSaved;
    };
    const Way ways[] = {
        {"a flush and a quit", [](Engine& engine) { engine.store().Flush(); }, true},
        {"five minutes and a quit",
         [](Engine& engine) {
             while (engine.clock().RealTime() < 300) {
                 engine.Step();
             }
         },
         true},
        {"a quit that cannot write the save", nullptr, false},
    };
    for (const bool isInPlace : {false, true}) {
        for (const Way& way : ways) {
            const std::string name = fmt::format("{}, {}", way.name, isInPlace ? "in place" : "flushed");
            const fs::path folder = test::Folder() / name;
            DamageAfterTheCopy(folder, isInPlace);
            for (int run = 0; run < 2; ++run) {
                Engine engine({.dataFolder = folder});
                engine.store().HoldGoodCopy();
                engine.store().SetString("session", std::to_string(run));
                if (way.end) {
                    way.end(engine);
                }
                const std::optional<Holder> holder =
                    way.isSaved ? std::nullopt : std::optional<Holder>(folder / "save.db");
                EXPECT_EQ(engine.Quit(), way.isSaved) << name;
            }
            const Store store(folder);
            EXPECT_EQ(store.GetString("record"), "damaged") << name;
            EXPECT_EQ(store.GoodCopyString("record"), "sound") << name;
            EXPECT_EQ(store.Has("session"), way.isSaved) << name;
            EXPECT_EQ(CountKeptAside(folder), isInPlace ? 1u : 0u) << name;
        }
    }
}

// While held, the copy still takes what it holds already and what the run wrote: the changes of a quit that cannot
// write the save. Once the values are read and released, the next flush renews the copy with them, and a quit that
// cannot write the save leaves its changes there.
TEST(Store, AHeldGoodCopyTakesWhatItHoldsAlreadyAndIsRenewedOnceReleased)
{
    for (const bool isReleased : {false, true}) {
        const fs::path folder = test::Folder() / (isReleased ? "released" : "held");
        {
            Store store(folder);
            store.SetString("record", "sound");
            store.RenewGoodCopy();
        }
        {
            Engine engine({.dataFolder = folder});
            engine.store().HoldGoodCopy();
            engine.store().SetString("session", "1");
            engine.store().Flush();
            if (isReleased) {
                engine.store().SetString("record", "mended");
                engine.store().ReleaseGoodCopy();
                engine.store().Flush();
                engine.store().WaitForWriter();
                EXPECT_EQ(StoreFile::Read(folder / "save.good.db").values.at("record"), Store::Value("mended"));
            }
            engine.store().SetString("quit", "1");
            engine.store().WaitForWriter();
            const Holder holder(folder / "save.db");
            EXPECT_TRUE(engine.Quit()) << isReleased;
        }
        const Store store(folder);
        EXPECT_EQ(store.GetString("record"), isReleased ? "mended" : "sound");
        EXPECT_EQ(store.GetString("quit"), "1") << isReleased;
    }
}

// Flushes all the keys over and over, each time with a new value, and tells the pipe of each round once the writer has
// written it.
[[noreturn]] void FlushForever(const fs::path& folder, int keyCount, int pipe)
{
    Store store(folder);
    // Numbered on from the last run, so that what it wrote tells.
    for (int round = std::stoi(store.GetString("0", "-1")) + 1;; ++round) {
        for (int key = 0; key < keyCount; ++key) {
            store.SetString(std::to_string(key), std::to_string(round) + std::string(8000, ' '));
        }
        store.Flush();
        if (store.WaitForWriter() && write(pipe, &round, sizeof round) != sizeof round) {
            _exit(1);
        }
    }
}

// Killed at any moment, in a write, between a write and folding the log in, or while folding it in, the save holds
// every round that was written, and no part of one that was not. In half of the runs a reader keeps the log from being
// folded in, across two kills and the starts after them, so that a run goes on with the log that the last one left.
TEST(Store, AProcessKilledAtAnyMomentLosesNothingThatWasWritten)
{
    constexpr int KeyCount = 27;
    const fs::path folder = test::Folder();
    std::optional<Database> reader;
    for (int attempt = 0; attempt < 16; ++attempt) {
        if (attempt % 4 == 1) {
            reader.emplace(Reader(folder / "save.db"));
        }
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            FlushForever(folder, KeyCount, ends[1]);
        }
        close(ends[1]);
        int written = -1;
        ASSERT_EQ(read(ends[0], &written, sizeof written), sizeof written);
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        for (int round = 0; read(ends[0], &round, sizeof round) == sizeof round;) {
            written = round;
        }
        close(ends[0]);

        {
            const Store store(folder);
            const std::string first = store.GetString("0");
            ASSERT_FALSE(first.empty());
            EXPECT_GE(std::stoi(first), written) << attempt;
            for (int key = 1; key < KeyCount; ++key) {
                ASSERT_TRUE(store.GetString(std::to_string(key)) == first);
            }
            EXPECT_THAT(store.KeptAside(), testing::IsEmpty()) << attempt;
        }
        if (attempt % 4 == 2) {
            EXPECT_GT(fs::file_size(folder / "save.db-wal"), 0u) << attempt;
            reader.reset();
        }
    }
}

// A start writes the file that it plays over the save: the copy that a quit left newer, the copy of a save that is
// gone, a save not yet in the form that the writer keeps. Killed at any moment of that, or as the writer opens the
// save, it leaves nothing that the next start sets aside, and the next start plays the same file.
TEST(Store, AStartKilledAtAnyMomentOfWritingTheSaveSetsNothingAside)
{
    const std::string played(12'000, 'c');
    const Store::Contents save{.values = {{"held", "save"}}, .flushNumber = 5, .lineage = 7};
    const Store::Contents copy{.values = {{"held", played}}, .flushNumber = 6, .lineage = 7, .follows = save.GetMark()};
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a copy left newer by a quit",
         [&](const fs::path& folder) {
             StoreFile::Create(folder / "save.db", save);
             StoreFile::Create(folder / "save.good.db", copy);
         }},
        {"a save that is gone", [&](const fs::path& folder) { StoreFile::Create(folder / "save.good.db", copy); }},
        {"a save in the form of a rollback journal",
         [&](const fs::path& folder) { StoreFile::Create(folder / "save.db", copy, StoreFile::Form::Journal); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const fs::path made = test::Folder() / name / "made";
        fs::create_directories(made);
        make(made);
        for (int call = 1;; ++call) {
            const fs::path folder = test::Folder() / name / std::to_string(call);
            fs::copy(made, folder);
            const std::optional<bool> isEnded = test::EndsBeforeCall(call, [&] { const Store store(folder); });
            if (!isEnded) {
                GTEST_SKIP() << "A process cannot be traced here";
            }
            const Store store(folder);
            ASSERT_TRUE(store.GetString("held") == played) << call;
            ASSERT_THAT(store.KeptAside(), testing::IsEmpty()) << call;
            if (*isEnded) {
                break;
            }
        }
    }
}

// A prize that is owed for a spin goes in as each kind of write begins, so that no file holds the spin without it.
TEST(Store, EveryWriteTakesWhatIsOwedToItFirst)
{
    const std::pair<const char*, void (*)(Store&)> writes[] = {
        {"flush", [](Store& store) { store.Flush(); }},
        {"good copy", [](Store& store) { store.RenewGoodCopy(); }},
        {"quit", [](Store& store) { store.FlushLast(); }},
        {"flush within a quit",
         [](Store& store) {
             store.BeginQuit();
             store.Flush();
             store.FlushLast();
         }},
    };
    for (const auto& [name, write] : writes) {
        const fs::path folder = test::Folder() / name;
        {
            Store store(folder);
            store.beforeWrite.Connect([&store] { store.SetInt("prizes", store.GetInt("spins")); });
            store.SetInt("spins", 1);
            write(store);
            store.WaitForWriter();
        }
        EXPECT_EQ(StoreFile::Read(folder / "save.db").values.at("prizes"), Store::Value(int64_t{1})) << name;
        EXPECT_EQ(StoreFile::Read(folder / "save.good.db").values.at("prizes"), Store::Value(int64_t{1})) << name;
    }
}

// What is handed while the writer writes waits for it, and is then written at once, however much it is.
TEST(StoreWriter, TakesWhatQueuedUpAsOneWriteOfTheNewestValues)
{
    const fs::path save = test::Folder() / "save.db";
    StoreFile::Create(save, {.values = {{"gone", "old"}, {"back", "old"}}});
    // The file keeps a note of every value that is written to it.
    Database(save).Execute(
        "CREATE TABLE written (key, value);"
        "CREATE TRIGGER note AFTER INSERT ON prefs BEGIN INSERT INTO written VALUES (new.key, new.value); END");

    std::promise<void> isCopying;
    std::promise<void> mayCopy;
    std::shared_future<void> mayCopyFuture = mayCopy.get_future().share();
    std::vector<Store::Values> copies;
    StoreWriter writer(std::make_unique<StoreFile>(save), [&](const Store::Contents& copy) {
        if (copies.empty()) {
            isCopying.set_value();
            mayCopyFuture.wait();
        }
        copies.push_back(copy.values);
    });

    writer.Hand({.changes = {{"count", int64_t{0}}}, .goodCopy = Store::Values{{"count", int64_t{0}}}});
    isCopying.get_future().wait();
    for (int64_t count = 1; count <= 100; ++count) {
        StoreFile::Changes changes{{"count", count}};
        if (count == 40) {
            changes.emplace("gone", std::nullopt);
            changes.emplace("back", std::nullopt);
        }
        if (count == 60) {
            changes.emplace("back", "new");
        }
        writer.Hand({.changes = std::move(changes), .goodCopy = Store::Values{{"count", count}}});
    }
    mayCopy.set_value();
    writer.Wait();

    const std::vector<Database::Row> written = Database(save).Query("SELECT key, value FROM written");
    EXPECT_THAT(written,
                testing::UnorderedElementsAre(Database::Row{"count", int64_t{0}}, Database::Row{"count", int64_t{100}},
                                              Database::Row{"back", "new"}));
    EXPECT_THAT(StoreFile::Read(save).values, testing::ElementsAre(testing::Pair("back", Store::Value("new")),
                                                                   testing::Pair("count", Store::Value(int64_t{100}))));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1], (Store::Values{{"count", int64_t{100}}}));

    const std::vector<StoreWriter::Outcome> outcomes = writer.TakeOutcomes(1000);
    ASSERT_EQ(outcomes.size(), 101u);
    for (const StoreWriter::Outcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.writeError.empty() && outcome.isCopyRenewed && !outcome.isHoldingChanges);
    }
}

} // namespace
} // namespace fizz
