#pragma once

#include "Platform/Analytics.h"

// The SDK's side of the analytics service.
namespace fizz::KenroFirebaseEvent {

inline void Initialize()
{
    Analytics::Instance()->SetCollectionEnabled(true);
}

inline void LogEvent(std::string_view eventName, const Parameters& parameters)
{
    Analytics::Instance()->LogEvent(eventName, parameters);
}

} // namespace fizz::KenroFirebaseEvent
