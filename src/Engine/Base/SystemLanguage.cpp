/*
 * Works out the user's language from the locale variables of the environment. The first variable
 * with a value is handed to the locale lookup, which strips it down and searches a fixed table. An
 * unlisted locale gives Unknown, while an environment that names no locale at all gives English,
 * so callers can meet both outcomes.
 */
#include "Engine/Base/SystemLanguage.h"

#include <cstdlib>

namespace fizz {

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    using enum SystemLanguage;
    // The first matching row wins, so the Chinese rows with a region must stand before plain "zh".
    // Otherwise "zh_TW" would match "zh" by its language part and come out as Chinese instead of
    // ChineseTraditional. Names are compared with their letter case.
    static constexpr std::pair<std::string_view, SystemLanguage> Locales[] = {{"zh_CN", ChineseSimplified},
                                                                              {"zh_SG", ChineseSimplified},
                                                                              {"zh_TW", ChineseTraditional},
                                                                              {"zh_HK", ChineseTraditional},
                                                                              {"zh_MO", ChineseTraditional},
                                                                              {"zh", Chinese},
                                                                              {"ar", Arabic},
                                                                              {"nl", Dutch},
                                                                              {"en", English},
                                                                              {"C", English},
                                                                              {"POSIX", English},
                                                                              {"fr", French},
                                                                              {"de", German},
                                                                              {"hi", Hindi},
                                                                              {"id", Indonesian},
                                                                              {"it", Italian},
                                                                              {"ja", Japanese},
                                                                              {"ko", Korean},
                                                                              {"pl", Polish},
                                                                              {"pt", Portuguese},
                                                                              {"ru", Russian},
                                                                              {"es", Spanish},
                                                                              {"sv", Swedish},
                                                                              {"th", Thai},
                                                                              {"tr", Turkish},
                                                                              {"uk", Ukrainian},
                                                                              {"vi", Vietnamese}};

    // Cuts off the encoding, the variant and, in LANGUAGE, the further choices.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    // Without an underscore find gives npos, and both views are the same text.
    const std::string_view withoutRegion = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [name, language] : Locales) {
        // "pt_BR.UTF-8" is first cut to "pt_BR", which no row has, and then matches "pt" by its
        // language part.
        if (name == withRegion || name == withoutRegion) {
            return language;
        }
    }
    return Unknown;
}

SystemLanguage DeviceLanguage()
{
    // The order sets the priority. The first variable that is set and not empty decides alone:
    // when its locale is not in the table the result is Unknown, and the later variables are not
    // asked.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // getenv gives null for an unset variable, so the pointer is tested before its first
        // character is read.
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::English;
}

} // namespace fizz
