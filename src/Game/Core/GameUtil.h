#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Math.h"
#include "Game/Table/Enums.h"

namespace fizz {
class Camera;
}

// How the game writes texts, amounts and times. Fill a text's placeholders with Format(GetDes(id), ...).
namespace fizz::GameUtil {

// A text in the player's language. Id 0 is the empty text; any other without a row is an error, and shows as one.
std::string GetDes(int index);

// The same in a given language, where 0 is an id like any other.
std::string GetDes(int index, Language language);

std::string GetGradeText(GradeType grade);

// Three digits, cut and not rounded, and a letter for each factor of 1000: "999", "1.23A", "45.6B", "789AA".
std::string ConvertNumberToShort(const BigInt& value);

// Seconds as "1h 2m 5s": the largest unit, and of the `unitCount` - 1 below it those that are not 0.
std::string ConvertTimeToUnit(int time, bool isLocalize, int unitCount);

// Seconds as "01:02:05", with at most `unitCount` fields.
std::string ConvertTimeToSimple(int64_t time, int unitCount);

// The minutes and seconds of the hour, two digits each: "00:07", "12:30".
std::string ConvertTimeToMinutes(int64_t time);

// The form of a particle that fits a Korean word: `first` after a final consonant, which for the second function must
// not be ㄹ. Empty when the word does not end in Hangul.
std::string GetKoreanPrepositionalParticle(std::string_view targetWord, std::string first, std::string second);
std::string GetKoreanObjectPrepositionalParticle(std::string_view targetWord, std::string first, std::string second);

// Where a point of the grid lies in the world.
Vec2 CalculatePosition(Vec2 coordinatePosition);
Vec2 CalculatePosition(int x, int y);

// Where a point of the world shows on a canvas that fills the camera's picture, counted from the canvas's centre.
Vec2 WorldToCanvasPosition(const Camera& camera, Vec2 worldPos, Vec2 canvasSize);

} // namespace fizz::GameUtil
