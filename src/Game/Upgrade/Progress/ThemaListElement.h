#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Table/StageTables.h"

namespace fizz {

class Animator;
class Button;
class CommonButton;
class Image;
class Label;

enum class ThemaListElementState { None, Complete, Idle, Lock, Next };

// One theme of the theme list.
class ThemaListElement : public Component {
public:
    Ref<Image> themaImage;
    Ref<Label> themaTitleText;
    Ref<Node> stageCountObject;
    Ref<Label> stageCountText;
    int stageIndex = 0; // The text that the count is labelled with.
    Ref<Image> progressBarFill;
    Ref<CommonButton> nextThemaButton; // Only there once the row has been unlocked.
    Ref<Button> storyBookButton;
    Ref<Animator> lockAnimator;  // On the lock. Its triggers are "Lock" and "UnLock".
    Ref<Animator> themaAnimator; // Its triggers are "Complete", "Clear" and "Next".

    // `waitTime` is how long the unlock takes.
    void Init(const MapThemaTableData& mapThemaData, float waitTime);

    void Show(bool isNextThema);
    void SetState(ThemaListElementState state);
    void ShowNextThema() { SetState(ThemaListElementState::Next); }
    void ShowClearThema();

    ThemaListElementState State() const { return _state; }

private:
    void SetUI();
    void ShowProgress();
    Routine UnlockProcess();

    MapThemaTableData _data;
    ThemaListElementState _state = ThemaListElementState::None;
    float _unlockSeconds = 0;
    RoutineHandle _unlock;
};

} // namespace fizz
