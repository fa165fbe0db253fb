#pragma once

#include "Engine/Tween/Ease.h"

#include <string>
#include <vector>

namespace fizz {

// What a track moves. All of it lies over the node's own placement (see Pose), so one clip fits any rig with the same
// names: X, Y and Turn are added, the scales and the opacity multiply.
enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Opacity };

struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine; // How the value gets here from the key before.
};

// One channel of one node, found by name among the animator's descendants; no name means the animator's own node.
struct Track {
    std::string node;
    Channel channel;
    std::vector<Key> keys; // At least one, in order of time.

    float ValueAt(float time) const;
};

struct ClipEvent {
    float time;
    std::string name;
};

// Keyframes and events over a length of time.
//
//     Clip{.seconds = 0.4f, .loops = true,
//          .tracks = {{"Body", Channel::Y, {{0, 0}, {0.2f, 0.1f}, {0.4f, 0}}}},
//          .events = {{0.4f, "Step"}}}
struct Clip {
    float seconds = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

// A track that swings from `from` to `to` and back, `count` times in `seconds`.
Track Swing(std::string node, Channel channel, float from, float to, float seconds, int count = 1);

// A track that keeps one value.
Track Hold(std::string node, Channel channel, float value);

} // namespace fizz
