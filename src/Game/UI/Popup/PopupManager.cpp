#include "Game/UI/Popup/PopupManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Service/KenroSdk/KenroPopup.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupNormal.h"
#include "Game/UI/Tutorial/PopupTutorial.h"

namespace fizz {

void PopupManager::AddPopup(PopupBase& popup, Callback<> popupCB, bool isFront)
{
    Opener opener{popup, std::move(popupCB)};
    if (isFront) {
        popup.SetFrontPopup();
    }
    if (IsPopup() && !isFront) {
        _popupQueue.push_back(std::move(opener));
    } else {
        Open(opener);
    }
}

PopupBase* PopupManager::MakePopup(std::string_view key, bool isDestroy)
{
    return PrefabManager::Instance()->AddPopup(key, node(), isDestroy);
}

// The show step runs first, and the popup is listed and raised after it: whatever that step opened at once lies below
// it and is listed before it. One that is open already keeps its place on the list.
void PopupManager::Open(const Opener& opener)
{
    PlaceClosePopup();
    const Ref<PopupBase>& popup = opener.popup;
    if (popup) {
        opener.show();
    }
    if (!popup || !popup->node().IsActive()) {
        std::erase(_currentPopups, popup);
        return OpenNext();
    }
    if (std::ranges::find(_currentPopups, popup) == _currentPopups.end()) {
        _currentPopups.push_back(popup);
    }
    popup->node().SetAsLastSibling();
}

void PopupManager::ClosePopup(PopupBase& popup)
{
    std::erase(_currentPopups, Ref<PopupBase>(popup));
    OpenNext();
}

void PopupManager::OpenNext()
{
    if (IsPopup()) {
        return;
    }
    if (!_popupQueue.empty()) {
        const Opener next = std::move(_popupQueue.front());
        _popupQueue.pop_front();
        return Open(next);
    }
    UIManager::Instance()->SetGoodsToFront(false);
    if (const auto camera = CameraManager::Instance(); camera && camera->IsCameraEvents()) {
        camera->RunCameraEvent();
    }
}

void PopupManager::CloseAllPopup()
{
    for (const Opener& dropped : std::exchange(_popupQueue, {})) {
        if (dropped.popup && dropped.popup->destroysOnClose && !dropped.popup->node().IsActive()) {
            dropped.popup->node().Destroy();
        }
    }
    const bool isNoticeDue = Engine::Get().store().IsWriteFailing();
    for (const Ref<PopupBase>& popup : std::vector(_currentPopups)) {
        if (!isNoticeDue || popup.Get() != _saveFailedPopup.Get()) {
            popup->OnClickClose();
        }
    }
}

void PopupManager::Update()
{
    PlaceClosePopup();
    if (!Input::Get().WasBackPressed() || !TakesBackKey()) {
        return;
    }
    // Under a cover the player sees only what lies above it: a popup hidden there is not closed unseen. The
    // publisher's popups lie among the game's, and one of them may be the one on top.
    PopupBase* seen = IsPopup() && !IsHiddenByCover(TopPopup()) ? &TopPopup() : nullptr;
    if (KenroPopup* publishers = TopPublishersPopup();
        publishers && (!seen || publishers->node().ComesAfter(seen->node()))) {
        if (!publishers->CloseByBackKey()) {
            ShowClosePopup();
        }
    } else if (seen) {
        seen->OnClickClose();
    } else {
        ShowClosePopup();
    }
}

// The publisher's SDK places its popups on the system layer, beside the game's and unknown to this manager.
KenroPopup* PopupManager::TopPublishersPopup()
{
    KenroPopup* top = nullptr;
    for (KenroPopup* popup : UIManager::Instance()->systemPopupTransform->GetAllInChildren<KenroPopup>()) {
        const Node& node = popup->node();
        if (node.IsActiveInHierarchy() && !node.IsDestroyed() && (!top || node.ComesAfter(top->node()))) {
            top = popup;
        }
    }
    return top;
}

// The listed popup that the player sees on top: the one drawn last. That is mostly the last one opened, but not while
// the quit popup lies above a cover, nor after an open popup has been shown again.
PopupBase& PopupManager::TopPopup() const
{
    const auto isUnder = [](const Ref<PopupBase>& popup, const Ref<PopupBase>& other) {
        return other->node().ComesAfter(popup->node());
    };
    return *std::ranges::max(_currentPopups, isUnder);
}

// The tutorial and the small loading popup take the key from the popups; an advertisement takes it for itself, as a
// phone's does.
bool PopupManager::TakesBackKey() const
{
    const Ref<GameScene> game = GameScene::Instance();
    const bool isSmallLoading = game && game->IsSmallLoading();
    return !isSmallLoading && !_popupTutorial && !UIManager::Instance()->IsShowingAd() && !TEMP_AD::IsPlaying();
}

Routine PopupManager::CheckNetwork(Callback<> checkcallback)
{
    co_await WaitWhile([this] { return _networkcheck; });
    _networkcheck = true;
    checkcallback();
}

void PopupManager::ShowSpecialPackageReview()
{
    StartRoutine(SpecialPackageReview());
}

// The review request itself is switched off; what is left is the pause before it.
Routine PopupManager::SpecialPackageReview()
{
    CloseAllPopup();
    co_await WaitSeconds(5);
    co_await WaitWhile([this] { return IsPopup(); });
}

} // namespace fizz
