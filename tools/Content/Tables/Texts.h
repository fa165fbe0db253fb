#pragma once

#include "Content/Tables/Draft.h"

namespace fizz::content {

// The folders of text/, in the order of the Language enumeration.
inline constexpr std::string_view LanguageFolders[] = {"en", "ko", "ja", "de",    "es",    "fr", "id",
                                                       "pt", "th", "vi", "zh-CN", "zh-TW", "ru"};

// The C++ header of a feature's named texts, by the feature's name.
using TextHeaders = std::map<std::string, std::string>;

// Reads every text/<language>/<Feature>.toml into the string table, and defines "Text::<Name>" for the named ones.
// Reports a text that any language lacks.
TextHeaders ReadTexts(Draft& draft);

// The id of a text that states none. It follows from the name alone, so no other text ever moves it.
int IdOfTextName(std::string_view name);

} // namespace fizz::content
