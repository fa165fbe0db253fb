/*
 * Checks how amounts, durations, Korean particles and grid positions are written or worked out,
 * and how texts, settings and the language are looked up. The first tests are tables of input and
 * expected result and need no engine. The Configuration tests run with an engine and a data folder
 * of their own, because they read tables and saved records.
 */
#include "Game/Core/GameUtil.h"

#include "Engine/Storage/Store.h"
#include "Game/Core/GameConfig.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

using namespace GameUtil;

TEST(GameUtil, ShortensAmounts)
{
    // Three digits are kept and the rest is cut, not rounded: 1999 gives 1.99A. Each letter stands
    // for three more zeros, so Z is 26 · 3 = 78 of them and AA is 81, which makes 10^83 a hundred
    // AA. 10^159 is group 53 = 2 · 26 + 1, hence BA. 10^2031 is group 677 = 26 · 26 + 1 and gets a
    // 0 between its letters. Negative amounts are written out in full.
    const std::pair<BigInt, const char*> cases[] = {{999, "999"},
                                                    {1000, "1.00A"},
                                                    {1999, "1.99A"},
                                                    {12345, "12.3A"},
                                                    {999999, "999A"},
                                                    {1234567, "1.23B"},
                                                    {-5000, "-5,000"},
                                                    {BigInt::Pow(10, 78), "1.00Z"},
                                                    {BigInt::Pow(10, 83), "100AA"},
                                                    {BigInt::Pow(10, 159), "1.00BA"},
                                                    {BigInt::Pow(10, 2031), "1.00A0A"}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ConvertNumberToShort(value), expected);
    }
}

TEST(GameUtil, WritesDurations)
{
    // The second number says how many units to show, counted from the largest that is not zero.
    // Zeros inside that range use up a place but are not written: 3605 with two units is 1h, and
    // only the third brings the 5s. The clock keeps its zeros and knows no days, so 90061 seconds
    // are 25 hours, 1 minute and 1 second.
    const std::tuple<int, int, const char*, const char*> cases[] = {{0, 2, "0s", "0:00"},
                                                                    {5, 1, "5s", "05"},
                                                                    {125, 1, "2m", "02"},
                                                                    {125, 2, "2m 5s", "02:05"},
                                                                    {120, 2, "2m", "02:00"},
                                                                    {3605, 2, "1h", "01:00"},
                                                                    {3605, 3, "1h 5s", "01:00:05"},
                                                                    {90061, 3, "1d 1h 1m", "25:01:01"},
                                                                    {360001, 4, "4d 4h 1s", "100:00:01"}};
    for (const auto& [seconds, unitCount, units, clock] : cases) {
        EXPECT_EQ(ConvertTimeToUnit(seconds, false, unitCount), units);
        EXPECT_EQ(ConvertTimeToSimple(seconds, unitCount), clock);
    }
}

TEST(GameUtil, PicksKoreanParticles)
{
    // The choice depends on the last syllable. 사과 ends in a vowel and takes the second form, 생선
    // ends in a consonant and takes the first. 귤 ends in ㄹ, where the two functions differ. A word
    // that does not end in Hangul, or an empty one, gets no particle.
    const std::array<const char*, 3> cases[] = {
        {"사과", "b", "b"}, {"생선", "a", "a"}, {"귤", "a", "b"}, {"fish", "", ""}, {"", "", ""}};
    for (const auto& [word, subject, object] : cases) {
        EXPECT_EQ(GetKoreanPrepositionalParticle(word, "a", "b"), subject);
        EXPECT_EQ(GetKoreanObjectPrepositionalParticle(word, "a", "b"), object);
    }
}

TEST(GameUtil, TurnsTheGridIntoTheWorld)
{
    // One step along each axis pins down the whole grid. The axes are tilted and not at right
    // angles, so swapped arguments would be noticed.
    EXPECT_LT(glm::distance(CalculatePosition(1, 0), {0.8457f, -0.1234f}), 0.001f);
    EXPECT_LT(glm::distance(CalculatePosition(0, 1), {0.3685f, 0.8387f}), 0.001f);
}

class Configuration : public test::EngineTest {
protected:
    Configuration() : EngineTest({.dataFolder = test::Folder()}) {}
};

TEST_F(Configuration, ReadsTextsAndSettingsAndComplainsOfMissingOnes)
{
    test::SetRows<StringTable>({{.Index = 5, .String_Ko = "물고기", .String_En = "Fish", .String_Ru = "Рыба"}});
    // The second name differs from the one looked up below only in its case, and that is enough
    // for it not to be found.
    test::SetSettings({{"Const_Player_Speed", 5}, {"const_player_stack", 4}});
    EXPECT_EQ(GetDes(5, Language::_String_En), "Fish");
    EXPECT_EQ(GetDes(5, Language::_String_ru), "Рыба");
    // A language without a column gives an empty text, and so does index 0; neither counts as an
    // error.
    EXPECT_EQ(GetDes(5, Language(14)), "");
    EXPECT_EQ(GetDes(0), "");
    EXPECT_EQ(GameConfig::Const_Player_Speed(), 5);

    // Errors have to be announced before the calls that cause them.
    test::ExpectError("text 6");
    test::ExpectError("setting Const_Player_Stack");
    // A missing text shows its index on the screen, while a missing setting reads as 0.
    EXPECT_EQ(GetDes(6, Language::_String_En), "string error : 6");
    EXPECT_EQ(GameConfig::Const_Player_Stack(), 0);
}

TEST_F(Configuration, StartsInTheSavedLanguageOrElseTheDevices)
{
    setenv("LANGUAGE", "zh", 1);
    // None of these holds a usable language: no record, broken JSON, an array, no such key, a name
    // instead of a number, and numbers outside the choice. Each falls back to the device's
    // language.
    for (const char* record : {"", "{", "[]", R"({"sound":"true"})", R"({"language":"Korean"})", R"({"language":"0"})",
                               R"({"language":"77"})"}) {
        engine.store().SetString("UserSetting", record);
        EXPECT_EQ(GameConfig::GetCurrentLanguage(), Language::_String_zh_CN) << record;
    }
    // The number is saved as a string.
    engine.store().SetString("UserSetting", R"({"language":"2"})");
    EXPECT_EQ(GameConfig::GetCurrentLanguage(), Language::_String_Ko);
    // A device language that the game does not have becomes English.
    EXPECT_EQ(GameConfig::GetSystemLanguage(SystemLanguage::Italian), Language::_String_En);
    EXPECT_EQ(GameConfig::GetLanguageDisplayName(GameConfig::GetSystemLanguage(SystemLanguage::Portuguese)),
              "Português(BR)");
}

TEST(GameConfig, FindsTheCardOfASlotAndGrade)
{
    EXPECT_EQ(GameConfig::GetCostumeCardItemIndex(GradeType::Rare, CostumeType::Accessory), 45006);
    EXPECT_EQ(GameConfig::GetCostumeCardItemIndex(GradeType::Epic, CostumeType::Vehicle), 45007);
    // Without a grade there is still a card for the slot.
    EXPECT_EQ(GameConfig::GetCostumeCardItemIndex(GradeType::None, CostumeType::Body), 45001);
}

} // namespace
} // namespace fizz
