/*
 * Fills in a message, pops it up and hides it again, in real time whatever the game's speed.
 */
#include "Game/UI/Hud/ToastMessage.h"

#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"

namespace fizz {
namespace {

constexpr std::string_view Placeholder = "{0}";
constexpr float PopSeconds = 0.18f;

} // namespace

void ToastMessage::ShowToastMessage(std::string text, std::string_view value0)
{
    if (!value0.empty()) {
        // The search goes on behind the inserted value, so a value containing the placeholder
        // cannot loop forever.
        for (size_t at = 0; (at = text.find(Placeholder, at)) != std::string::npos; at += value0.size()) {
            text.replace(at, Placeholder.size(), value0);
        }
    }
    toastText->SetText(text);
    node().SetActive(true);

    // The last message's timer would hide this one early.
    tween::Kill(node());
    node().SetLocalScale(0.7f);
    tween::Scale(node(), 1.f, PopSeconds).SetEase(Ease::OutBack).SetTimeBase(TimeBase::Real);
    tween::Delay(node(), GameConfig::Time_UI_ToastMessage(), {this, [this] { node().SetActive(false); }})
        .SetTimeBase(TimeBase::Real);
}

} // namespace fizz
