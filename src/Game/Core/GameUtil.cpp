/*
 * Turns table texts, large amounts and durations into what the player reads, picks Korean
 * particles, and maps positions between grid, world and canvas. The functions keep no state of
 * their own; texts come from the string table and the default language from the user's settings.
 * GetDes is the common source of localized words, also for grades and time units. The formatters
 * cut and never round.
 */
#include "Game/Core/GameUtil.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"
#include "Game/Core/GameConfig.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Text/Common.h"
#include "Game/UserData/UserData.h"

namespace fizz::GameUtil {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

struct TimeUnit {
    int seconds;
    int text;
    const char* letter;
};

// Runs from the largest unit to the smallest. ConvertTimeToUnit relies on that order and on the
// last entry being 1 second, where its search stops.
constexpr std::array<TimeUnit, 4> TimeUnits{{{GameConfig::DailySeconds, Text::UnitDays, "d"},
                                             {Hour, Text::UnitHours, "h"},
                                             {Minute, Text::UnitMinutes, "m"},
                                             {1, Text::UnitSeconds, "s"}}};

// A for thousands, B for millions ... Z, AA, AB ...
std::string UnitLetters(size_t unit)
{
    constexpr size_t LetterCount = 26;
    // The last letter counts from 0, while a letter in front counts from 1. Unit 1 is "B"; unit 27
    // ends in B, and 27 / 26 = 1 puts an A before it: "AB".
    std::string letters(1, char('A' + unit % LetterCount));
    while (unit >= LetterCount) {
        unit /= LetterCount;
        letters.insert(letters.begin(), unit % LetterCount == 0 ? '0' : char('A' + unit % LetterCount - 1));
    }
    return letters;
}

// Which of the 27 final consonants ends the word, or 0 for a vowel. Nothing when it does not end in a Hangul syllable.
std::optional<int> FinalConsonant(std::string_view word)
{
    constexpr int FirstSyllable = 0xAC00;
    constexpr int LastSyllable = 0xD7A3;
    constexpr int Endings = 28;

    // Every syllable takes three bytes of UTF-8.
    if (word.size() < 3 || (word[word.size() - 3] & 0xF0) != 0xE0) {
        return std::nullopt;
    }
    const std::string_view bytes = word.substr(word.size() - 3);
    // Joins 4, 6 and 6 payload bits into the code point. The masks also drop the sign bits that a
    // negative char would bring along.
    const int code = (bytes[0] & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
    if (code < FirstSyllable || code > LastSyllable) {
        return std::nullopt;
    }
    // Unicode orders the syllables in runs of 28, one without a final consonant and then the 27
    // with one. 가 is the first and gives 0; 강 lies 21 further and gives 21.
    return (code - FirstSyllable) % Endings;
}

} // namespace

std::string GetDes(int index)
{
    // Id 0 is answered before the table is asked, so it does not end up as the logged error below.
    if (index == 0) {
        return "";
    }
    // The record has no language until it is loaded.
    const Language chosen = UserData::Instance().userSettingData.UserLanguage();
    return GetDes(index, chosen != Language::None ? chosen : GameConfig::GetCurrentLanguage());
}

std::string GetDes(int index, Language language)
{
    const StringTableData& row = GetTable<StringTable>().GetData(index);
    // A row with Index 0 stands for a missing one. The id goes into the returned text, so that the
    // gap can be traced from the screen.
    if (row.Index == 0) {
        log::Error("There is no text {}", index);
        return fmt::format("string error : {}", index);
    }
    const auto column = StringTableData::ColumnOf(language);
    // A language without a column gives an empty text.
    return column ? row.*column : "";
}

std::string GetGradeText(GradeType grade)
{
    switch (grade) {
    case GradeType::Common:
        return GetDes(Text::GradeCommon);
    case GradeType::Rare:
        return GetDes(Text::GradeRare);
    case GradeType::Epic:
        return GetDes(Text::GradeEpic);
    default:
        return "";
    }
}

std::string ConvertNumberToShort(const BigInt& value)
{
    // Negative amounts are written in full here too. What goes on has at least four digits,
    // without which the unit at the end would fall below 0.
    if (value < 1000) {
        return FormatValue(value, "n0");
    }
    const std::string digits = value.ToString();
    // One to three digits stand before the point. 1234567 has seven, so (7 - 1) % 3 + 1 = 1 gives
    // "1.23", and (7 - 1) / 3 - 1 = 1 gives the letter B.
    const size_t wholeDigits = (digits.size() - 1) % 3 + 1;
    std::string head = digits.substr(0, 3);
    if (wholeDigits < 3) {
        head.insert(wholeDigits, ".");
    }
    return head + UnitLetters((digits.size() - 1) / 3 - 1);
}

std::string ConvertTimeToUnit(int time, bool isLocalize, int unitCount)
{
    const auto* unit = TimeUnits.begin();
    // Skips the units that are too large for the time. A time of 0 stops at seconds and becomes
    // "0s".
    while (unit->seconds > 1 && time < unit->seconds) {
        ++unit;
    }
    std::string text;
    // A unit that is 0 is left out but still uses up one of the count: 3605 seconds give "1h 5s"
    // with three units and just "1h" with two.
    for (int left = std::max(unitCount, 1); left > 0 && unit != TimeUnits.end(); --left, ++unit) {
        const int count = time / unit->seconds;
        time %= unit->seconds;
        if (text.empty() || count != 0) {
            text +=
                fmt::format("{}{}{}", text.empty() ? "" : " ", count, isLocalize ? GetDes(unit->text) : unit->letter);
        }
    }
    return text;
}

std::string ConvertTimeToSimple(int64_t time, int unitCount)
{
    const int total = int(time);
    const int hours = total / Hour;
    const int minutes = total % Hour / Minute;
    const int seconds = total % Minute;
    if (total < Minute) {
        // Below a minute the leading field has one digit: 7 seconds are "07" with one field and
        // "0:07" with more.
        return unitCount < 2 ? Format("{0:00}", total) : Format("{0:0}:{1:00}", total / Minute, seconds);
    }
    if (total < Hour) {
        return Format(unitCount < 2 ? "{0:00}" : "{0:00}:{1:00}", minutes, seconds);
    }
    // Hours are not split into days, so 90000 seconds are "25:00:00". With fewer fields the
    // smaller units are cut off: 3725 seconds give "01" or "01:02".
    return Format(unitCount < 2    ? "{0:00}"
                  : unitCount == 2 ? "{0:00}:{1:00}"
                                   : "{0:00}:{1:00}:{2:00}",
                  hours, minutes, seconds);
}

std::string ConvertTimeToMinutes(int64_t time)
{
    const int total = int(time);
    // Whole hours are dropped: 3725 seconds read "02:05".
    return Format("{0:00}:{1:00}", total % Hour / Minute, total % Minute);
}

std::string GetKoreanPrepositionalParticle(std::string_view targetWord, std::string first, std::string second)
{
    const std::optional<int> consonant = FinalConsonant(targetWord);
    if (!consonant) {
        return "";
    }
    return *consonant != 0 ? first : second;
}

std::string GetKoreanObjectPrepositionalParticle(std::string_view targetWord, std::string first, std::string second)
{
    constexpr int Rieul = 8;
    // ㄹ takes the same form as a vowel, as in 서울로. A word that does not end in Hangul compares
    // unequal and gets the empty text from the other function.
    return FinalConsonant(targetWord) == Rieul ? second : GetKoreanPrepositionalParticle(targetWord, first, second);
}

Vec2 CalculatePosition(Vec2 coordinatePosition)
{
    // Turns the point about z, then about x, which lifts it off the plane, then about y.
    const Vec2 turned = Affine::Of({0, 0}, GameConfig::WorldRotation.z, {1, 1}) * coordinatePosition;
    const float aboutX = Radians(GameConfig::WorldRotation.x);
    const float aboutY = Radians(GameConfig::WorldRotation.y);
    // The part of y that the turn about x moves out of the plane. The turn about y brings some of
    // it back into x.
    const float depth = turned.y * std::sin(aboutX);
    // The depth left at the end is dropped. With 60 degrees about x and none about y, a turned
    // point (2, 4) lands at (2, 2).
    return {turned.x * std::cos(aboutY) + depth * std::sin(aboutY), turned.y * std::cos(aboutX)};
}

Vec2 CalculatePosition(int x, int y)
{
    return CalculatePosition(Vec2(x, y));
}

Vec2 WorldToCanvasPosition(const Camera& camera, Vec2 worldPos, Vec2 canvasSize)
{
    const View view = camera.GetView();
    // The offset from the view's centre becomes a share of the view and then of the canvas: 5
    // units right in a view 20 wide is a quarter, or 250 on a canvas 1000 wide.
    return (worldPos - view.centre) / view.Bounds().Size() * canvasSize;
}

} // namespace fizz::GameUtil
