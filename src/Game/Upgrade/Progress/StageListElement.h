#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Table/StageTables.h"

#include <vector>

namespace fizz {

class Animator;
class CommonButton;
class Image;
class Label;

enum class StageListElementState { None, Progress, Reward, NextStage, Complete, Lock };

// One stage of the stage list. The current stage's row pays the clear reward; the row after it leads on.
class StageListElement : public Component {
public:
    Ref<CommonButton> rewardButton;
    Ref<Node> completeReward;          // The tick on a reward that has been taken.
    Ref<CommonButton> nextStageButton; // Shown with its parent.
    std::vector<Ref<Image>> productImageList;
    Ref<Image> stageImage;
    Ref<Label> stageTitleText;
    Ref<Image> progressFill;
    Ref<Label> stageProgressText;
    Ref<Animator> completeAnimator; // On the stamp. Its triggers are "Idle" and "Stamp".
    Ref<Animator> lockAnimator;     // On the lock. Its triggers are "Lock" and "UnLock".

    void Init(const StageListTableData& data);

    // Takes the state that follows from the record.
    void Show();
    void SetState(StageListElementState state);
    void ShowNextStage() { SetState(StageListElementState::NextStage); }

    int Index() const { return _data.Index; }
    StageListElementState State() const { return _state; }

private:
    StageListElementState StateFromRecord() const;
    void SetUI();
    void ClaimReward();
    void OnClickNextStage();
    Routine RewardProcess();
    Routine NextStageProcess(bool isLastStage);

    StageListTableData _data;
    StageListElementState _state = StageListElementState::None;
    RoutineHandle _process;
};

} // namespace fizz
