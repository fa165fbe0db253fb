#pragma once

#include "Game/Table/Enums.h"
#include "Game/UserData/RecordTypes.h"

#include <vector>

namespace fizz {

// The tutorial steps that the player has cleared, in the order of clearing.
class UserTutorialData {
public:
    // Makes every step read as cleared. The boot turns it on; it is not saved.
    bool isSkipTutorial = false;

    void AddClearedStep(TutorialStep step);
    void AddInGameClearedStep(TutorialStep_InGame step);
    void DeleteClearedStep(int step);

    bool IsTutorialCleared(TutorialStep step) const;
    bool IsInGameTutorialCleared(TutorialStep_InGame step) const;
    std::vector<int> GetClearedInGameSteps() const { return _clearedInGameTutorials; }

    void SaveTutorialData();
    void LoadTutorialData();

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserTutorialData& copy);
    template <class Step>
    void AddStep(std::vector<int>& steps, Step step);

    std::vector<int> _clearedTutorials;
    std::vector<int> _clearedInGameTutorials;
};

} // namespace fizz
