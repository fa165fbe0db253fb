#pragma once

#include "Game/Upgrade/Progress/PopupProgressList.h"

namespace fizz {

class CommonButton;
class Image;

// The stages of the current theme. It is where a stage is finished, and the next one begun.
class PopupStageList : public PopupProgressList {
public:
    Ref<Image> themaImage;
    Ref<Label> stageTitleText;
    Ref<Label> stageProgressText;
    Ref<CommonButton> themaButton;

    void ShowPopup() override;
    void SetTitleText();

    // Unlocks the row after the current stage's.
    void ShowNextStage();

    void ChangeThema() { Reset(); }

private:
    void InitializePopup() override;
    void BuildRows(int themeIndex) override;
};

} // namespace fizz
