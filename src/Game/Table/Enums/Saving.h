#pragma once

#include "Engine/Base/Enum.h"

// Outcomes and saving.
namespace fizz {

// How an operation ended that may fail or time out.
FIZZ_ENUM(Result, Failed = 0, Success = 1, TimeOut = 2);

// Whether a save waits for the end of a burst of changes.
FIZZ_ENUM(SavePriority, Debounce = 0, Force = 1);

} // namespace fizz
