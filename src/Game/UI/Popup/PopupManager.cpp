#include "Game/UI/Popup/PopupManager.h"

#include "Engine/Input/Input.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/UI/Hud/UIManager.h"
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

// A new popup takes its place before its show step runs, so that whatever that step opens or lifts lies above it. One
// that is open already keeps its place, and the back key still closes what was opened last.
void PopupManager::Open(const Opener& opener)
{
    const Ref<PopupBase>& popup = opener.popup;
    const size_t place = _currentPopups.size();
    if (popup) {
        popup->node().SetAsLastSibling();
        opener.show();
    }
    if (!popup || !popup->node().IsActive()) {
        std::erase(_currentPopups, popup);
        OpenNext();
    } else if (std::ranges::find(_currentPopups, popup) == _currentPopups.end()) {
        _currentPopups.insert(_currentPopups.begin() + ptrdiff_t(std::min(place, _currentPopups.size())), popup);
    }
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
    for (const Ref<PopupBase>& popup : std::vector(_currentPopups)) {
        popup->OnClickClose();
    }
}

void PopupManager::Update()
{
    if (!Input::Get().WasBackPressed() || !TakesBackKey()) {
        return;
    }
    if (IsPopup()) {
        _currentPopups.back()->OnClickClose();
    } else {
        ShowClosePopup();
    }
}

bool PopupManager::TakesBackKey() const
{
    const Ref<GameScene> game = GameScene::Instance();
    const bool isLoading = game && (game->IsSmallLoading() || game->IsActiveFullLoading());
    return !isLoading && !_popupTutorial && !UIManager::Instance()->IsCovered() && !TEMP_AD::IsPlaying();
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
