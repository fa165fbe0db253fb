/*
 * Finds widgets and popups on the screen and works them by touch. Tap looks for a point where its
 * widget can be hit, with a wait between looks, and TapAt does the press and release, also for
 * CloseTopPopup. Waiting steps the game, so a widget may vanish meanwhile; that is why it is held
 * by Ref and checked again before each look.
 */
#include "Drive/Bot/Bot.h"

#include "Drive/Arguments.h"
#include "Drive/Reach.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {
namespace {

constexpr double PressSeconds = 0.05;
constexpr double GlanceSeconds = 0.2; // Between two looks for a widget.
constexpr int MostGlances = 8;
constexpr int ScrollSteps = 8;

} // namespace

PopupBase* Bot::TopPopup()
{
    const std::vector<Ref<PopupBase>>& popups = PopupManager::Instance()->CurrentPopups();
    return popups.empty() ? nullptr : popups.back().Get();
}

bool Bot::CloseTopPopup()
{
    const Ref<PopupBase> popup = TopPopup();
    // A popup that is still moving is left alone, and DoNextChore comes back to it after a short
    // wait.
    if (!popup || popup->IsAnim()) {
        return false;
    }
    for (const Ref<Button>& button : {popup->closeButton, popup->dimButton}) {
        if (const auto point = button ? TapPointOf(button->node()) : std::nullopt) {
            TapAt(*point);
            return WaitUntil([&] { return !popup || TopPopup() != popup.Get(); }, PopupSeconds);
        }
    }
    return false;
}

bool Bot::Tap(Ref<Node> widget)
{
    for (int glance = 0; glance < MostGlances && widget && !_hasEnded; ++glance) {
        if (const auto point = TapPointOf(*widget)) {
            TapAt(*point);
            return !_hasEnded;
        }
        ScrollTowards(*widget);
        Wait(GlanceSeconds);
    }
    return false;
}

bool Bot::Tap(std::string_view name)
{
    for (int glance = 0; glance < MostGlances && !_hasEnded; ++glance) {
        try {
            TapAt(TapPointOf(name));
            return !_hasEnded;
        } catch (const CommandError&) {
            // No such widget can be tapped yet, so the error only means another look: eight at
            // most, 0.2 seconds apart.
            Wait(GlanceSeconds);
        }
    }
    return false;
}

void Bot::TapAt(Vec2 point)
{
    Input::Get().Press(point);
    Wait(PressSeconds);
    Input::Get().Release(point);
    Step();
}

// Drags the widget's list, if it lies in one, and stops before letting go so that the list does not fly on.
void Bot::ScrollTowards(Node& widget)
{
    const ScrollView* list = widget.GetInParents<ScrollView>();
    if (!list || !widget.IsActiveInHierarchy()) {
        return;
    }
    const Box window = list->node().Get<Rect>()->ScreenBox();
    const Vec2 from = window.Centre();
    // The finger moves as far as the list should: with the window's centre at y 600 and the
    // widget's at 1000, it goes from 600 to 200. Whatever the screen's edge cuts off is left to
    // the next look.
    const Vec2 wanted = from - widget.Get<Rect>()->ScreenBox().Centre();
    const Vec2 to = glm::clamp(from + wanted, Vec2{0}, ReferenceSize);
    // So short a move might not count as a drag.
    if (glm::distance(from, to) < 2 * Input::DragThreshold) {
        return;
    }
    Input::Get().Press(from);
    for (int i = 1; i <= ScrollSteps; ++i) {
        Input::Get().Move(Lerp(from, to, float(i) / ScrollSteps));
        Step();
    }
    Wait(GlanceSeconds);
    Input::Get().Release(to);
    Step();
}

} // namespace fizz::drive
