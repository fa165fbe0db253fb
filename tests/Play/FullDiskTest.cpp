#include "Engine/Base/Format.h"
#include "Engine/Storage/Database.h"
#include "Engine/Storage/Store.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"
#include "Support/SmallDisk.h"

// The game on a disk of its own, which fills and empties as it plays. It runs in a process of its own, which alone
// sees the disk, and reports what went wrong in words.
namespace fizz {
namespace {

namespace fs = std::filesystem;

struct FullDiskTest : test::PlayTest {
    FullDiskTest() { options.dataFolder = disk / "game"; }

    void Expect(bool holds, std::string_view what)
    {
        if (!holds) {
            failures += fmt::format("{}; ", what);
        }
    }

    // Over whatever was open.
    bool IsToldOnce()
    {
        return std::ranges::count(OpenPopups(), "PopupNormal") == 1 &&
               Shows("Your progress could not be saved (No space left on device).");
    }

    const fs::path disk = test::Folder() / "disk";
    test::Filler filler{disk};
    std::string failures;
};

// A start that has no room for what it writes stops. A disk that fills during play is told once, in the game, with the
// system's reason, however many writes fail, and the game goes on trying; once a write goes well again, nothing more is
// said, and what was held is on the disk. A disk that fills again is told again, the quit's screen says that the
// progress is not saved, and a quit on the full disk says that it could not save.
TEST_F(FullDiskTest, ASaveThatCannotBeWrittenIsToldOnceAndTheQuitSaysSo)
{
    const std::string failure = test::OnASmallDisk(disk, "2m", [this] {
        filler.Fill(128 * 1024);
        try {
            Start();
            Expect(false, "a start without room went on");
        } catch (const StoreError& error) {
            Expect(std::string_view(error.what()).ends_with(": No space left on device"), error.what());
        }
        filler.Free();

        Start();
        Run("give 41001 1000");
        Run("play 20");
        filler.Fill();
        Run("wait 40");
        Expect(IsToldOnce(), "not told once as the disk filled");
        if (!OpenPopups().empty()) {
            Tap("Normal/Panel/Body/Buttons/Left");
        }
        Run("wait 70");
        Expect(OpenPopups().empty(), "told again while the disk stayed full");
        filler.Free();
        Run("wait 35");
        Expect(OpenPopups().empty() && !driver().engine().store().IsWriteFailing(), "not written once room came back");
        Kill();
        Start();
        Expect(user().GetGoods(GoodsType::Dia) == 1000, "the gems given on the full disk were lost");
        Expect(OpenPopups().empty(), "told at a start that wrote well");

        Run("back");
        Run("wait 1");
        Expect(Shows("Your progress is saved."), "the quit's screen did not say that the progress is saved");
        filler.Fill();
        Run("wait 35");
        Expect(IsToldOnce(), "not told once as the disk filled again");
        Expect(Shows("Your latest progress could not be saved (No space left on device)."),
               "the quit's screen did not say that the progress is not saved");
        Expect(!Shows("Your progress is saved."), "the quit's screen still said that the progress is saved");
        Expect(!driver().Quit(), "the quit on a full disk said that it saved");
        return failures;
    });
    if (failure == "cannot mount") {
        GTEST_SKIP() << "No file system of its own can be mounted here";
    }
    EXPECT_EQ(failure, "");
}

// A notice that the player has left open is the one that tells of the next spell of failures: the disk fills, room
// comes back and a write goes well, and it fills again, with a single notice on the screen all along.
TEST_F(FullDiskTest, ANoticeLeftOpenTellsOfTheNextSpellItself)
{
    const std::string failure = test::OnASmallDisk(disk, "2m", [this] {
        Start();
        Run("play 20");
        for (int spell = 0; spell < 2; ++spell) {
            filler.Fill();
            Run("wait 40");
            Expect(IsToldOnce(), fmt::format("not told once in spell {}", spell));
            filler.Free();
            Run("wait 35");
            Expect(!driver().engine().store().IsWriteFailing(), "not written once room came back");
        }
        return failures;
    });
    if (failure == "cannot mount") {
        GTEST_SKIP() << "No file system of its own can be mounted here";
    }
    EXPECT_EQ(failure, "");
}

// The quit's screen writes what is not saved yet as it opens, so that it never says that the progress is saved when the
// disk, full since the last write, or another program that holds the save, refuses it. The player is told why in their
// own language: in the system's words for a full disk, and in the game's where another program holds the save, for
// which the system gives none. Once the way is free, the quit writes it all.
TEST_F(FullDiskTest, TheQuitsScreenTriesToWriteAsItOpensAndSaysWhyItCouldNotInThePlayersLanguage)
{
    const std::string failure = test::OnASmallDisk(disk, "2m", [this] {
        const std::pair<bool, const char*> ways[] = {{false, "No space left on device"},
                                                     {true, "別のプログラムが使用中です"}};
        for (const auto& [isHeld, reason] : ways) {
            const std::string way = isHeld ? "held by another program" : "on a full disk";
            options.dataFolder = disk / way;
            Start();
            Run("language _String_Ja");
            Run("wait 1");
            driver().engine().store().WaitForWriter();
            Run("give 41001 500");
            std::optional<Database> holder;
            if (isHeld) {
                holder.emplace(options.dataFolder / "save.db");
                holder->Execute("BEGIN IMMEDIATE");
            } else {
                filler.Fill();
            }
            Run("back");
            Run("wait 1");
            Expect(Shows(Format(GameUtil::GetDes(Text::QuitNotSaved), reason)),
                   fmt::format("{}: the quit's screen did not say that the progress is not saved, and why", way));
            Expect(std::ranges::count(OpenPopups(), "PopupNormal") == 1 &&
                       Shows(Format(GameUtil::GetDes(Text::NotSaved), reason)),
                   fmt::format("{}: not told once, and why", way));
            holder.reset();
            filler.Free();
            Expect(driver().Quit(), fmt::format("{}: the quit did not write once the way was free", way));
            Start();
            Expect(user().GetGoods(GoodsType::Dia) == 500, fmt::format("{}: the gems were lost", way));
        }
        return failures;
    });
    if (failure == "cannot mount") {
        GTEST_SKIP() << "No file system of its own can be mounted here";
    }
    EXPECT_EQ(failure, "");
}

// A save that another program holds while the game writes is told of in the player's language, in the notice and on
// the quit's screen: those are the game's own words, where the system has none.
TEST_F(FullDiskTest, ASaveHeldByAnotherProgramIsToldInThePlayersLanguage)
{
    options.dataFolder = test::Folder();
    Start();
    Run("language _String_Ja");
    driver().engine().store().WaitForWriter();
    Run("back");
    Database holder(options.dataFolder / "save.db");
    holder.Execute("BEGIN IMMEDIATE");
    Run("wait 40");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupClose", "PopupNormal"));
    EXPECT_TRUE(Shows("進行状況をセーブできませんでした（別のプログラムが使用中です）。"));
    EXPECT_TRUE(Shows("最新の進行状況をセーブできませんでした（別のプログラムが使用中です）。"));
    EXPECT_FALSE(Shows("another program"));
    holder.Execute("ROLLBACK");
    Run("wait 35");
    EXPECT_FALSE(driver().engine().store().IsWriteFailing());
}

// A cloud copy loaded while the save cannot be written leaves the notice open, for the copy is not on the disk either;
// once the way is free, it is written.
TEST_F(FullDiskTest, ACloudLoadLeavesTheNoticeOpenWhileTheSaveCannotBeWritten)
{
    options.dataFolder = test::Folder();
    Start();
    SignIn();
    Run("give 41001 500");
    SaveToCloud();
    Run("give 41001 200");
    driver().engine().store().WaitForWriter();
    Database holder(options.dataFolder / "save.db");
    holder.Execute("BEGIN IMMEDIATE");
    Run("wait 40");
    ASSERT_THAT(OpenPopups(), testing::ElementsAre("PopupNormal"));

    LoadFromCloud();
    Run("wait 10");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 500);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupNormal"));
    EXPECT_TRUE(Shows("Your progress could not be saved (another program is using it)."));
    holder.Execute("ROLLBACK");
    Run("wait 35");
    EXPECT_FALSE(driver().engine().store().IsWriteFailing());
    Kill();
    Start();
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 500);
}

// The notice and the quit's screen, with the system's reason or the game's words for a held save in them, fit in every
// language.
TEST_F(FullDiskTest, WhatThePlayerIsToldFitsInEveryLanguage)
{
    const std::string failure = test::OnASmallDisk(disk, "2m", [this] {
        Start();
        filler.Fill();
        Run("wait 40");
        PopupManager& popups = *PopupManager::Instance();
        for (const Language language : EnumValues<Language>()) {
            if (language == Language::None) {
                continue;
            }
            Run(fmt::format("language {}", language));
            for (const std::string& reason :
                 {driver().engine().store().WriteFailure(), GameUtil::GetDes(Text::NotSavedHeld, language)}) {
                for (int left = 10; left > 0 && popups.IsPopup(); --left) {
                    popups.CurrentPopups().back()->ClosePopup();
                }
                popups.ShowClosePopup();
                popups.ShowSaveFailedPopup(reason);
                Run("wait 2");
                Expect(std::ranges::count(OpenPopups(), "PopupNormal") == 1, "no notice");
                for (const VisibleWidget& widget : VisibleWidgets()) {
                    const Label* label = widget.label;
                    Expect(!label || (!label->IsClipped() && !label->Typeset().hasMissingGlyphs),
                           fmt::format("{}: {} \"{}\"", language, widget.node->Path(), label ? label->text() : ""));
                }
            }
        }
        return failures;
    });
    if (failure == "cannot mount") {
        GTEST_SKIP() << "No file system of its own can be mounted here";
    }
    EXPECT_EQ(failure, "");
}

} // namespace
} // namespace fizz
