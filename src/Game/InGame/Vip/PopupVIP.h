#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// A screen without any behaviour of its own. Nothing opens it.
class PopupVIP final : public PopupBase {};

} // namespace fizz
