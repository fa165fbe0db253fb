/*
 * Looks up the game's colours in two constant tables: one by text key, and one by button scheme.
 * Grades go through the first table as well, since GradeKey turns a grade into a key and the text
 * colour adds a suffix to it. Both lookups fall back to white, so a caller always has something to
 * draw with.
 */
#include "Game/Core/ColorManager.h"

#include "Engine/Base/Log.h"
#include "Game/UI/Kit/Style.h"

namespace fizz::ColorManager {
namespace {

using namespace kit::color;

struct ColorData {
    std::string_view key;
    Color color;
};

// Searched from the top, so of two rows with the same key the first would win. Every GRADE_ key
// needs a twin ending in _TEXT, because GetGradeTextColor forms that name itself.
constexpr ColorData Colors[] = {
    {WHITE, White},
    {PRODUCT_DIM, Color::Hex(0x8d8276)},
    {TEXT_ENABLE, White},
    {TEXT_DISABLE, Color::Hex(0xe9e3da)},
    {TEXT_ALERT, Color::Hex(0xffb0a8)},
    {TEXT_BUFF, Good},
    {PURCHASE_AREA_BLUE, Blue},
    {PURCHASE_AREA_ORANGE, Orange},
    {PURCHASE_AREA_GREEN, Green},
    {"GRADE_COMMON", Beige},
    {"GRADE_NORMAL", Lime},
    {"GRADE_RARE", Blue},
    {"GRADE_UNIQUE", Violet},
    {"GRADE_COMMON_TEXT", Ink},
    {"GRADE_NORMAL_TEXT", Color::Hex(0x2c7a2e)},
    {"GRADE_RARE_TEXT", Ink},
    {"GRADE_UNIQUE_TEXT", Color::Hex(0x5c3aa8)},
};

// Holds only what differs between buttons; the line colour is the same Ink for all and is added in
// GetCommonButtonColors.
struct ButtonScheme {
    CommonButtonColor name;
    Color background;
    Color shadow;
};

constexpr ButtonScheme ButtonSchemes[] = {
    {CommonButtonColor::DISABLE, Stone, Color::Hex(0xaea395)},
    {CommonButtonColor::ORANGE, Color::Hex(0xffab4f), Color::Hex(0xe5822a)},
    {CommonButtonColor::GREEN, Green, Color::Hex(0x45a04a)},
    {CommonButtonColor::PINK, Pink, Color::Hex(0xee85ae)},
    {CommonButtonColor::RED, Coral, Color::Hex(0xd9483f)},
    {CommonButtonColor::WHITE, Cream, Beige},
    {CommonButtonColor::YELLOW, Gold, Color::Hex(0xe8a220)},
    {CommonButtonColor::BROWN, Color::Hex(0xc98d55), Color::Hex(0x9c6436)},
    {CommonButtonColor::LIGHT_GREEN, Lime, Color::Hex(0x56a844)},
};

// The keys are named one step up from the grades.
std::string GradeKey(GradeType grade)
{
    switch (grade) {
    case GradeType::Common:
        return "GRADE_NORMAL";
    case GradeType::Rare:
        return "GRADE_RARE";
    case GradeType::Epic:
        return "GRADE_UNIQUE";
    default:
        // Any grade but the three above gets the lowest colours, with no error logged.
        return "GRADE_COMMON";
    }
}

} // namespace

Color GetColor(std::string_view key)
{
    const auto found = std::ranges::find(Colors, key, &ColorData::key);
    if (found == std::end(Colors)) {
        log::Error("There is no colour \"{}\"", key);
        return White;
    }
    return found->color;
}

Color GetGradeColor(GradeType grade)
{
    return GetColor(GradeKey(grade));
}

Color GetGradeTextColor(GradeType grade)
{
    // For Epic the key is GRADE_UNIQUE, and with the suffix GRADE_UNIQUE_TEXT, which gives the
    // dark violet 0x5c3aa8.
    return GetColor(GradeKey(grade) + "_TEXT");
}

std::array<Color, 3> GetCommonButtonColors(CommonButtonColor color)
{
    const auto found = std::ranges::find(ButtonSchemes, color, &ButtonScheme::name);
    if (found == std::end(ButtonSchemes)) {
        // Unlike GetColor, this logs nothing: a scheme missing from the table shows as white in
        // all three parts.
        return {White, White, White};
    }
    return {found->background, Ink, found->shadow};
}

} // namespace fizz::ColorManager
