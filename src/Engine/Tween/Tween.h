#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Math.h"
#include "Engine/Routine/Routine.h"
#include "Engine/Tween/Ease.h"

namespace fizz {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A change over time, as a handle; every operation on one that has ended does nothing. A tween runs whether or not its
// target is active, dies silently with it, and takes its full time even when it starts where it ends.
//
//     tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, [this] { Settle(); }});
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // Set-up, before its first step. The defaults are out-quad (a sequence: linear), once, at once, on game time.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetTimeBase(TimeBase base) const;

    // The kill callback runs however the tween ends, after the complete callback; but not when its target goes.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    Tween OnKill(Callback<> callback) const;

    // Filling a sequence, which takes the parts over: after all so far, beside the last appended, or at a time.
    Tween Append(Tween part) const;
    Tween Join(Tween part) const;
    Tween Insert(float seconds, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;

    bool IsActive() const;

    // Kill leaves the value where it is; Complete jumps to the end and runs the complete callback.
    void Kill() const;
    void Complete() const;

    // Until it is completed or killed.
    Wait ToWait() const;

private:
    template <class F>
    Tween Change(F change) const;

    std::weak_ptr<TweenState> _state;
};

namespace tween {

// The general form. `apply` gets the eased progress; `begin` runs once before it, when the tween really starts.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

// Any value, between two ends.
template <class T, class Set>
Tween Value(const Object& target, T from, T to, float seconds, Set set)
{
    return Progress(target, seconds, [=](float t) { set(Lerp(from, to, t)); });
}

// Any value, from what it is when the tween starts.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float seconds)
{
    auto from = std::make_shared<T>();
    return Progress(target, seconds, [=](float t) { set(Lerp(*from, to, t)); }, [=] { *from = get(); });
}

// A node's placement. Move and Jump are in the world, the rest within its parent.
Tween Move(Node& node, Vec2 to, float seconds);
Tween Jump(Node& node, Vec2 to, float height, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween LocalJump(Node& node, Vec2 to, float height, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Rotate(Node& node, float toDegrees, float seconds);

// Swings that die away and end where they began; `vibrato` is their number to the second.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato = 10);
Tween ShakeRotation(Node& node, float seconds, float degrees, int vibrato = 10);

Tween Sequence(const Object& target);
Tween Delay(const Object& target, float seconds, Callback<> callback);

// All the tweens of one target. A node and its components are different targets.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

void KillAll();

} // namespace tween
} // namespace fizz
