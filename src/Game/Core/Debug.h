#pragma once

#include "Engine/Base/Format.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

// The game's front to the engine's log. A context is named before the message.
namespace fizz::Debug {

#ifdef __OPTIMIZE__
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(const std::exception& exception, const Object* context = nullptr);

void LogFormat(std::string_view format, const auto&... arguments)
{
    Log(Format(format, arguments...));
}

// There is no editor's view to draw these in, so they are written to the log.
void DrawLine(Vec3 start, Vec3 end, Color color = {}, float duration = 0, bool depthTest = true);
void DrawRay(Vec3 start, Vec3 direction, Color color = {}, float duration = 0, bool depthTest = true);

// Throws when the condition is false.
void Assert(bool condition);

// These forms are muted.
inline void Assert(bool, const Object*) {}
void AssertFormat(bool, const auto&...) {}
void LogFormat(const Object*, std::string_view, const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogErrorFormat(const auto&...) {}
void WriteLine(const auto&) {}

} // namespace fizz::Debug
