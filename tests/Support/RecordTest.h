#pragma once

#include "Engine/Storage/Store.h"
#include "Game/Table/AllTables.h"
#include "Game/UserData/UserData.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz::test {

// A test of the game's rules: an engine with a store, empty tables for SetRows and SetSettings to fill, and the loaded
// record of a new player. The calendar starts on Wednesday, 15 May 2024, at noon.
class RecordTest : public EngineTest {
protected:
    RecordTest() : EngineTest({.dataFolder = Folder()})
    {
        SetNow({2024, 5, 15, 12});
        SetSettings({{"Const_Stage_InitMoney", 0}});
        user.LoadAllUserData();
    }

    void SetNow(DateTime now)
    {
        const DateTime::Duration sinceEpoch((now - DateTime::UnixEpoch()).Ticks());
        engine.clock().SetCalendar(Clock::LocalTime(std::chrono::floor<std::chrono::microseconds>(sinceEpoch)));
    }

    // As after a restart, the record holds only what is in the store. Listeners and boosts stay.
    void Reload()
    {
        ASSERT_TRUE(user.SetAllUserData(R"({"userStageData":{}})"));
        user.LoadAllUserData();
    }

    Store& store = engine.store();
    UserData& user = UserData::Instance();
};

} // namespace fizz::test
