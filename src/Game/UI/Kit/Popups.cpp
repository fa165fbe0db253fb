/*
 * Gives a popup its frame's parts and the animation that shows and closes it. Two graphs, one
 * scaling the panel and one lifting it, are built once and shared by all popups. The clips report
 * their end to PopupBase through events.
 */
#include "Game/UI/Kit/Popups.h"

#include "Engine/Animation/Animator.h"

namespace fizz::kit {
namespace {

constexpr float OpenSeconds = 0.2f;
constexpr float CloseSeconds = 0.12f;

// The whole popup fades, while one channel of its panel moves between `away` and `home`.
std::shared_ptr<const AnimatorGraph> MakeGraph(Channel channel, float away, float home)
{
    // An empty path means the animator's own node, and "Panel" must match the name given in Build.
    // The fade ends at 0.1 seconds, halfway through the panel's move.
    const Clip opening{.seconds = OpenSeconds,
                       .tracks = {{"", Channel::Opacity, {{0, 0}, {OpenSeconds / 2, 1, Ease::OutQuad}}},
                                  {"Panel", channel, {{0, away}, {OpenSeconds, home, Ease::OutBack}}}},
                       .events = {{OpenSeconds, PopupBase::OpenedEvent}}};
    const Clip closing{.seconds = CloseSeconds,
                       .tracks = {{"", Channel::Opacity, {{0, 1}, {CloseSeconds, 0, Ease::InQuad}}},
                                  {"Panel", channel, {{0, home}, {CloseSeconds, away, Ease::InQuad}}}},
                       .events = {{CloseSeconds, PopupBase::ClosedEvent}}};
    return std::make_shared<const AnimatorGraph>(
        AnimatorGraph{.states = {
                          {.name = "Opening", .clip = opening},
                          {.name = PopupBase::OpenState},
                          {.name = "Closing", .clip = closing, .trigger = PopupBase::CloseTrigger},
                      }});
}

} // namespace

// The popup must already sit on the frame's root, which AddPopup hides first.
void detail::Bind(PopupBase& popup, const FrameParts& frame, Entrance entrance)
{
    static const auto Spring = MakeGraph(Channel::Scale, 0.75f, 1);
    // With y up, the panel starts 220 below its place.
    static const auto Rise = MakeGraph(Channel::Y, -220, 0);

    popup.closeButton = frame.close;
    popup.dimButton = frame.dim;
    popup.frontDimButton = frame.blocker;
    popup.panel = frame.panel;
    popup.popupTitle = frame.title;
    // Real time keeps the popup moving even when game time is slowed or stopped.
    frame.root.Add<Animator>(entrance == Entrance::Spring ? Spring : Rise).timeBase = TimeBase::Real;
}

} // namespace fizz::kit
