/*
 * Records which tutorial steps are cleared, in two separate lists: one for the ordinary steps and
 * one for those in play. Both kinds are added through AddStep, which saves at once, and Fields
 * names both lists for saving and loading.
 */
#include "Game/UserData/UserTutorialData.h"

#include "Game/Service/LogManager.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"

namespace fizz {

SavedFields UserTutorialData::Fields()
{
    SavedFields fields("UserTutorial");
    fields.Add(_clearedTutorials, "_clearedTutorials", {1, "clearedTutorials"});
    fields.Add(_clearedInGameTutorials, "_clearedInGameTutorials", {2, "clearedInGameTutorials"});
    return fields;
}

void UserTutorialData::Numbers(NumberWalk& walk, const UserTutorialData& copy)
{
    walk.EachItem("the cleared tutorial step", _clearedTutorials, copy._clearedTutorials, AnyValue());
    walk.EachItem("the cleared tutorial step in play", _clearedInGameTutorials, copy._clearedInGameTutorials,
                  AnyValue());
}

void UserTutorialData::SaveTutorialData()
{
    Fields().Save();
}

void UserTutorialData::LoadTutorialData()
{
    Fields().Load();
}

// A step already in the list is neither logged nor saved again, so callers may report it
// repeatedly and the order of first clearing stays.
template <class Step>
void UserTutorialData::AddStep(std::vector<int>& steps, Step step)
{
    if (!Contains(steps, int(step))) {
        steps.push_back(int(step));
        LogManager::SimpleLog(fmt::format("m_tutorial_{}", step));
        SaveTutorialData();
    }
}

void UserTutorialData::AddClearedStep(TutorialStep step)
{
    AddStep(_clearedTutorials, step);
}

void UserTutorialData::AddInGameClearedStep(TutorialStep_InGame step)
{
    AddStep(_clearedInGameTutorials, step);
}

void UserTutorialData::DeleteClearedStep(int step)
{
    // Only the ordinary list is searched. A step that is not there causes no log line and no
    // write.
    if (std::erase(_clearedTutorials, step) > 0) {
        LogManager::SimpleLog(fmt::format("Delete m_tutorial_{}", step));
        SaveTutorialData();
    }
}

bool UserTutorialData::IsTutorialCleared(TutorialStep step) const
{
    // The skip flag changes only the answer; the list stays as it is.
    return isSkipTutorial || Contains(_clearedTutorials, int(step));
}

bool UserTutorialData::IsInGameTutorialCleared(TutorialStep_InGame step) const
{
    return isSkipTutorial || Contains(_clearedInGameTutorials, int(step));
}

} // namespace fizz
