#include "Engine/Storage/StoreFile.h"
#include "Support/TestMain.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace fizz {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;
};

// Runs a shell command in the test's folder, with the built programs on the path and without a display.
Outcome Shell(const std::string& command)
{
    const std::string line =
        fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && "
                    "export PATH='{}':$PATH XDG_DATA_HOME=$PWD XDG_CONFIG_HOME=$PWD && "
                    "({}) > output 2>&1",
                    test::Folder().string(), fs::read_symlink("/proc/self/exe").parent_path().string(), command);
    const int status = std::system(line.c_str());
    std::ostringstream output;
    output << std::ifstream(test::Folder() / "output").rdbuf();
    return {WEXITSTATUS(status), output.str()};
}

TEST(ProgramTest, AFailureIsOneClearLine)
{
    const Store taken(test::Folder() / "taken");
    const std::pair<const char*, const char*> cases[] = {
        {"fizz --fly", "--fly"},
        {"fizz", "no display"},
        {"fizz --settings absent.toml", "absent.toml"},
        {"fizz --data-dir taken", "taken"},
        {"cp \"$(command -v fizz)\" alone && ./alone", "content is missing"},
        {"fizz-drive --clock 2025-02-30T12:00:00", "--clock"},
        {"echo fly | fizz-drive", "line 1"},
    };
    for (const auto& [command, fragment] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, testing::HasSubstr(fragment));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_THAT(Shell("fizz --version").output, testing::StartsWith("Fizz 1."));
}

// A start that cannot use the save says why in the language that the player chose, read from the save as the boot reads
// it, here French on an English device: with another game on the folder, with a good copy that another program keeps
// from being read, and with a save that is a folder. The game's own words are all in that language; only the system's
// reason is as the system gives it. Without a save, the device's language says it.
TEST(ProgramTest, TheStartsRefusalsReadInTheSavedLanguage)
{
    const fs::path folder = test::Folder() / "fizz";
    {
        Store store(folder);
        store.SetString("UserSetting", R"({"isSFXOn":"true","isBGMOn":"true","isHaptic":"true","isAlarm":"true",)"
                                       R"("language":"6"})");
        store.Flush();
        store.RenewGoodCopy();
    }
    const auto refusal = [](const char* command) {
        const Outcome outcome = Shell(command);
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        return outcome.output;
    };
    {
        const Store taken(folder);
        EXPECT_EQ(refusal("LANGUAGE=en fizz"),
                  fmt::format("fizz: Le jeu tourne déjà avec la sauvegarde de {} ; fermez d'abord l'autre.\n",
                              folder.string()));
    }
    {
        Database holder(folder / "save.good.db");
        holder.Execute("BEGIN EXCLUSIVE");
        EXPECT_EQ(refusal("LANGUAGE=en fizz"),
                  fmt::format("fizz: Le jeu ne peut pas utiliser la sauvegarde de {} : impossible de lire save.good.db "
                              "(un autre programme l'utilise)\n",
                              folder.string()));
        holder.Execute("ROLLBACK");
    }
    fs::remove(folder / "save.db");
    fs::create_directory(folder / "save.db");
    EXPECT_EQ(refusal("LANGUAGE=en fizz"),
              fmt::format("fizz: Le jeu ne peut pas utiliser la sauvegarde de {} : impossible de lire save.db ({})\n",
                          folder.string(), std::strerror(EISDIR)));

    std::ofstream(test::Folder() / "file") << "text";
    EXPECT_EQ(refusal("LANGUAGE=ja fizz --data-dir file"),
              "fizz: file のセーブデータを使用できません: フォルダーではなくファイルです\n");
}

// A limit that the system sets on the size of a file is told as a full disk is, with the system's reason: the game
// starts and plays under one that every file it writes fits, and the start says in the saved language that it cannot
// use the save under one that they do not. The system would end the game on the spot, without a word.
TEST(ProgramTest, ALimitOnTheSizeOfAFileIsToldAsAFullDiskIs)
{
    // The shell counts the limit in blocks of 512 bytes: 150 KiB, and 64 KiB below.
    const Outcome played = Shell("ulimit -f 300 && printf 'start\\nplay 10\\nstate\\n' | fizz-drive --data-dir fizz");
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_THAT(played.output, testing::HasSubstr(R"("stage":101)"));

    const fs::path folder = test::Folder() / "fizz";
    {
        Store store(folder);
        store.SetString("UserSetting", R"({"isSFXOn":"true","isBGMOn":"true","isHaptic":"true","isAlarm":"true",)"
                                       R"("language":"6"})");
        store.Flush();
    }
    const Outcome refused = Shell("ulimit -f 128 && LANGUAGE=en fizz");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, fmt::format("fizz: Le jeu ne peut pas utiliser la sauvegarde de {} : {}\n",
                                          folder.string(), std::strerror(EFBIG)));
}

// The signal is sent once the game has a handler for it.
TEST(ProgramTest, ASignalIsAnOrdinaryQuit)
{
    const Outcome outcome =
        Shell("SDL_VIDEODRIVER=offscreen fizz & "
              "while [ $((0x$(sed -n 's/^SigCgt:.*\\(....\\)$/\\1/p' /proc/$!/status) & 0x4000)) = 0 ]; "
              "do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

// With a sound driver that is not there, and with a device that the system's sound library cannot find.
TEST(ProgramTest, WithoutSoundTheGameSaysSoOnceInItsOwnWords)
{
    for (const char* sound : {"SDL_AUDIODRIVER=absent", "SDL_AUDIODRIVER=alsa AUDIODEV=absent"}) {
        const Outcome outcome = Shell(
            fmt::format("{} SDL_VIDEODRIVER=offscreen fizz & "
                        "while [ $((0x$(sed -n 's/^SigCgt:.*\\(....\\)$/\\1/p' /proc/$!/status) & 0x4000)) = 0 ]; "
                        "do sleep 0.05; done; kill -TERM $!; wait $!",
                        sound));
        EXPECT_EQ(outcome.status, 0) << sound;
        EXPECT_EQ(outcome.output, "Playing without sound: no sound device can be opened\n") << sound;
    }
}

// Once the stage has started, the quit has something to save: the time the player left. Another program holds the save
// from before the quit until the game has ended, longer than the game waits for it. The quit waits for it once, and
// leaves its changes in the good copy, which the next start goes on from.
TEST(ProgramTest, AQuitThatCannotWriteTheSaveLeavesItsChangesInTheCopy)
{
    const Outcome outcome = Shell(
        "SDL_VIDEODRIVER=offscreen fizz --data-dir data 2>log & game=$!; "
        "until [ -n \"$(sqlite3 data/services.db \"SELECT 1 FROM events WHERE name = 'play_start'\" 2>/dev/null)\" ]; "
        "do sleep 0.05; done; "
        "(printf '.timeout 5000\\nBEGIN IMMEDIATE;\\nSELECT 1;\\n'; "
        "while kill -0 $game 2>/dev/null; do sleep 0.1; done; echo 'ROLLBACK;') | sqlite3 data/save.db > held & "
        "until [ -s held ]; do sleep 0.05; done; "
        "start=$(date +%s%N); kill -TERM $game; wait $game; status=$?; "
        "echo \"quit in $((($(date +%s%N) - start) / 1000000)) ms\"; wait; cat log; exit $status");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("save.good.db holds the last changes"));
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("lost")));
    int milliseconds = 0;
    ASSERT_EQ(std::sscanf(outcome.output.c_str(), "quit in %d ms", &milliseconds), 1) << outcome.output;
    // Two waits would last twice the patience at the least; one leaves the whole patience for the game to end in.
    EXPECT_LT(milliseconds, 2 * std::chrono::milliseconds(StoreFile::BusyPatience).count()) << outcome.output;

    const fs::path data = test::Folder() / "data";
    const auto valuesIn = [&](const char* file) { return StoreFile::Read(data / file).values; };
    const Store::Values left = valuesIn("save.good.db");
    ASSERT_NE(valuesIn("save.db"), left);
    {
        const Store next(data);
    }
    EXPECT_EQ(valuesIn("save.db"), left);
}

} // namespace
} // namespace fizz
