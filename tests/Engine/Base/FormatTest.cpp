/*
 * Checks the way between values and text: numbers by style, placeholders, enum names, parsed
 * numbers, dates, and the language in a locale. Clock is tested here too, both on the machine's
 * time zone and on a driven calendar. Tests that depend on the zone or on locale variables set
 * these first.
 */
#include "Engine/Base/Format.h"

#include "Engine/Base/BigInt.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Parse.h"
#include "Engine/Base/SystemLanguage.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>

namespace fizz {
namespace {

// Plum and Prune share the value 7, and Pear, which has none of its own, follows Plum with 8.
FIZZ_ENUM(Fruit, None, Plum = 7, Pear, Fig = -2, Prune = 7);

TEST(Format, StylesNumbers)
{
    // Halves round away from zero, so 2.5 gives 3. 1.005f is stored slightly below 1.005 and still
    // gives 1.01, so the rounding goes by the short decimal form. A result that rounds to zero
    // loses its minus, and an unknown style falls back to the plain number.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {3.0, "", "3"},
        {0.125f, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},
        {1.005f, "F2", "1.01"},
        {2.5, "F0", "3"},
        {-0.001, "F2", "0.00"},
        {999.999, "N2", "1,000.00"},
        {-12345, "n0", "-12,345"},
        {123456, "N0", "123,456"},
        {0, "N0", "0"},
        {BigInt::Pow(10, 21), "n0", "1,000,000,000,000,000,000,000"},
        {7, "D2", "07"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {5, " 00", " 05"},
        {1234.5, "#,0.00", "1,234.50"},
        {1.5, "0.##", "1.5"},
        {2.001, "0.##", "2"},
        {12, "nonsense", "12"},
        {INFINITY, "F2", "inf"}};
    for (const auto& [value, style, expected] : cases) {
        EXPECT_EQ(FormatValue(value, style), expected) << style;
    }
}

TEST(Format, FillsPlaceholdersAndKeepsWhatItCannotFill)
{
    EXPECT_EQ(Format("{1} x{0:n0}, {1}!", 1500, Fruit::Pear), "Pear x1,500, Pear!");
    EXPECT_EQ(Format("{{{0}}}", "a"), "{a}");
    // Text that was filled in is not searched again, so a "{1}" within an argument stays as it is.
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
    // An index without an argument, a name, and a brace without its partner are copied unchanged.
    EXPECT_EQ(Format("{2} {-1} {name} } {0} {0", 1), "{2} {-1} {name} } 1 {0");
    // 3725 seconds are 1:02:05; the style asks for minutes and seconds, so the hour is not shown.
    EXPECT_EQ(Format("{0:mm':'ss}", TimeSpan::FromSeconds(3725)), "02:05");
}

TEST(Enum, ConvertsBetweenNamesAndValues)
{
    // Of two names for one value, the one declared first is written.
    EXPECT_EQ(ToString(Fruit::Prune), "Plum");
    EXPECT_EQ(fmt::format("{} {}", Fruit(8), Fruit(99)), "Pear 99");
    EXPECT_EQ(ParseEnum<Fruit>(" Fig "), Fruit::Fig);
    // A number is accepted even if no name belongs to it, while names must match in case.
    EXPECT_EQ(ParseEnum<Fruit>("99"), Fruit(99));
    EXPECT_EQ(ParseEnum<Fruit>("fig"), std::nullopt);
    // Sorted by value, with both names of 7 listed, in the order of their declaration.
    EXPECT_THAT(EnumValues<Fruit>(),
                testing::ElementsAre(Fruit::Fig, Fruit::None, Fruit::Plum, Fruit::Prune, Fruit::Pear));
}

TEST(Parse, TakesOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "1.0", "1e3", "+-1", "2147483648", "1 2"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(DateTime, CountsTicksFromTheYearOne)
{
    const DateTime time(2024, 2, 29, 22, 10, 5);
    // A tick is 100 nanoseconds, so a second has ten million.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(time.Date().AddDays(1).AddHours(6).ToString(), "2024-03-01 06:00:00");
    EXPECT_EQ((time - DateTime(2024, 2, 29, 22)).TotalSeconds(), 605);
    // The half second in the text is dropped, or the two would differ.
    EXPECT_EQ(DateTime::Parse("2024-02-29T22:10:05.5Z"), time);
    for (const char* text : {"", "2023-02-29", "2024-02-29 24:00:00", "9999-99-99 99:99:99", "yesterday!"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(Clock, ShowsAMomentOfUniversalTimeByTheOffsetThatItsZoneHadThen)
{
    const test::TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    const Clock machine;
    EXPECT_EQ(machine.ToLocal(DateTime(2025, 1, 15, 12)), DateTime(2025, 1, 15, 13));
    EXPECT_EQ(machine.ToLocal(DateTime(2025, 7, 15, 23, 30)), DateTime(2025, 7, 16, 1, 30));
    {
        // The clock was made under Berlin and yet follows the new zone, so it must look the zone
        // up at each call.
        const test::TimeZone tokyo("JST-9");
        EXPECT_EQ(machine.ToLocal(DateTime(2025, 3, 3, 3)), DateTime(2025, 3, 3, 12));
    }

    // A driven calendar has no zone until it is given one. Then universal time goes on and the reading moves.
    Clock driven;
    driven.SetCalendar(DateTime(2025, 3, 3));
    EXPECT_EQ(driven.ToLocal(DateTime(2025, 7, 15, 12)), DateTime(2025, 7, 15, 12));
    driven.SetUtcOffset(std::chrono::hours(9));
    EXPECT_EQ(driven.UtcNow(), DateTime(2025, 3, 3));
    EXPECT_EQ(driven.Now(), DateTime(2025, 3, 3, 9));
    EXPECT_EQ(driven.ToUniversal(DateTime(2025, 3, 3, 9)), DateTime(2025, 3, 3));
    // With an offset set, the calendar is given as a local reading: 12:00 less nine hours is 3:00
    // universal time.
    driven.SetCalendar(DateTime(2025, 3, 3, 12));
    EXPECT_EQ(driven.UtcNow(), DateTime(2025, 3, 3, 3));
}

// A reading that summer time skips, or shows twice, is taken by the offset before the change.
TEST(Clock, TakesALocalReadingBackToUniversalTime)
{
    const test::TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    const Clock machine;
    // On 30 March 2:30 does not exist; at one hour's offset it is 1:30 universal time, the same
    // moment as 3:30 in summer time. On 26 October 2:30 comes twice and is taken at two hours, as
    // 0:30.
    const std::pair<DateTime, DateTime> cases[] = {
        {DateTime(2025, 1, 15, 13), DateTime(2025, 1, 15, 12)},
        {DateTime(2025, 7, 16, 1, 30), DateTime(2025, 7, 15, 23, 30)},
        {DateTime(2025, 3, 30, 2, 30), DateTime(2025, 3, 30, 1, 30)},
        {DateTime(2025, 3, 30, 3, 30), DateTime(2025, 3, 30, 1, 30)},
        {DateTime(2025, 10, 26, 2, 30), DateTime(2025, 10, 26, 0, 30)},
        {DateTime(2025, 10, 26, 3, 30), DateTime(2025, 10, 26, 2, 30)},
    };
    for (const auto& [local, universal] : cases) {
        EXPECT_EQ(machine.ToUniversal(local), universal) << local.ToString();
    }
}

TEST(DateTime, StaysInTheCalendarWhateverASaveHolds)
{
    // Sums beyond either end stop at the first or last second of the calendar instead of
    // overflowing.
    EXPECT_EQ(DateTime(INT64_MAX).AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(INT64_MIN).AddDays(-1).ToString(), "0001-01-01 00:00:00");
}

TEST(SystemLanguage, ComesFromTheFirstLocaleVariableThatIsSet)
{
    EXPECT_EQ(LanguageOfLocale("zh_HK.UTF-8"), SystemLanguage::ChineseTraditional);
    // "kok" begins like "ko" for Korean, so the whole code must be compared and not its first two
    // letters.
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Unknown);

    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_ALL", "pt_BR", 1);
    // An empty LANGUAGE counts as unset, so LC_ALL decides, ahead of LANG. Once filled, LANGUAGE
    // goes first, by the first entry of its list.
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::Portuguese);
    setenv("LANGUAGE", "th:en_GB", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::Thai);
}

} // namespace
} // namespace fizz
