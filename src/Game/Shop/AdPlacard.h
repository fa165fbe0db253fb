#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

struct AdPlayback;
class Button;
class Image;
class Label;

// The screen of a local advertisement: it counts down, and goes when the advertisement does.
class AdPlacard : public Component {
public:
    Ref<AdPlayback> playback;
    Ref<Label> countdownText;
    Ref<Image> progress;
    Ref<Button> closeButton;
    Ref<Node> picture;
    Ref<Node> rays;

private:
    void Awake() override;
    void Update() override;
};

} // namespace fizz
