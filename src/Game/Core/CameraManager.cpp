/*
 * Moves the camera's node, either after the player or through a queue of visits. RunCameraEvent
 * starts the front visit, Arrive runs its callback and lingers, and the visit is then removed and
 * the next one started, until an empty queue gives the camera back to the player. _followingPlayer
 * separates the two modes, so that LateUpdate does not pull against a visit's tween.
 */
#include "Game/Core/CameraManager.h"

#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/StageObject.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void CameraManager::InitCamera()
{
    const Ref<StageObject> stage = StageObject::Current();
    // Without a stage the centre may go 1000 units each way.
    SetBounds(stage ? stage->cameraBounds : Box{Vec2{-1000}, Vec2{1000}});
}

void CameraManager::AddCameraEvent(Ref<Node> target, Callback<> moveCallback, float addWaitTime)
{
    _cameraEvents.push_back({std::move(target), std::move(moveCallback), addWaitTime});
    const Ref<PopupManager> popups = PopupManager::Instance();
    // While a visit plays, the new one just waits its turn. Behind an open popup it stays queued
    // until RunCameraEvent is next called.
    if (_followingPlayer && !(popups && popups->IsPopup())) {
        RunCameraEvent();
    }
}

void CameraManager::AddUniqueCameraEvent(Ref<Node> target, Callback<> moveCallback, float addWaitTime)
{
    if (_cameraEvents.empty() && _followingPlayer) {
        _cameraEvents.push_back({std::move(target), std::move(moveCallback), addWaitTime});
        RunCameraEvent();
    }
}

void CameraManager::RunCameraEvent()
{
    // Stops the move or the lingering under way, whose completion would otherwise still act on the
    // queue.
    tween::Kill(node());
    _followingPlayer = _cameraEvents.empty();
    if (_followingPlayer) {
        return;
    }
    const Ref<Node> target = _cameraEvents.front().target;
    // With no target the camera stays put, but a delay of zero still leads through Arrive, so the
    // callback and the lingering happen as usual.
    const Tween move = target ? tween::Move(node(), target->Position(), GameConfig::Time_Main_Camera_Zoom_Move())
                              : tween::Delay(node(), 0, {});
    move.OnComplete({this, &CameraManager::Arrive});
}

// The lingering is under way before the callback runs, so that the callback may restart or empty the queue.
void CameraManager::Arrive()
{
    Visit& visit = _cameraEvents.front();
    const auto leave = [this] {
        _cameraEvents.pop_front();
        RunCameraEvent();
    };
    tween::Delay(node(), GameConfig::Time_Main_Camera_Zoom_Wait() + visit.addWaitTime, {this, leave});
    // The callback is taken out of the visit before it is called: a restart then finds it empty,
    // and clearing the queue does not destroy it while it runs.
    std::exchange(visit.callback, {})();
}

void CameraManager::KillCameraEvent()
{
    _cameraEvents.clear();
    RunCameraEvent();
}

void CameraManager::LateUpdate()
{
    if (!_followingPlayer || !player) {
        return;
    }
    // A fixed share of the way each frame, and never past the bounds.
    const Vec2 smoothed = Lerp(node().Position(), player->Position(), std::clamp(smoothSpeed, 0.f, 1.f));
    // With a share of 0.14 and the bird 10 units away, the camera covers 1.4 units in this frame
    // and 1.204 in the next.
    node().SetPosition(glm::clamp(smoothed, _bounds.min, _bounds.max));
}

void MainCameraScaler::ResolveCameraSize(Vec2 screenSize)
{
    const Vec2 ratio = screenSize / ReferenceSize;
    // Blending the logarithms lets opposite ratios cancel: 2 and 0.5 at an even match give 1,
    // where a plain average gives 1.25. At the default match of 1 only the height counts, and the
    // visible height stays that of the reference.
    const float scale =
        std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), std::clamp(matchWidthOrHeight, 0.f, 1.f)));
    Camera::Main()->halfHeight = zoomValue + screenSize.y / scale / 2 / PixelsPerUnit;
}

} // namespace fizz
