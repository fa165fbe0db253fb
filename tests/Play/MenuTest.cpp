/*
 * Plays the menu and what it leads to: switches, cloud copies, coupons, the mail box and the
 * server probe. Commands drive the game, and the checks read popups, texts, the user's record and
 * the stored settings. A second Start within a test is a restart on the same saved data. The cloud
 * tests keep to one order: link the account, save, change the game, load, run "start", then
 * compare with what was saved.
 */
#include "Engine/Input/Input.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widgets/Label.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Shop/Screen/ShopItemElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"
#include "Game/UserData/Cloud/SaveLoadManager.h"
#include "Game/UserData/RecordJson.h"
#include "Platform/Settings.h"
#include "Support/PlayTest.h"

#include <fstream>
#include <optional>

namespace fizz {
namespace {

using testing::ElementsAre;

struct MenuTest : test::PlayTest {
    void OpenMenu()
    {
        Run("open PopupMenu");
        Run("wait 0.5");
    }

    void Back()
    {
        Run("back");
        Run("wait 0.5");
    }

    // Needs the menu to be open, and comes back to it with a single Back.
    void LinkAccount()
    {
        Tap("Account");
        Tap("Google");
        Back();
    }

    void Redeem(const std::string& code)
    {
        Run("open PopupCoupon");
        Run("wait 0.5");
        // Typing also sends the code, since no tap follows. The caller finds the mail box on top
        // after a good code and the message after a refused one, and has to close them itself.
        Run("type " + code);
        Run("wait 0.5");
    }

    static BigInt Gems() { return user().GetGoods(GoodsType::Dia); }
};

TEST_F(MenuTest, ASwitchActsAtOnceAndOutlastsARestart)
{
    Start();
    OpenMenu();
    Tap("Music");
    EXPECT_FALSE(SoundManager::Instance()->IsBGMOn());
    Start();
    EXPECT_FALSE(SoundManager::Instance()->IsBGMOn());
    // The sound switch is checked too, so that storing the music switch does not change its
    // neighbour.
    EXPECT_TRUE(SoundManager::Instance()->IsSoundOn());
}

TEST_F(MenuTest, ASwitchMakesNoClickOfItsOwn)
{
    Start();
    OpenMenu();
    SoundManager& sounds = *SoundManager::Instance();
    // Silences whatever still plays from opening the menu, so that a click found below can only
    // come from the tap.
    sounds.StopAllSFX();
    Run("tap Vibration");
    EXPECT_FALSE(sounds.IsPlaying(SFXType::SFX_UI_Button_Click));
    // An ordinary button does click, which shows that the check above could have heard one.
    Run("tap Support");
    EXPECT_TRUE(sounds.IsPlaying(SFXType::SFX_UI_Button_Click));
}

TEST_F(MenuTest, OpeningTheMenuStoresTheNotificationSwitchAgain)
{
    Start();
    Store& store = driver().engine().store();
    // With the entry removed first, finding it again proves that opening the menu wrote it, and
    // the second check that the write was flushed as well.
    store.Remove("UserSetting");
    OpenMenu();
    EXPECT_TRUE(store.Has("UserSetting"));
    EXPECT_FALSE(store.HasUnflushedChanges());
}

TEST_F(MenuTest, ALoadBringsTheSavedGameBackAndEverythingStillFollowsTheRecord)
{
    Start();
    Run("give 41001 7");
    Run("give 51001 1");
    OpenMenu();
    Tap("CloudSave");
    EXPECT_TRUE(Shows("Link your account"));
    LinkAccount();
    Tap("CloudSave");
    Tap("Save");
    Back();
    Back();

    // Everything from here to the load must be undone by it: the stage, the 100 gems, the costume
    // 51002 and the sounds switch.
    Run("stage 102");
    Run("give 41001 100");
    Run("give 51002 1");
    OpenMenu();
    Tap("Sounds");
    Tap("CloudLoad");
    // The second tap arrives while the first load may be under way, and must leave no popup
    // behind.
    DoubleTap("Load");
    Run("start");
    EXPECT_EQ(user().userStageData.stageIndex, 101);
    EXPECT_EQ(Gems(), 7);
    EXPECT_TRUE(SoundManager::Instance()->IsSoundOn());
    EXPECT_TRUE(user().userTutorialData.isSkipTutorial);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());

    // The popup is open before 51003 is given, so it has to follow the loaded record. Two entries
    // are right: 51001 from the copy and 51003. The costume given after the save must be gone.
    Run("open PopupCostume");
    Run("give 51003 1");
    Run("wait 0.5");
    EXPECT_EQ(std::ranges::count_if(
                  Run("ui"), [](const Json& widget) { return widget["path"].AsString().ends_with("Content/Costume"); }),
              2);
    // 7 gems from the copy and 5 new ones make 12. A counter still tied to the replaced record
    // would not get there.
    Run("give 41001 5");
    Run("wait 2");
    EXPECT_TRUE(Shows("12"));
}

TEST_F(MenuTest, AfterALoadFromAnotherThemeTheShopAndTheStageListFollowTheRecord)
{
    Start();
    PopupManager& popups = *PopupManager::Instance();
    PopupShop& shop = *popups.popupShop;
    // Returns the gems gained by one attempt to buy, so 0 means that the row is used up for today.
    const auto gemsFrom = [&](const std::string& item) {
        const BigInt before = Gems();
        popups.ShowGemShop();
        Run("wait 0.5");
        Tap(item + "/Buy");
        Back();
        return (Gems() - before).ToInt();
    };

    // Both rows can be had once a day. The copy has had the bag, and not the gift.
    Run("stage 102");
    ASSERT_EQ(gemsFrom("Item11013"), 110);
    OpenMenu();
    LinkAccount();
    Tap("CloudSave");
    Tap("Save");
    Back();
    Back();

    Run("stage 201");
    ASSERT_EQ(gemsFrom("Item11031"), 5);
    // The same element is read again after the load, so the shop has to refresh what it already
    // built. The level bought after the save falls from 1 back to 0.
    UpgradeManagerElement& manager = *shop.managerUpgradeElementList.front();
    manager.OnClickUpgradeButton();
    ASSERT_EQ(manager.levelText->text(), "Level 1");
    OpenMenu();
    Tap("CloudLoad");
    Tap("Load");
    Run("start");

    popups.ShowShopPopup(0, true);
    Run("wait 0.5");
    EXPECT_EQ(manager.levelText->text(), "Level 0");
    Back();
    // 11013 was taken before the save, so it stays used up. 11031 was taken after it, so the load
    // makes it available again: 5 gems once, then 0.
    EXPECT_EQ(gemsFrom("Item11013"), 0);
    EXPECT_EQ(shop.uniqItemElements->buyButton->buttonText->text(), "1/1");
    EXPECT_EQ(gemsFrom("Item11031"), 5);
    EXPECT_EQ(gemsFrom("Item11031"), 0);

    const auto stars = MissionManager::Instance()->StageProgressMission();
    // Fills the star count, so that the next stage can be entered. From 102 that is 103, shown as
    // 1-3, while 2-1 would belong to the theme the game was in before the load.
    stars->AddCount(int(stars->GetTargetCount()));
    popups.ShowStageListPopup();
    Run("wait 5");
    EXPECT_TRUE(Shows("1-3"));
    EXPECT_FALSE(Shows("2-1"));
    Run("tap NextStage");
    EXPECT_TRUE(StepUntil([] { return user().userStageData.stageIndex == 103; }));
}

TEST_F(MenuTest, ALoadLeavesTheCopysGoodsAndItemsExactlyWhateverLayOnTheFloor)
{
    Start();
    Run("stage 102");
    user().SetGoods(GoodsType::Money, 0);
    Run("give 41001 7");
    Run("give 44003 2");
    OpenMenu();
    LinkAccount();
    Tap("CloudSave");
    Tap("Save");
    const Json copy = Json::Parse(user().GetAllUserData());
    Back();
    Back();

    // Litter on the floor and in the bird's stack, which the rebuilt stage clears away.
    StageObject& stage = *StageObject::Current();
    for (const float x : {1.f, 2.f, 3.f}) {
        stage.AddTrash({x, -1}, true);
    }
    // Laid where the player stands, so that the bird can pick it up during the wait.
    stage.AddTrash(game().player->node().Position(), true);
    Run("wait 1");
    OpenMenu();
    Tap("CloudLoad");
    DoubleTap("Load");
    Run("start");
    // Whole sections are compared, so a single item or coin credited for the cleared litter would
    // fail the test.
    for (const char* record : {"_userGoodsData", "_userItemInventoryData"}) {
        EXPECT_EQ(Json::Parse(user().GetAllUserData())[record], copy[record]) << record;
    }
}

TEST_F(MenuTest, ADamagedCopyChangesNothing)
{
    Start();
    Run("give 41001 7");
    OpenMenu();
    LinkAccount();
    // Three kinds of damage: text cut off in the middle, valid JSON that is no object, and an
    // object without the sections of a record.
    for (const char* copy : {"{\"userStageData\":", "null", "{}"}) {
        SaveLoadManager::Get().Send_SaveData(copy, {});
        Run("wait 0.5");
        Start();
        const std::string before = user().GetAllUserData();
        Run("open PopupDataLoad");
        Run("wait 0.5");
        Tap("Load");
        EXPECT_TRUE(Shows("couldn't be read")) << copy;
        EXPECT_EQ(Json::Parse(user().GetAllUserData())["userStageData"], Json::Parse(before)["userStageData"]);
        EXPECT_EQ(Gems(), 7);
    }
}

TEST_F(MenuTest, AFourthSaveWaitsUntilTheFirstIsFiveMinutesOld)
{
    Start();
    std::vector<Result> results;
    // The saves are sent at 0, 10, 20, 100 and 302 seconds. The fourth finds three saves younger
    // than 300 seconds and is refused. At 302 the first has aged out, and the refused one must not
    // count, or the fifth would be refused too. Each pause also gives the answer time to arrive.
    for (const char* pause : {"wait 10", "wait 10", "wait 80", "wait 202", "wait 1"}) {
        SaveLoadManager::Get().Send_SaveData("{}", [&](const auto& saved) { results.push_back(saved.result); });
        Run(pause);
    }
    using enum Result;
    EXPECT_THAT(results, ElementsAre(Success, Success, Success, TimeOut, Success));
}

// The five minutes are the player's own: a clock set back does not hold the window closed, one set forward does not
// open it early, and the wait that a refused save names goes down as the player plays.
TEST_F(MenuTest, TheSavesPaceIsKeptOnThePlayersOwnTime)
{
    for (const char* clock : {"away -60", "away -3600", "away 3600"}) {
        Start();
        std::optional<Result> result;
        double wait = 0;
        const auto save = [&] {
            // Cleared first, so that a save without an answer returns an empty result and not the
            // one of the save before.
            result.reset();
            SaveLoadManager::Get().Send_SaveData("{}", [&](const SaveLoadManager::Result_SaveLoadData& saved) {
                result = saved.result;
                wait = (saved.dateTime - DateTime(TimeHelper::GetUniversalTime())).TotalSeconds();
            });
            Run("wait 10");
            return result;
        };
        for (int attempt = 0; attempt < SaveLoadManager::MaxSaveCount; ++attempt) {
            ASSERT_EQ(save(), Result::Success) << clock;
        }
        Run(clock);
        EXPECT_EQ(save(), Result::TimeOut) << clock;
        // Three saves with 10 seconds after each make 30 seconds of play. The hour or minute that
        // the clock jumped does not enter into it.
        EXPECT_NEAR(wait, SaveLoadManager::SaveTimeLimit - 30, 1) << clock;
        Run("wait 100");
        EXPECT_EQ(save(), Result::TimeOut) << clock;
        // 30 seconds, the 10 of the refused save and this wait of 100 make 140. Another 10 and 160
        // bring the last attempt to 310, past the limit.
        EXPECT_NEAR(wait, SaveLoadManager::SaveTimeLimit - 140, 1) << clock;
        Run("wait 160");
        EXPECT_EQ(save(), Result::Success) << clock;
    }
}

TEST_F(MenuTest, TheWelcomeCouponAndACodeEachPayOnce)
{
    Start();
    Redeem("fizzfizz");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupMail"));
    EXPECT_TRUE(Shows("Coupon redeemed."));
    DoubleTap("ClaimAll");
    // The mail box test below expects 30 gems from the letter that is there from the start, which
    // leaves 100 for the code. The double tap must not pay either of them twice.
    EXPECT_EQ(Gems(), 130);
    Tap("Delete");

    Start();
    EXPECT_THAT(CouponManager::GetMailBoxCoupons(), testing::IsEmpty());
    // The code in capitals must be known as the one already used, so a change of case does not pay
    // again.
    Redeem("FIZZFIZZ");
    EXPECT_TRUE(Shows("already used"));
    EXPECT_EQ(Gems(), 130);
}

TEST_F(MenuTest, AWrongUsedExpiredOrHostileCodeGivesItsMessage)
{
    Start();
    Redeem("birdseed");
    Back();
    // The last three hold dots, slashes, a question mark and a percent escape, and must end with
    // the same message as an unknown code.
    for (const char* code : {"nothing", "birdseed", "OPENINGDAY", "..", "../../ping?", "x/users/y/use%00"}) {
        Run("wait 5");
        Redeem(code);
        EXPECT_TRUE(Shows("isn't valid")) << code;
        EXPECT_EQ(Input::Get().KeyboardOwner(), nullptr) << "the field waits for a tap: " << code;
        Back();
        Back();
        Run("wait 0.5");
        PopupManager::Instance()->CloseAllPopup();
    }
    // The letter from the start and the one for birdseed; no refused code may have added another.
    EXPECT_EQ(CouponManager::GetMailBoxCoupons().size(), 2u);
}

// Every message of the coupons and of the link is written in the player's language.
TEST_F(MenuTest, TheCouponsAndTheLinkSpeakThePlayersLanguage)
{
    Start();
    Run("language _String_Fr");
    Redeem("fizzfizz");
    EXPECT_TRUE(Shows("Coupon utilisé."));

    CouponManager::AddCoupons(FromJson<std::vector<Coupon>>(Json::Parse(R"([
        {"id": "spent", "isConsumed": true},
        {"id": "spent and gone", "isConsumed": true, "isDeleted": true},
        {"id": "gone", "isDeleted": true},
        {"id": "old", "canSearch": true, "expiredAt": "2025-03-01T00:00:00"}])")));
    // A letter both consumed and deleted gives the message for consumed, so that state goes before
    // the other.
    const std::pair<const char*, const char*> claims[] = {{"nowhere", "Coupon introuvable."},
                                                          {"spent", "Tu as déjà récupéré cette récompense."},
                                                          {"spent and gone", "Tu as déjà récupéré cette récompense."},
                                                          {"gone", "Ce coupon a été effacé."},
                                                          {"old", "Ce coupon a expiré."}};
    for (const auto& [id, message] : claims) {
        // "none" remains if the claim succeeds or gives no answer at once, and then fails the
        // comparison.
        std::string error = "none";
        CouponManager::ClaimCoupon(id, [](const Coupon&) {}, [&](const std::string& text) { error = text; });
        EXPECT_EQ(error, message) << id;
    }

    PopupManager::Instance()->CloseAllPopup();
    OpenMenu();
    LinkAccount();
    // The callback must run exactly once even though the account is already linked, as a caller
    // may be waiting for it.
    int ends = 0;
    GPGSManager::Instance().LinkGuestToGoogleAccount([&] { ++ends; });
    Run("wait 0.5");
    EXPECT_TRUE(Shows("Déjà associé à un compte Google."));
    EXPECT_EQ(ends, 1);
}

TEST_F(MenuTest, AMalformedOrLateAnswerEndsWithItsMessage)
{
    options.settingsFile = test::Folder() / "settings.toml";
    for (const char* fault : {"nonsense", "hang"}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Start.
        std::ofstream(options.settingsFile) << "[faults]\ncoupons = \"" << fault << "\"\n";
        Start();
        Run("open PopupCoupon");
        Run("wait 0.5");
        Run("type FIZZFIZZ");
        // Closes the popup while the answer is still due, so the message must appear without it.
        PopupManager::Instance()->CloseAllPopup();
        // The loading cover has to go within 31 seconds even when no answer comes, or the player
        // would be shut out.
        EXPECT_TRUE(StepUntil([&] { return !game().IsSmallLoading(); }, 31)) << fault;
        Run("wait 0.5");
        EXPECT_TRUE(Shows("isn't valid")) << fault;
    }
}

TEST_F(MenuTest, TheMailBoxCopesWithWhateverTheServerSent)
{
    Start();
    CouponManager::AddCoupons(FromJson<std::vector<Coupon>>(Json::Parse(R"([
        {"id": "a", "title": "0000", "description": "By name", "rewards": [{"id": "dia", "count": 50}]},
        {"id": "a", "rewards": [{"id": "dia", "count": 1}]},
        {"id": "b", "title": "words", "description": "Nothing in it",
         "canSearch": true, "expiredAt": "2025-03-04T14:03:59"},
        {"id": "c", "title": "987654", "rewards": [{"id": "?", "count": 1}]},
        {"id": "d", "rewards": [{"id": "41001", "count": 9}], "canSearch": true, "expiredAt": "2025-03-01T00:00:00"},
        {"title": "no id"}])")));
    Run("open PopupMail");
    Run("wait 0.5");
    // The letter runs out 1 day, 2 hours, 3 minutes and 59 seconds after the noon at which the
    // game starts. The 59 seconds take up the time the test has used by now.
    EXPECT_TRUE(Shows("By name") && Shows("Nothing in it") && Shows("1d 2h 3m left"));
    EXPECT_TRUE(std::ranges::any_of(Run("ui"), [](const Json& widget) { return widget["text"].AsString() == "-"; }))
        << "a letter that never runs out";
    Tap("ClaimAll");
    // 30 from the letter there at the start and 50 from the first "a". The second "a" repeats an
    // id and "d" has expired, so their 1 and 9 gems must not be added.
    EXPECT_EQ(Gems(), 30 + 50);
    Tap("Delete");
    EXPECT_THAT(CouponManager::GetMailBoxCoupons(), testing::IsEmpty());
}

TEST_F(MenuTest, TheServerProbeShowsWhereItAskedWhatCameBackAndOnlyTheEndOfItsToken)
{
    Start();
    std::string& token = Settings::Get().server.usageTestToken;
    const std::string shipped = std::exchange(token, "probe-secret-7731");
    Run("open PopupMailBox");
    Run("wait 1");
    // The settings are shared, so the real token goes back as soon as the probe has run and before
    // anything is checked.
    token = shipped;
    EXPECT_TRUE(Shows(Settings::Get().server.couponUrl + "/ledgra/usage"));
    EXPECT_TRUE(Shows("HTTP 404")); // The local server has no usage report.
    EXPECT_TRUE(Shows("****7731"));
    EXPECT_FALSE(Shows("probe-secret-7731"));
}

} // namespace
} // namespace fizz
