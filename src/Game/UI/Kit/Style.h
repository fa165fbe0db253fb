/*
 * Holds only constants: colours written as red, green and blue in hex, with an optional alpha, and
 * type sizes in reference pixels. Other pieces derive sizes from them, so a change here can move
 * more than text.
 */
#pragma once

#include "Engine/Base/Math.h"

// The colours and type sizes of every screen. They match content/art/style.css.
namespace fizz::kit {

namespace color {
inline constexpr Color Ink = Color::Hex(0x4a3428); // Text and outlines.
inline constexpr Color Muted = Color::Hex(0x8a7563);
inline constexpr Color Good = Color::Hex(0x3f9a3c);
inline constexpr Color Bad = Color::Hex(0xe8473f);
// The backdrop behind frames and pages. Overlay keeps the colour but raises the alpha to 0.93.
inline constexpr Color Dim = Color::Hex(0x2b1c14, 0.55f);

inline constexpr Color White = Color::White();
inline constexpr Color Cream = Color::Hex(0xfffaf0);
inline constexpr Color Paper = Color::Hex(0xfff3d9);
inline constexpr Color Butter = Color::Hex(0xffe9b8);
inline constexpr Color Beige = Color::Hex(0xe6d5b8);
inline constexpr Color Stone = Color::Hex(0xcfc6ba);
inline constexpr Color Coral = Color::Hex(0xff6b5e);
inline constexpr Color Orange = Color::Hex(0xff9f3d);
inline constexpr Color Gold = Color::Hex(0xffcf3f);
inline constexpr Color Lime = Color::Hex(0x8be06e);
inline constexpr Color Green = Color::Hex(0x6cc95f);
inline constexpr Color Blue = Color::Hex(0x6cb6f0);
inline constexpr Color Violet = Color::Hex(0xb58cf0);
inline constexpr Color Pink = Color::Hex(0xffb3cf);
} // namespace color

namespace font {
inline constexpr float Huge = 52;
inline constexpr float Title = 38;
// Also the upper limit for the quantity text on an item slot.
inline constexpr float Heading = 34;
inline constexpr float Button = 30;
// The default for amounts, whose icon grows with it.
inline constexpr float Body = 28;
inline constexpr float Small = 24;
inline constexpr float Tiny = 20;
} // namespace font

} // namespace fizz::kit
