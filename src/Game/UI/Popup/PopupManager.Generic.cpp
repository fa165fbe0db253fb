#include "Game/UI/Popup/PopupManager.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Service/KenroSdk/KenroPopup.h"
#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupNormal.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The game goes no further than this popup, which nothing closes.
void MakeUnclosable(PopupNormal& popup)
{
    popup.blockClose = true;
    popup.HideCloseButton();
}

// Once it is filled and shown, it goes above the front popups too.
void RaiseAboveAll(PopupBase& popup)
{
    popup.SetLayer(*UIManager::Instance()->systemPopupTransform);
}

// The loading screen, the cutscenes and the dim of a lost connection lie above the popups, and the back key is
// answered under them too.
bool IsPopupLayerCovered()
{
    const Ref<GameScene> game = GameScene::Instance();
    return (game && game->IsActiveFullLoading()) || UIManager::Instance()->IsCovered() || KenroSdk::IsScreenDimmed();
}

} // namespace

// Pressed while the game boots or plays a cutscene, the back key must still show the player what it opened, and the
// notices that wait for it to close.
void PopupManager::ShowClosePopup()
{
    const auto show = [this] {
        popupClose->ShowPopup();
        PlaceClosePopup();
    };
    // Under a cover it opens at once: what is open there is hidden, and it would wait unseen behind it.
    if (IsPopupLayerCovered()) {
        Open({popupClose, show});
    } else {
        AddPopup(*popupClose, show, false);
    }
}

bool PopupManager::IsHiddenByCover(const PopupBase& popup)
{
    return IsPopupLayerCovered() && !popup.node().IsWithin(*UIManager::Instance()->systemPopupTransform);
}

// Once the cover has gone, the popup goes back among the others; it rises again over the next cover while it is open.
// Raised, it also stays above the publisher's notices, which come back for as long as the connection is lost: the
// player who asked to leave can always answer.
void PopupManager::PlaceClosePopup()
{
    if (!popupClose || !popupClose->node().IsActive()) {
        return;
    }
    Node& popup = popupClose->node();
    const bool isCovered = IsPopupLayerCovered();
    const bool isRaised = popup.Parent() == UIManager::Instance()->systemPopupTransform.Get();
    if (isCovered && !isRaised) {
        _closePopupLayer = popup.Parent();
        RaiseAboveAll(*popupClose);
    } else if (!isCovered && isRaised && _closePopupLayer) {
        return LowerClosePopup();
    }
    const KenroPopup* publishers = TopPublishersPopup();
    if (publishers && publishers->node().Parent() == popup.Parent() && publishers->node().ComesAfter(popup)) {
        popup.SetSiblingIndex(publishers->node().SiblingIndex());
    }
}

// What the back key asked stays above what was open when it asked, on whichever layer that lies, and under what has
// opened since: it lies just above the last of the popups listed before it on the highest of their layers and its own.
void PopupManager::LowerClosePopup()
{
    Node* layer = _closePopupLayer.Get();
    const Node* below = nullptr;
    const auto quit = std::ranges::find(_currentPopups, Ref<PopupBase>(*popupClose));
    for (const Ref<PopupBase>& earlier : std::ranges::subrange(_currentPopups.begin(), quit)) {
        if (!earlier) {
            continue;
        }
        const Node& node = earlier->node();
        Node* const earlierLayer = node.Parent();
        if (earlierLayer->ComesAfter(*layer)) {
            layer = earlierLayer;
            below = &node;
        } else if (earlierLayer == layer && (!below || node.ComesAfter(*below))) {
            below = &node;
        }
    }
    Node& popup = popupClose->node();
    if (layer == popup.Parent()) {
        return;
    }
    popupClose->SetLayer(*layer);
    if (below) {
        return popup.SetSiblingIndex(below->SiblingIndex() + 1);
    }
    for (const Ref<PopupBase>& later : std::ranges::subrange(quit, _currentPopups.end())) {
        if (later && later->node().Parent() == layer && popup.ComesAfter(later->node())) {
            popup.SetSiblingIndex(later->node().SiblingIndex());
        }
    }
}

void PopupManager::ShowNormalPopup(int titleIndex, Sprite image, int mainIndex, int subIndex, int leftIndex,
                                   Callback<> onClickLeft, int rightIndex, Callback<> onClickRight, bool isFront)
{
    const auto show = [=](PopupNormal& popup) {
        popup.ShowNormalPopup(UserData::Instance().userSettingData.UserLanguage(), titleIndex, image, mainIndex,
                              subIndex, leftIndex, onClickLeft, rightIndex, onClickRight);
    };
    AddPopup<PopupNormal>(KEY_UI_Popup_Normal, show, isFront);
}

void PopupManager::ShowUpdatePopup(int titleIndex, int mainIndex, int subIndex, int leftIndex, Callback<> onClickLeft,
                                   Language language)
{
    const auto show = [=](PopupNormal& popup) {
        MakeUnclosable(popup);
        popup.ShowNormalPopup(language, titleIndex, {}, mainIndex, subIndex, leftIndex, onClickLeft, 0, {});
        RaiseAboveAll(popup);
    };
    AddPopup<PopupNormal>(KEY_UI_Popup_Normal, show, false);
}

void PopupManager::ShowMaintenancePopup(std::string title, Language language, int leftIndex, Callback<> onClickLeft)
{
    const auto show = [=](PopupNormal& popup) {
        MakeUnclosable(popup);
        popup.ShowNormalPopup(language, title, leftIndex, onClickLeft);
        RaiseAboveAll(popup);
    };
    AddPopup<PopupNormal>(KEY_UI_Popup_Normal, show, false);
}

// The scene holds this one, since the registry of templates may be what has failed to load.
void PopupManager::ShowErrorPopup(Language language, Callback<> onClickQuit)
{
    const auto show = [=, this] {
        MakeUnclosable(*popupError);
        popupError->ShowNormalPopup(language, Text::LoadErrorTitle, Sprite::Named("Popup_Oops"), Text::LoadError,
                                    Text::LoadErrorAdvice, Text::QuitButton, onClickQuit, 0, {});
        RaiseAboveAll(*popupError);
    };
    AddPopup(*popupError, show, true);
}

void PopupManager::ShowNewGamePopup(std::string folder)
{
    const auto show = [folder](PopupNormal& popup) {
        popup.ShowNormalPopup(UserData::Instance().userSettingData.UserLanguage(), Text::NewGameTitle,
                              Sprite::Named("Popup_Oops"), Text::NewGameBegun, Text::NewGameKept, Text::NewGameButton,
                              {}, 0, {});
        popup.subText->SetText(Format(GameUtil::GetDes(Text::NewGameKept), folder));
    };
    AddPopup<PopupNormal>(KEY_UI_Popup_Normal, show, false);
}

// At once, over whatever is open: the player may be about to quit. A notice that is still open tells of the new
// failure itself, raised again, so that there is never a second one.
void PopupManager::ShowSaveFailedPopup(std::string reason)
{
    if (!_saveFailedPopup || !_saveFailedPopup->node().IsActive()) {
        _saveFailedPopup = MakePopup<PopupNormal>(KEY_UI_Popup_Normal, true);
    }
    PopupNormal* popup = _saveFailedPopup.Get();
    if (!popup) {
        return;
    }
    AddPopup(*popup,
             {popup,
              [popup, reason] {
                  popup->ShowNormalPopup(UserData::Instance().userSettingData.UserLanguage(), Text::NotSavedTitle,
                                         Sprite::Named("Popup_Oops"), Text::NotSaved, Text::NotSavedAdvice,
                                         Text::NotSavedButton, {}, 0, {});
                  popup->mainText->SetText(Format(GameUtil::GetDes(Text::NotSaved), reason));
              }},
             true);
}

} // namespace fizz
