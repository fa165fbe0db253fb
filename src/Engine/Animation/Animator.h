#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"

#include <map>

namespace fizz {

// The states that an animator moves between. Build one once, as a constant, and share it between animators.
struct AnimatorGraph {
    struct State {
        std::string name;
        Clip clip;
        std::string trigger; // Leads here from any state.
        std::string next;    // Follows when the clip ends.
        float fade = 0;      // Seconds of cross-fade into this state.
    };

    // Taken while a bool has that value; from any state when `from` is empty.
    struct Transition {
        std::string from;
        std::string to;
        std::string flag;
        bool value = true;
    };

    std::vector<State> states; // The first is entered at every activation.
    std::vector<Transition> transitions;
    Clip overlay; // The second layer: it takes over its channels as far as its weight says.
};

// Plays a graph's clips on its node's descendants, which are found again whenever the tree below it changes.
// Names that the graph or the tree does not know are ignored.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
    explicit Animator(AnimatorGraph graph);
    explicit Animator(Clip onlyClip);

    float speed = 1;
    float overlayWeight = 0;
    TimeBase timeBase = TimeBase::Game;

    // The events of the playing clip, by name.
    Signal<std::string_view> onEvent;

    // All of these act at once, and none but Restart starts the current state again.
    void Play(std::string_view state);
    void Restart(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    const std::string& CurrentState() const { return _current.state->name; }
    bool IsInState(std::string_view state) const { return CurrentState() == state; }

    // Whether a clip that does not loop has reached its end.
    bool HasFinished() const;

    // The engine calls this in every step.
    void Advance(const Clock& clock);

private:
    using State = AnimatorGraph::State;

    struct Playback {
        const State* state = nullptr;
        float time = 0;
    };

    struct Binding {
        std::string_view name;
        Ref<Node> node;
        Pose pose;
        Pose fadingFrom;
    };

    void Awake() override;
    void OnEnable() override;

    const State* FindState(std::string_view name) const;
    void Enter(const State* state, float fade);
    void TakeFlagTransition();
    bool RaiseEvents(float from, float to);
    void Bind();
    void Blend(const Clip& clip, size_t firstTrack, float time, float weight);
    void ApplyPoses();

    std::shared_ptr<const AnimatorGraph> _graph;
    std::map<std::string, bool, std::less<>> _flags;
    Playback _current;
    float _overlayTime = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    uint32_t _entryCount = 0;
    bool _isSettled = false; // The poses will not change until something is asked for.

    std::vector<Binding> _bindings;     // One for each node name in the graph.
    std::vector<size_t> _trackBindings; // For each track of each state in turn, then of the overlay.
    std::vector<size_t> _firstTracks;   // Where each of those clips starts in the list above.
    uint32_t _boundTreeVersion = 0;
    bool _isBound = false;
};

} // namespace fizz
