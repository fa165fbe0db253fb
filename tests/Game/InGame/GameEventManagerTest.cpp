/*
 * Checks how the manager decides from remote texts whether the event is open on a fixed day, 15
 * May 2024, and which numbers it takes for the event. Each case goes through Decide, which runs
 * Init on a fresh manager, so no result carries over. The fixture sets the table values first,
 * because an unreadable setting text falls back on them.
 */
#include "Game/InGame/GameEventManager.h"

#include "Support/RecordTest.h"

namespace fizz {
namespace {

class GameEvent : public test::RecordTest {
protected:
    GameEvent()
    {
        // The fraction in 12.9 matters: the fallback is expected as 12, so rounding instead of
        // cutting would fail the test.
        test::SetSettings({{"Const_Customer_EventObject_Count", 3},
                           {"Const_Customer_EventObject_Chance", 12.9f},
                           {"Const_Customer_EventObject_Reward_Count", 1}});
    }

    static GameEventManager Decide(const GameEventManager::Sources& sources)
    {
        GameEventManager event;
        event.Init(sources, {2024, 5, 15});
        return event;
    }
};

TEST_F(GameEvent, OpensByTheFirstGroupOfTheCountryOrByTheDefault)
{
    constexpr auto Groups = R"({"OpenTimeDic": {
        "2": {"openTime": "2030-01-01T00:00:00", "countries": ["DE"]},
        "1": {"openTime": "2024-05-01T00:00:00", "countries": ["DE", "FR", "ZX"]},
        "3": {"openTime": "soon", "countries": ["IT"]}}})";
    constexpr auto Past = R"("2020-01-01T00:00:00")";
    // DE is listed twice and stays closed: group "2" stands first in the text, and its date in
    // 2030 beats both group "1" and the past default. A listed country whose own date is
    // unreadable, like IT, does not go on to the default.
    const std::pair<GameEventManager::Sources, bool> cases[] = {
        {{"FR", Groups, "", ""}, true},     {{"DE", Groups, Past, ""}, false},
        {{"US", Groups, Past, ""}, true},   {{"US", Groups, R"("0001-01-01T00:00:00")", ""}, false},
        {{"US", "", Past, ""}, false},      {{"ZX", Groups, Past, ""}, false},
        {{"IT", Groups, Past, ""}, false},  {{"FR", "{", Past, ""}, false},
        {{"US", Groups, "now", ""}, false},
    };
    for (int at = 0; const auto& [sources, isOpen] : cases) {
        EXPECT_EQ(Decide(sources).IsEventOpen(), isOpen) << "case " << at++;
    }
}

TEST_F(GameEvent, ASettingThatCannotBeReadFallsBackOnTheTable)
{
    const auto chance = [](std::string_view text) { return Decide({.setting = text}).SettingInfo().EventObjectChance; };
    EXPECT_EQ(chance(R"({"MaxEventObjectCount": 1, "EventObjectChance": 50, "EventObjectRewardCount": 2})"), 50);
    for (const char* text : {"", "null", "{", R"({"EventObjectChance": "high"})"}) {
        EXPECT_EQ(chance(text), 12) << text;
    }
}

} // namespace
} // namespace fizz
