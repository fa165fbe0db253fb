#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <numbers>

namespace fizz {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = std::numbers::pi_v<float>;

// Reference pixels to the world unit.
inline constexpr float PixelsPerUnit = 100;

// The size that screens are laid out for.
inline constexpr Vec2 ReferenceSize{750, 1334};

constexpr float Radians(float degrees)
{
    return degrees * Pi / 180;
}

constexpr float Degrees(float radians)
{
    return radians * 180 / Pi;
}

// `from`, moved towards `to` by at most `distance`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance)
{
    const float length = glm::distance(from, to);
    return length <= distance || length == 0 ? to : from + (to - from) * (distance / length);
}

// The direction of a vector, or zero when it has none.
inline Vec2 Normalized(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{0};
}

// An axis-aligned box.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static constexpr Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& b) const
    {
        return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
    }
    // The part of it that lies in another; without a size when there is none.
    Box Within(const Box& b) const
    {
        const Vec2 corner = glm::max(min, b.min);
        return {corner, glm::max(corner, glm::min(max, b.max))};
    }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Box&) const = default;
};

// A plane transformation: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }

    // The smallest box around a transformed one.
    Box Bounds(const Box& box) const;

    // A transformation that flattens the plane has no inverse; it gives one that sends everything to zero.
    Affine Inverse() const;
};

// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    bool operator==(const Color&) const = default;
};

// Not clamped, so that an ease may overshoot; exact at both ends.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from * (1 - t) + to * t;
}

} // namespace fizz
