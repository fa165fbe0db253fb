/*
 * Keeps the notices in order of arrival and lays them over the bubbles, going through all of the
 * bubbles after each change.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Game/UI/Hud/NoticeBubble.h"

namespace fizz {

void UIManager::InitNotice()
{
    vipNoticeBubble->node().SetActive(false);
    _currentNoticeData.clear();
    ShowNoticeBubble();
}

void UIManager::AddNotice(int issueIndex, Ref<Node> targetTransform, Sprite iconSprite)
{
    _currentNoticeData.push_back({issueIndex, targetTransform, iconSprite});
    ShowNoticeBubble();
}

void UIManager::RemoveNotice(int issueIndex)
{
    // Adding does not look for duplicates, so this drops all notices with that index.
    std::erase_if(_currentNoticeData, [&](const NoticeData& notice) { return notice.index == issueIndex; });
    ShowNoticeBubble();
}

// Notices beyond the number of bubbles wait for earlier ones to go.
void UIManager::ShowNoticeBubble()
{
    // Bubbles go by position, not by issue. With three bubbles and issues 5, 6, 7 and 8, removing
    // 6 moves 7 to the second bubble and brings 8 into the third.
    for (size_t i = 0; i < noticeBubbles.size(); ++i) {
        if (i < _currentNoticeData.size()) {
            noticeBubbles[i]->Init(_currentNoticeData[i].transform, _currentNoticeData[i].sprite);
        } else {
            noticeBubbles[i]->node().SetActive(false);
        }
    }
}

} // namespace fizz
