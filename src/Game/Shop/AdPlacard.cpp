/*
 * Draws a running advertisement from its playback's clock and destroys its own node once the
 * playback is gone.
 */
#include "Game/Shop/AdPlacard.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Platform/AdPlayback.h"

namespace fizz {
namespace {

constexpr float RaysDegreesPerSecond = -14;
constexpr float SwayRate = 4;
constexpr float SwayDegrees = 4;
constexpr float HopPixels = 22;

} // namespace

void AdPlacard::Awake()
{
    closeButton->onClick.Connect(this, [this] {
        if (playback) {
            // Only leaves a request; the screen stays until the playback itself ends.
            playback->isCloseRequested = true;
        }
    });
}

// Game time stands still, so all that moves here follows the advertisement's own seconds.
void AdPlacard::Update()
{
    if (!playback) {
        return node().Destroy();
    }
    const float elapsed = playback->seconds - playback->secondsLeft;
    // Rounded up, so 4.2 seconds show as 5 and 0 appears only at the end.
    countdownText->SetText(std::to_string(int(std::ceil(playback->secondsLeft))));
    progress->fillAmount = elapsed / playback->seconds;

    const float swing = std::sin(elapsed * SwayRate);
    // The absolute value gives two hops for each full swing, both upward and at most 22 pixels.
    picture->SetPose({.offset = {0, std::abs(swing) * HopPixels}, .turn = swing * SwayDegrees});
    rays->SetPose({.turn = elapsed * RaysDegreesPerSecond});
}

} // namespace fizz
