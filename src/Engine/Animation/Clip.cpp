/*
 * Works out a track's value between its keys, and builds the two common kinds of track.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Base/Math.h"

#include <algorithm>

namespace fizz {

float Track::ValueAt(float time) const
{
    // The first key later than `time`. Outside the keys the nearest end holds; between them `next`
    // is strictly later than `previous`, so the division below is sound even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& previous = next[-1];
    const float fraction = (time - previous.time) / (next->time - previous.time);
    return Lerp(previous.value, next->value, Evaluate(next->ease, fraction));
}

Track Swing(std::string node, Channel channel, float from, float to, float seconds, int count)
{
    Track track{std::move(node), channel, {}};
    // One swing in 0.4 s gives keys at 0, 0.2 and 0.4 with `from`, `to`, `from`; ending where it
    // began, it loops without a jump.
    for (int half = 0; half <= 2 * count; ++half) {
        track.keys.push_back({seconds * float(half) / float(2 * count), half % 2 == 0 ? from : to});
    }
    return track;
}

Track Hold(std::string node, Channel channel, float value)
{
    return {std::move(node), channel, {{0, value}}};
}

} // namespace fizz
