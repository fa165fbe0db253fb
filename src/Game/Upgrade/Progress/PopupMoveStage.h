#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

class MoveStageButton : public Component {
public:
    Ref<CommonButton> button;

    void Init(int themeIndex, int stageIndex);
};

// For developers: jumps to any stage.
class PopupMoveStage : public PopupBase {
public:
    Ref<Node> content;

private:
    void InitializePopup() override;
};

} // namespace fizz
