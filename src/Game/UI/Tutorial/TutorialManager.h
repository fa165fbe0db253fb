#pragma once

#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums/Stage.h"
#include "Game/UI/Tutorial/TutorialArrow.h"

#include <map>

namespace fizz {

class FacilityBase;
class PopupBase;
class PopupTutorial;

// The step tutorial: steps on the screen, one at a time, and arrows on the floor, several at once. While the record's
// skip switch is on, as the boot leaves it, every step counts as cleared and nothing shows.
class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    using Dir = TutorialArrow::Dir;

    // Made when it is first needed.
    static TutorialManager& Get() { return InitInstance("TutorialManager"); }

    // Reads the record afresh: at the start of a stage, and after a cloud copy has replaced it.
    void InitializeTutorial();
    bool IsTutorialReady() const { return _isTutorialReady; }

    // On the screen. A step waits for the camera, and for `underPopup` to have opened or else for all popups to close.
    void ShowTutorial_UI(TutorialStep step, Ref<Node> target, bool isBlock, Dir dir = Dir::None,
                         Ref<PopupBase> underPopup = {});
    void ClearTutorial(TutorialStep step);
    void CloseCurrentTutorialPopup();

    // On the floor. An arrow waits for the step Control.
    void ShowTutorial_InGame(TutorialStep_InGame step, Ref<Node> target, Dir dir = Dir::Bottom);
    void ShowTutorial_InGame_Purchase(const FacilityBase& facility);
    void ClearTutorial_InGame(TutorialStep_InGame step);
    void ClearTutorial_InGame_Purchase(const FacilityBase& facility);
    bool IsInGameStepFinished(TutorialStep_InGame step) const;
    static TutorialStep_InGame GetInGameStepByFacility(FacilityType facilityType);

    // These leave the steps pending.
    void KillTutorialArrow_InGame(TutorialStep_InGame step);
    void KillAllTutorialArrow_InGame();

private:
    Routine ShowPopupProcess(TutorialStep step, Ref<Node> target, bool isBlock, Dir dir, Ref<PopupBase> underPopup);
    Routine ShowArrowProcess(TutorialStep_InGame step, Ref<Node> target, Dir dir);

    struct Pointer {
        RoutineHandle waiting;
        Ref<TutorialArrow> arrow;
    };

    std::map<TutorialStep_InGame, Pointer> _pointers;
    std::vector<TutorialStep_InGame> _unClearedInGameSteps;
    Ref<PopupTutorial> _currentPopup;
    bool _isTutorialReady = false;
};

} // namespace fizz
