/*
 * Plays one state's clip at a time, with an optional overlay on top, and writes the resulting
 * poses to the nodes that the tracks name. State changes end in Enter, which remembers the last
 * poses, resets the time and poses the nodes at once; Advance then moves time on, raises events,
 * follows state changes and poses again. Tracks reach their nodes through bindings, one per
 * distinct name, which Bind looks up again when the tree's version changes. Event handlers may
 * change the state in the middle of a step, and an entry counter lets Advance notice.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationRunner.h"
#include "Engine/Engine.h"

#include <cmath>

namespace fizz {
namespace {

// Allows for rounding, so that a clip of six steps' length takes six steps and not seven.
constexpr float Tolerance = 1e-4f;

// A weight of 1 replaces what the pose held, a smaller one goes part of the way: 0.2 blended
// towards 0.6 at 0.5 gives 0.4.
void BlendChannel(Pose& pose, Channel channel, float value, float weight)
{
    const auto blend = [&](float& target) { target = Lerp(target, value, weight); };
    switch (channel) {
    case Channel::X:
        return blend(pose.offset.x);
    case Channel::Y:
        return blend(pose.offset.y);
    case Channel::Turn:
        return blend(pose.turn);
    case Channel::Scale:
        blend(pose.scale.x);
        return blend(pose.scale.y);
    case Channel::ScaleX:
        return blend(pose.scale.x);
    case Channel::ScaleY:
        return blend(pose.scale.y);
    case Channel::Opacity:
        return blend(pose.opacity);
    }
}

// Turn is mixed as a plain number, not by the shortest way round: from 350 to 10 it passes through
// 180.
Pose Between(const Pose& from, const Pose& to, float t)
{
    return {Lerp(from.offset, to.offset, t), Lerp(from.scale, to.scale, t), Lerp(from.turn, to.turn, t),
            Lerp(from.opacity, to.opacity, t)};
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) : _graph(std::move(graph))
{
    // A graph without states throws here, so the rest of the class can count on a current state.
    _current.state = &_graph->states.at(0);

    const auto indexTracks = [this](const Clip& clip) {
        _firstTracks.push_back(_trackBindings.size());
        for (const Track& track : clip.tracks) {
            const auto found = std::ranges::find(_bindings, track.node, &Binding::name);
            // Taken before the push below, which may invalidate `found`. For a new name this is
            // the old size of the list, the very index that the new binding gets. The binding's
            // name is a view into the graph, which `_graph` keeps alive.
            _trackBindings.push_back(found - _bindings.begin());
            if (found == _bindings.end()) {
                _bindings.push_back({.name = track.node});
            }
        }
    };
    for (const State& state : _graph->states) {
        indexTracks(state.clip);
    }
    // The overlay goes last, because ApplyPoses finds its tracks through `_firstTracks.back()`.
    indexTracks(_graph->overlay);
}

Animator::Animator(AnimatorGraph graph) : Animator(std::make_shared<const AnimatorGraph>(std::move(graph))) {}

Animator::Animator(Clip onlyClip) : Animator(AnimatorGraph{.states = {{.name = "Play", .clip = std::move(onlyClip)}}})
{
}

void Animator::Awake()
{
    Engine::Get().animation().animators.Add(*this);
}

// Snaps to the first state without a fade. Flags outlive a deactivation, so one that is still set
// can lead on from here in the next step in which time moves.
void Animator::OnEnable()
{
    Enter(&_graph->states.front(), 0);
}

void Animator::Play(std::string_view state)
{
    if (const State* found = FindState(state); found && found != _current.state) {
        Enter(found, found->fade);
    }
}

void Animator::Restart(std::string_view state)
{
    Enter(FindState(state), 0);
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    if (!IsInState(state)) {
        Enter(FindState(state), seconds);
    }
}

void Animator::SetTrigger(std::string_view trigger)
{
    // States without a trigger hold an empty one, which an empty argument would match, hence the
    // second check below. Where states share a trigger, the first in the graph wins.
    const auto found = std::ranges::find(_graph->states, trigger, &State::trigger);
    if (found != _graph->states.end() && !trigger.empty()) {
        Play(found->name);
    }
}

void Animator::SetBool(std::string_view flag, bool value)
{
    _flags.insert_or_assign(std::string(flag), value);
    TakeFlagTransition();
}

bool Animator::HasFinished() const
{
    const Clip& clip = _current.state->clip;
    return !clip.loops && _current.time >= clip.seconds - Tolerance;
}

void Animator::Advance(const Clock& clock)
{
    const float delta = clock.Delta(timeBase) * speed;
    const State& state = *_current.state;
    const Clip& clip = state.clip;

    const float from = _current.time;
    _current.time += delta;
    _fadeLeft = std::max(_fadeLeft - delta, 0.f);
    if (!_graph->overlay.tracks.empty()) {
        // The lower bound keeps an overlay of no length from dividing by zero.
        _overlayTime = std::fmod(_overlayTime + delta, std::max(_graph->overlay.seconds, StepSeconds));
    }

    // A false result means that a handler has changed the state or switched the animator off.
    // `state` and `clip` are then out of date, so their ending must not be acted on.
    if (delta > 0 && RaiseEvents(from, _current.time)) {
        if (_current.time >= clip.seconds - Tolerance && !state.next.empty()) {
            Play(state.next);
        } else if (clip.loops && _current.time >= clip.seconds - Tolerance) {
            // The excess carries over, so a loop keeps its rhythm: a 0.4 s clip at 0.41 goes on
            // from 0.01, and events up to there are raised now. The clamp covers a clip that ended
            // a rounding error early.
            _current.time = std::max(_current.time - clip.seconds, 0.f);
            RaiseEvents(0, _current.time);
        }
        TakeFlagTransition();
    }
    // A settled animator still has to pose nodes that a changed tree brings in.
    if (!_isSettled || _boundTreeVersion != node().TreeVersion()) {
        ApplyPoses();
    }
}

const Animator::State* Animator::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(_graph->states, name, &State::name);
    return found == _graph->states.end() ? nullptr : &*found;
}

void Animator::Enter(const State* state, float fade)
{
    if (!state) {
        return;
    }
    // The fade starts from the poses last worked out, even in the middle of another fade, so an
    // interrupted one does not jump.
    for (Binding& binding : _bindings) {
        binding.fadingFrom = binding.pose;
    }
    _current = {state, 0};
    _fadeSeconds = fade;
    _fadeLeft = fade;
    ++_entryCount;
    ApplyPoses();
}

void Animator::TakeFlagTransition()
{
    for (const AnimatorGraph::Transition& transition : _graph->transitions) {
        const auto flag = _flags.find(transition.flag);
        // A flag never set counts as false, so a transition that waits for false can be taken at
        // once. The first match ends the search, even if Play ignores it because its target is
        // already playing.
        const bool value = flag != _flags.end() && flag->second;
        if (value == transition.value && (transition.from.empty() || IsInState(transition.from))) {
            return Play(transition.to);
        }
    }
}

// Returns false when a handler has moved the animator to another state or switched it off.
bool Animator::RaiseEvents(float from, float to)
{
    // Counting entries also catches a Restart of the same state, which comparing states would
    // miss.
    const uint32_t entry = _entryCount;
    for (const ClipEvent& event : _current.state->clip.events) {
        const float due = std::max(event.time - Tolerance, 0.f);
        // Includes the start and excludes the end, so steps that meet at a moment raise its event
        // once. An event at 0 is due in the first step after entry.
        if (from <= due && due < to) {
            onEvent(event.name);
            if (entry != _entryCount || !IsRunning()) {
                return false;
            }
        }
    }
    return true;
}

void Animator::Bind()
{
    _isBound = true;
    _boundTreeVersion = node().TreeVersion();
    for (Binding& binding : _bindings) {
        Node* found = binding.name.empty() ? &node() : node().Find(binding.name);
        // A node that no longer answers to the name gets the default pose back, or it would stay
        // as the clip last left it.
        if (binding.node && binding.node.Get() != found) {
            binding.node->SetPose({});
        }
        binding.node = found;
    }
}

void Animator::Blend(const Clip& clip, size_t firstTrack, float time, float weight)
{
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        BlendChannel(_bindings[_trackBindings[firstTrack + i]].pose, track.channel, track.ValueAt(time), weight);
    }
}

void Animator::ApplyPoses()
{
    if (!_isBound || _boundTreeVersion != node().TreeVersion()) {
        Bind();
    }

    // Starting from the default pose, a channel that the new state has no track for does not keep
    // the old state's value.
    for (Binding& binding : _bindings) {
        binding.pose = {};
    }
    const Clip& clip = _current.state->clip;
    const size_t stateIndex = _current.state - _graph->states.data();
    // Time may have run past the end, so a finished clip is held at exactly its last moment.
    Blend(clip, _firstTracks[stateIndex], HasFinished() ? clip.seconds : _current.time, 1);
    if (overlayWeight > 0) {
        Blend(_graph->overlay, _firstTracks.back(), _overlayTime, overlayWeight);
    }

    for (Binding& binding : _bindings) {
        if (_fadeLeft > 0) {
            // The old pose's share shrinks to nothing: with 0.1 s left of a 0.4 s fade, a quarter
            // of it remains.
            binding.pose = Between(binding.pose, binding.fadingFrom, _fadeLeft / _fadeSeconds);
        }
        if (binding.node) {
            binding.node->SetPose(binding.pose);
        }
    }
    _isSettled = HasFinished() && _fadeLeft == 0 && _graph->overlay.tracks.empty();
}

} // namespace fizz
