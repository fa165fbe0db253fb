#pragma once

namespace fizz {

struct AdPlayback;
class Node;

// TEMP_AD, with its placeholder picture.
Node& BuildAdService(Node& parent, Node& adLayer);

// The view of the local advertisements: a poster for one of the mart's goods, over everything else.
void ShowAdPlacard(AdPlayback& playback);

} // namespace fizz
