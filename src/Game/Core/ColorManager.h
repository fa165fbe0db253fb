#pragma once

#include "Engine/Base/Math.h"
#include "Game/Table/Enums.h"

#include <array>
#include <string_view>

// The colours that the game's states are shown in, by key.
namespace fizz::ColorManager {

inline constexpr std::string_view WHITE = "WHITE";
inline constexpr std::string_view PRODUCT_DIM = "PRODUCT_DIM";

// The first three are for outlined text, as on a button; TEXT_BUFF is for plain text on a panel.
inline constexpr std::string_view TEXT_ENABLE = "TEXT_ENABLE";
inline constexpr std::string_view TEXT_DISABLE = "TEXT_DISABLE";
inline constexpr std::string_view TEXT_ALERT = "TEXT_ALERT";
inline constexpr std::string_view TEXT_BUFF = "TEXT_BUFF";

inline constexpr std::string_view PURCHASE_AREA_BLUE = "PURCHASE_AREA_BLUE";
inline constexpr std::string_view PURCHASE_AREA_ORANGE = "PURCHASE_AREA_ORANGE";
inline constexpr std::string_view PURCHASE_AREA_GREEN = "PURCHASE_AREA_GREEN";

// An unknown key is an error, and reads as white.
Color GetColor(std::string_view key);

Color GetGradeColor(GradeType grade);
Color GetGradeTextColor(GradeType grade);

// Background, line and shadow.
std::array<Color, 3> GetCommonButtonColors(CommonButtonColor color);

} // namespace fizz::ColorManager
