#pragma once

#include "Game/UI/Kit/Frames.h"
#include "Game/UI/Popup/PopupBase.h"

// A frame with its popup on it: hidden, wired to close, and springing in when it is shown.
//
//     auto [popup, body] = kit::Popup<PopupClose>(parent, "Quit", Text::QuitTitle);
//     popup.exitButton = kit::Button(body, Text::QuitButton, {.name = "Exit"});
//     return popup.node();
//
// The rest of the frame is in the popup's `panel`, `popupTitle`, `closeButton` and `dimButton`.
namespace fizz::kit {

template <class T>
struct PopupParts {
    T& popup;
    Node& body;
};

namespace detail {

enum class Entrance { Spring, Rise };

void Bind(PopupBase& popup, const FrameParts& frame, Entrance entrance);

template <class T>
PopupParts<T> AddPopup(const FrameParts& frame, Entrance entrance)
{
    T& popup = Hidden(frame.root).Add<T>();
    Bind(popup, frame, entrance);
    return {popup, frame.body};
}

} // namespace detail

template <class T>
PopupParts<T> Popup(Piece parent, std::string name, const std::optional<Words>& title, const FrameOptions& options = {})
{
    return detail::AddPopup<T>(Frame(parent, std::move(name), title, options), detail::Entrance::Spring);
}

template <class T>
PopupParts<T> PagePopup(Piece parent, std::string name, const Words& title, const PageOptions& options = {})
{
    return detail::AddPopup<T>(Page(parent, std::move(name), title, options), detail::Entrance::Rise);
}

template <class T>
PopupParts<T> OverlayPopup(Piece parent, std::string name, const std::optional<Words>& title)
{
    return detail::AddPopup<T>(Overlay(parent, std::move(name), title), detail::Entrance::Spring);
}

} // namespace fizz::kit
