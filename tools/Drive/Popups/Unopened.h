#pragma once

#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {

// Shows a popup that the game has no opener for, straight from its builder. `show` takes the popup.
template <class T, class Show = decltype(&T::ShowPopup)>
void OpenUnopened(PopupManager& popups, const Template& build, Show show = &T::ShowPopup)
{
    T& popup = *Instantiate(build, popups.node()).Get<T>();
    popup.destroysOnClose = true;
    popups.AddPopup(popup, [&popup, show] { std::invoke(show, popup); }, true);
}

} // namespace fizz::drive
