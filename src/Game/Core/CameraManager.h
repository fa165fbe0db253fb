#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Core/SceneSingleton.h"

#include <deque>

namespace fizz {

// Moves the main camera: after the player's bird, within the stage's bounds, or on a round of visits. A visit moves to
// its target, runs its callback there, and lingers. The zoom is the joystick's.
class CameraManager : public SceneSingleton<CameraManager> {
public:
    Ref<Node> player;
    float smoothSpeed = 0.14f; // The share of the way to the bird that is covered in a step.

    // Takes the bounds of the camera's centre from the current stage.
    void InitCamera();
    void SetBounds(const Box& bounds) { _bounds = bounds; }

    // Queues a visit, which waits for open popups. One without a live target still runs its callback.
    void AddCameraEvent(Ref<Node> target, Callback<> moveCallback = {}, float addWaitTime = 0);

    // Starts a visit at once, popup or not; does nothing while another is queued or playing.
    void AddUniqueCameraEvent(Ref<Node> target, Callback<> moveCallback = {}, float addWaitTime = 0);

    // Plays the queue from its first visit. One under way starts again, but its callback never runs twice.
    void RunCameraEvent();
    void KillCameraEvent();

    bool IsCameraEvents() const { return !_cameraEvents.empty(); }
    bool FollowingPlayer() const { return _followingPlayer; }

private:
    struct Visit {
        Ref<Node> target;
        Callback<> callback;
        float addWaitTime;
    };

    void LateUpdate() override;
    void Arrive();

    std::deque<Visit> _cameraEvents;
    Box _bounds;
    bool _followingPlayer = true;
};

// Fits the camera's size to a screen, against the reference size.
class MainCameraScaler : public Component {
public:
    float matchWidthOrHeight = 1;
    float zoomValue = 0;

    void ResolveCameraSize(Vec2 screenSize = ReferenceSize);
};

} // namespace fizz
