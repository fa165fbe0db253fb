/*
 * Holds the rows of a list popup and scrolls to any of them. Init compares the player's theme with
 * the one the rows were made for, and on a difference clears them and has the subclass build new
 * ones through AddRow. The order of those AddRow calls gives the row indices that Row and ScrollTo
 * use.
 */
#include "Game/Upgrade/Progress/PopupProgressList.h"

#include "Engine/Engine.h"
#include "Engine/Widgets/Layout.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Mission/CompositeMission.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float ScrollSeconds = 0.3f;

} // namespace

float GetStageProgress()
{
    const auto stars = MissionManager::Instance()->StageProgressMission();
    return stars ? stars->Progress() : 0;
}

void PopupProgressList::Init()
{
    const int themeIndex = UserData::Instance().userStageData.themeIndex;
    if (themeIndex != _themeIndex) {
        Reset();
        _themeIndex = themeIndex;
        BuildRows(themeIndex);
    }
}

void PopupProgressList::Reset()
{
    // The vector is emptied before the first row is destroyed, so RowCount is already 0 while the
    // rows go.
    for (const Ref<Node>& row : std::exchange(_rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    _themeIndex = 0;
}

Node& PopupProgressList::AddRow(std::string_view poolKey)
{
    return *_rows.emplace_back(PrefabManager::Instance()->GetPrefab(poolKey, scrollRect->content->node()));
}

// 1 is the top of the list, and 0 its bottom.
float PopupProgressList::PositionOf(int index) const
{
    // Past this check there are at least three rows, so front() below has a row to measure. With
    // rows 100 high, a gap of 10, a top padding of 20 and 10 rows, index 3 gives 1 - 350/1110,
    // about 0.68.
    if (index <= 0 || index >= RowCount() - 1) {
        return index <= 0 ? 1 : 0;
    }
    const LineOptions& layout = scrollRect->content->node().Get<LineLayout>()->options();
    const float pitch = _rows.front()->Get<Rect>()->Size().y + layout.gap;
    return 1 -
           (pitch * float(index) + layout.padding.top) / (pitch * float(RowCount()) - layout.gap + layout.padding.top);
}

void PopupProgressList::ScrollTo(int index, bool isSmooth)
{
    // An earlier scroll that is still running would go on writing its own position over this one.
    _scroll.Stop();
    if (isSmooth) {
        _scroll = StartRoutine(ScrollProcess(PositionOf(index)));
    } else {
        scrollRect->SetNormalizedPosition({0, PositionOf(index)});
    }
}

Routine PopupProgressList::ScrollProcess(float target)
{
    const float start = scrollRect->NormalizedPosition().y;
    for (float elapsed = 0; elapsed < ScrollSeconds;) {
        co_await NextFrame();
        elapsed += DeltaTime();
        // smoothstep clamps at 1, so the last step lands exactly on the target even when elapsed
        // overshoots ScrollSeconds.
        scrollRect->SetNormalizedPosition({0, Lerp(start, target, glm::smoothstep(0.f, ScrollSeconds, elapsed))});
    }
}

} // namespace fizz
