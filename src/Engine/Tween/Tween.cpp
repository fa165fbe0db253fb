/*
 * Builds tweens and steers them through weak handles. The node functions reduce to Progress, which
 * registers a state with the engine's runner and gives it two functions: begin reads the starting
 * value when the tween starts, and apply writes the value for a progress. Sequences and delays
 * have no apply; a sequence moves its parts instead. Set-up, filling and ending go through Change,
 * so they do nothing once the tween has ended.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/TweenRunner.h"

#include <cmath>

namespace fizz {

template <class F>
Tween Tween::Change(F change) const
{
    // The lock keeps the state alive while it is changed, even if a callback run by Kill or
    // Complete makes the runner let go of it.
    if (const auto state = _state.lock(); state && state->IsActive()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return Change([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return Change([&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::SetDelay(float seconds) const
{
    return Change([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetTimeBase(TimeBase base) const
{
    return Change([&](TweenState& state) { state.timeBase = base; });
}

Tween Tween::OnUpdate(Callback<> callback) const
{
    return Change([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const
{
    return Change([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const
{
    return Change([&](TweenState& state) { state.onKill = std::move(callback); });
}

Tween Tween::Append(Tween part) const
{
    return Change([&](TweenState& sequence) {
        // Noted before Insert makes the sequence longer, so that Join can start beside this part.
        // Append 1 s, Join 1.5 s, Append again: they start at 0, 0 and 1.5.
        sequence.lastAppendStart = sequence.seconds;
        Insert(sequence.seconds, part);
    });
}

Tween Tween::Join(Tween part) const
{
    return Change([&](TweenState& sequence) { Insert(sequence.lastAppendStart, part); });
}

Tween Tween::Insert(float seconds, Tween part) const
{
    return Change([&](TweenState& sequence) {
        if (const auto tween = part._state.lock()) {
            // From here on the runner neither steps nor keeps the part; the sequence does both.
            tween->isPart = true;
            sequence.parts.push_back({seconds, tween});
            // The part's length is read now, so its delay and loops must be set before it is
            // inserted. A part within the present length leaves that as it is.
            sequence.seconds = std::max(sequence.seconds, seconds + tween->TotalSeconds());
        }
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    return Change([&](TweenState& sequence) {
        // A Join after an interval therefore starts together with the gap, not after it.
        sequence.lastAppendStart = sequence.seconds;
        sequence.seconds += seconds;
    });
}

Tween Tween::AppendCallback(Callback<> callback) const
{
    // A part of no length, whose complete callback runs when the sequence reaches it.
    return Change([&](TweenState& sequence) { Append(tween::Delay(*sequence.target, 0, std::move(callback))); });
}

bool Tween::IsActive() const
{
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const
{
    Change([](TweenState& state) { state.Finish(false); });
}

void Tween::Complete() const
{
    Change([](TweenState& state) { state.Complete(); });
}

Wait Tween::ToWait() const
{
    // The wait holds a weak handle, so it does not keep the tween alive; an empty handle ends it
    // at the first check.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

namespace tween {
namespace {

// Goes from where `get` finds the node to `to`, along an arc of that height.
Tween Arc(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 to, float height, float seconds)
{
    // Shared by both functions, as begin fills it in long after this call has returned.
    auto from = std::make_shared<Vec2>();
    // The arc peaks at half the progress: with height 40 it adds 30 at t = 0.25 and 40 at 0.5. The
    // progress is eased, so with out-quad the peak comes at 0.29 of the time.
    const auto apply = [=, &node](float t) { (node.*set)(Lerp(*from, to, t) + Vec2{0, 4 * height * t * (1 - t)}); };
    return Progress(node, seconds, apply, [=, &node] { *from = (node.*get)(); });
}

Tween AlongAxis(Node& node, int axis, float to, float seconds)
{
    const auto set = [=, &node](float value) {
        // The position is read afresh at each step and one axis replaced, so tweens along x and y
        // can run on a node at once.
        Vec2 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return To(node, [=, &node] { return node.LocalPosition()[axis]; }, set, to, seconds);
}

float Swing(float t, float swings)
{
    // One swing is half a wave, and the factor (1 - t) lets it die away. With 5 swings, t = 0.1
    // gives sin(pi / 2) * 0.9 = 0.9; both ends give 0.
    return std::sin(t * swings * Pi) * (1 - t);
}

} // namespace

Tween Progress(const Object& target, float seconds, std::function<void(float)> apply, std::function<void()> begin)
{
    const auto state = Engine::Get().tweens().Add(target, seconds);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    // The handle holds the state weakly; the runner owns it, or the sequence that takes it over.
    return Tween(state);
}

Tween Move(Node& node, Vec2 to, float seconds)
{
    return Jump(node, to, 0, seconds);
}

Tween Jump(Node& node, Vec2 to, float height, float seconds)
{
    return Arc(node, &Node::Position, &Node::SetPosition, to, height, seconds);
}

Tween LocalMove(Node& node, Vec2 to, float seconds)
{
    return LocalJump(node, to, 0, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds)
{
    return AlongAxis(node, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds)
{
    return AlongAxis(node, 1, to, seconds);
}

Tween LocalJump(Node& node, Vec2 to, float height, float seconds)
{
    return Arc(node, &Node::LocalPosition, &Node::SetLocalPosition, to, height, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds)
{
    // These functions outlive the call. Capturing by reference works because they use just the
    // node, which is itself a reference; a local or a value parameter captured this way would
    // dangle.
    return To(node, [&] { return node.LocalScale(); }, [&](Vec2 scale) { node.SetLocalScale(scale); }, to, seconds);
}

Tween Scale(Node& node, float to, float seconds)
{
    return Scale(node, Vec2{to}, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds)
{
    const auto set = [&](float degrees) { node.SetLocalRotation(degrees); };
    return To(node, [&] { return node.LocalRotation(); }, set, toDegrees, seconds);
}

Tween ShakePosition(Node& node, float seconds, float strength, int vibrato)
{
    auto rest = std::make_shared<Vec2>();
    const float swings = seconds * float(vibrato);
    const auto apply = [=, &node](float t) {
        // The two axes swing out of step, so that the shake wanders instead of following a line.
        node.SetLocalPosition(*rest + strength * Vec2{Swing(t, swings), Swing(t, swings * 0.77f)});
    };
    // Linear, so that the swings are evenly spaced; the default out-quad would crowd them into the
    // start.
    return Progress(node, seconds, apply, [=, &node] { *rest = node.LocalPosition(); }).SetEase(Ease::Linear);
}

Tween ShakeRotation(Node& node, float seconds, float degrees, int vibrato)
{
    auto rest = std::make_shared<float>();
    const float swings = seconds * float(vibrato);
    const auto apply = [=, &node](float t) { node.SetLocalRotation(*rest + degrees * Swing(t, swings)); };
    return Progress(node, seconds, apply, [=, &node] { *rest = node.LocalRotation(); }).SetEase(Ease::Linear);
}

Tween Sequence(const Object& target)
{
    // Starts with no length and grows with its parts. Another ease would bend the time of the
    // whole sequence, and so the pace of its parts.
    return Progress(target, 0, nullptr).SetEase(Ease::Linear);
}

Tween Delay(const Object& target, float seconds, Callback<> callback)
{
    return Progress(target, seconds, nullptr).OnComplete(std::move(callback));
}

void Kill(const Object& target)
{
    // Of returns a list of its own, so kill callbacks may start tweens during the loop. It leaves
    // out parts: a tween of this target that plays in another target's sequence is not reached.
    for (const auto& state : Engine::Get().tweens().Of(target)) {
        Tween(state).Kill();
    }
}

void Complete(const Object& target)
{
    for (const auto& state : Engine::Get().tweens().Of(target)) {
        Tween(state).Complete();
    }
}

void KillAll()
{
    Engine::Get().tweens().KillAll();
}

bool IsTweening(const Object& target)
{
    return !Engine::Get().tweens().Of(target).empty();
}

} // namespace tween
} // namespace fizz
