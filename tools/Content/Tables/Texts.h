#pragma once

#include "Content/Tables/Draft.h"

namespace fizz::content {

// The C++ header of a feature's named texts, by the feature's name.
using TextHeaders = std::map<std::string, std::string>;

// Reads every text/<language>/<Feature>.toml into the string table, and defines "Text::<Name>" for the named ones.
TextHeaders ReadTexts(Draft& draft);

// The id of a text that states none. It follows from the name alone, so no other text ever moves it.
int IdOfTextName(std::string_view name);

} // namespace fizz::content
