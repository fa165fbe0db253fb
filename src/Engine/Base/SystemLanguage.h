#pragma once

#include "Engine/Base/Enum.h"

namespace fizz {

// The languages that a device may be set to. Chinese is the one that names neither a script nor a region.
FIZZ_ENUM(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Dutch, English, French,
          German, Hindi, Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Swedish, Thai,
          Turkish, Ukrainian, Vietnamese);

// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// The language of the first that is set of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
SystemLanguage DeviceLanguage();

} // namespace fizz
