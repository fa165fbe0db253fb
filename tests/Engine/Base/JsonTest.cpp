/*
 * Checks that Json reads and writes without loss, keeps the order of keys, and refuses malformed
 * text or a value of the wrong kind.
 */
#include "Engine/Base/Json.h"

#include <gtest/gtest.h>

namespace fizz {
namespace {

TEST(Json, KeepsA400DigitNumberExact)
{
    const BigInt money = BigInt::Pow(10, 399) + 7;
    // Doubled braces are fmt's way to write a single one.
    const std::string text = fmt::format(R"({{"money":{},"debt":[{}]}})", money, -money);
    EXPECT_EQ(Json::Parse(text)["money"].AsBigInt(), money);
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(money.ToString() + "\n").AsBigInt(), money);
}

TEST(Json, WritesBackWhatItReadInOrder)
{
    const std::string text = R"({"z":[1,1.0,-0.25,true,null,{}],"a":"\"é\"\\\n\u0001","Z":[]})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    // A repeated key keeps its first place but takes the last value.
    EXPECT_EQ(Json::Parse(R"( { "a" : null , "b" : 2 , "a" : "\u00e9" } )").ToString(), R"({"a":"é","b":2})");
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
}

TEST(Json, RefusesWhatIsNotOneValue)
{
    // "1],[2" would pass in a parser that merely wraps the text in brackets, and "\xff" is not
    // valid UTF-8.
    for (const char* text :
         {"",  "{",  "[1,", "[1]]",   "1],[2",    "1,2",         "{} x",  "nul",      "nullx", "tru",
          "-", "1.", "12a", "\"open", R"({"a"})", R"({"a":1,})", "[1 2]", "\"\xff\"", "[[1]",  R"({"a":[})"}) {
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    // Nesting this deep must be refused before recursion could exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, AValueOfAnotherKindIsAnError)
{
    const Json value = Json::Object{{"count", 3'000'000'000}, {"name", "7"}};
    EXPECT_EQ(value["count"].AsDouble(), 3e9);
    // Three billion is above the int range and must throw, not wrap.
    EXPECT_THROW(value["count"].AsInt(), JsonError);
    EXPECT_THROW(value["name"].AsInt(), JsonError);
    // A missing key gives null, which can itself be indexed further.
    EXPECT_TRUE(value["Name"]["deeper"].IsNull());
}

} // namespace
} // namespace fizz
