#pragma once

#include "Game/Upgrade/Progress/PopupProgressList.h"

namespace fizz {

class Image;
class Sprite;

// All the themes. When the current one is finished it plays its clear and unlocks the next.
class PopupThemaList : public PopupProgressList {
public:
    Ref<Node> comningsoonElement;

    void ShowPopup() override;

private:
    void BuildRows(int themeIndex) override;
    Routine NextThemaProcess(int position, bool isCompleteAll);

    RoutineHandle _nextThema;
};

// The story picture of a theme that has been cleared; without a picture it stays empty.
class PopupStroyCutscene : public PopupBase {
public:
    Ref<Image> cutsceneImage;

    void ShowStroyCutscenePopup(int themaIndex);
};

} // namespace fizz
