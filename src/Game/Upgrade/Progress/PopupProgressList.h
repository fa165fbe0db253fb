#pragma once

#include "Engine/Scene/Node.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class ScrollView;

// How full the star bar of the current stage is, from 0 to 1; 0 for a stage without one.
float GetStageProgress();

// What the lists of stages and of themes share: rows of one height, made for one theme, and a way to scroll to one.
class PopupProgressList : public PopupBase {
public:
    Ref<ScrollView> scrollRect;
    Ref<Node> blocker; // Takes the presses on the list while a row is being stamped or unlocked.

    // Makes the rows, unless they are there and the player is still in their theme.
    void Init();
    void Reset();

    void ScrollTo(int index, bool isSmooth);
    void BlockScroll(bool isBlock) { blocker->SetActive(isBlock); }

protected:
    virtual void BuildRows(int themeIndex) = 0;

    Node& AddRow(std::string_view poolKey);
    int RowCount() const { return int(_rows.size()); }
    template <class T>
    T& Row(int index) const
    {
        return *_rows.at(size_t(index))->Get<T>();
    }

private:
    float PositionOf(int index) const;
    Routine ScrollProcess(float target);

    std::vector<Ref<Node>> _rows;
    int _themeIndex = 0; // 0 while there are no rows.
    RoutineHandle _scroll;
};

} // namespace fizz
