/*
 * Shows the tutorial in two ways: the step popup is made once, kept and shown directly, past the
 * queue, while the cards go through AddPopup and are made for each call.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/UI/Tutorial/PopupTutorial.h"

namespace fizz {

PopupTutorial* PopupManager::ShowTutorialPopup(TutorialStep step, Ref<Node> target, bool isBlock,
                                               TutorialArrow::Dir dir)
{
    if (!_popupTutorial) {
        _popupTutorial = dynamic_cast<PopupTutorial*>(MakePopup(KEY_UI_Popup_Tutorial, false));
    }
    if (_popupTutorial) {
        if (!isBlock) {
            ClosePopup(*_popupTutorial);
        }
        _popupTutorial->ShowTutorialPopup(step, target, isBlock, dir);
        // Raised last, because ClosePopup above may just have opened the next popup in the queue.
        _popupTutorial->node().SetAsLastSibling();
    }
    return _popupTutorial.Get();
}

void PopupManager::ShowTutorialPopup(std::string_view key, Ref<Node> target, bool isFront)
{
    AddPopup<PopupTutorialInfo>(
        key, [target](PopupTutorialInfo& card) { card.ShowTutorialInfoPopup(target); }, isFront);
}

void PopupManager::ShowGuardInfo()
{
    AddPopup<TutorialPopupElement>(KEY_UI_Popup_GuardInfo, [](auto& card) { card.ShowGuardInfo(); }, true);
}

} // namespace fizz
