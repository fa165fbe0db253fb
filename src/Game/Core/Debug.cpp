/*
 * Passes messages to the engine's log at the level that each function stands for, with Write
 * putting the context's description in front; exceptions and lines to draw end up there as text
 * too.
 */
#include "Game/Core/Debug.h"

#include "Engine/Base/Log.h"

namespace fizz::Debug {
namespace {

void Write(log::Level level, std::string_view message, const Object* context)
{
    log::Write(level, context ? fmt::format("{}: {}", context->Describe(), message) : std::string(message));
}

} // namespace

void Log(std::string_view message, const Object* context)
{
    Write(log::Level::Info, message, context);
}

void LogWarning(std::string_view message, const Object* context)
{
    Write(log::Level::Warning, message, context);
}

void LogError(std::string_view message, const Object* context)
{
    Write(log::Level::Error, message, context);
}

void LogException(const std::exception& exception, const Object* context)
{
    LogError(exception.what(), context);
}

void DrawLine(Vec3 start, Vec3 end, Color, float, bool)
{
    log::Info("Line from ({}, {}, {}) to ({}, {}, {})", start.x, start.y, start.z, end.x, end.y, end.z);
}

void DrawRay(Vec3 start, Vec3 direction, Color color, float duration, bool depthTest)
{
    // The direction's length counts: from (1, 0, 0) along (0, 2, 0) the line ends at (1, 2, 0).
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Assert(bool condition)
{
    if (!condition) {
        // Thrown in optimized builds as well, since isDebugBuild plays no part here.
        throw std::logic_error("Assertion failed");
    }
}

} // namespace fizz::Debug
