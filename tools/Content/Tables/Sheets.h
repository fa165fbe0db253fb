#pragma once

#include "Content/Tables/Draft.h"

namespace fizz::content {

// Reads the hand-written rows: every tables/<table class>/*.csv. docs/CONTENT.md describes the files.
void ReadSheets(Draft& draft);

} // namespace fizz::content
