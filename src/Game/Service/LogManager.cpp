/*
 * Keeps one flag in a Gate shared through the engine, and logging calls do nothing while it is
 * false. CheckSkipID only ever closes the gate, so it has to come after Init, which would open it
 * again.
 */
#include "Game/Service/LogManager.h"

#include "Game/Core/Debug.h"
#include "Game/UserData/UserData.h"
#include "Platform/Settings.h"

namespace fizz::LogManager {
namespace {

struct Gate {
    bool isInit = false;
};

bool& IsInit()
{
    return Engine::Get().Shared<Gate>().isInit;
}

} // namespace

void Init()
{
    IsInit() = true;
}

void CheckSkipID(std::string_view uid)
{
    if (Debug::isDebugBuild || uid == Settings::Get().account.testerId) {
        IsInit() = false;
    }
}

void SimpleLog(std::string_view name)
{
    if (IsInit()) {
        UserData::Instance().SetSimpleLogData(name);
    }
}

void Log(std::string_view /*name*/, const Parameters& parameters)
{
    if (IsInit()) {
        Parameters event{{"stage", std::to_string(UserData::Instance().userStageData.stageIndex)}};
        event.insert(event.end(), parameters.begin(), parameters.end());
    }
}

} // namespace fizz::LogManager
