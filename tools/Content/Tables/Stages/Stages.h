#pragma once

#include "Content/Tables/Draft.h"

namespace fizz::content {

// Assets other than tables, by their address.
using StageAssets = std::map<std::string, Json>;

// Expands stages/themes.toml and every stages/<id>.toml into rows, and gives the stages' layouts and the list of them.
// The texts and the hand-written rows must have been read. docs/CONTENT.md describes the files.
StageAssets ReadStages(Draft& draft);

} // namespace fizz::content
