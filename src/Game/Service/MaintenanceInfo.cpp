/*
 * Reads a maintenance notice from JSON and picks its text for a language. Parse keeps pairs of
 * language name and text, and TextFor searches them by the name that ToString gives a language.
 */
#include "Game/Service/MaintenanceInfo.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"

namespace fizz {

MaintenanceInfo MaintenanceInfo::Parse(std::string_view json)
{
    if (json.empty()) {
        return {};
    }
    try {
        const Json notice = Json::Parse(json);
        MaintenanceInfo info{.isMaintenance = !notice["isMaintenance"].IsNull() && notice["isMaintenance"].AsBool()};
        if (const Json& texts = notice["maintenanceText"]; !texts.IsNull()) {
            for (const auto& [language, text] : texts.AsObject()) {
                info.maintenanceText.emplace_back(language, text.AsString());
            }
        }
        return info;
    } catch (const JsonError& error) {
        // An error halfway through the texts also drops a maintenance flag that was already read,
        // since the partly filled info is abandoned.
        log::Warning("The maintenance notice cannot be read: {}", error.what());
        return {};
    }
}

std::string MaintenanceInfo::TextFor(SystemLanguage language) const
{
    // With Japanese and English texts, a request for French gives English; with Japanese alone it
    // gives Japanese, and with no texts an empty string.
    for (const SystemLanguage wanted : {language, SystemLanguage::English}) {
        const auto found = std::ranges::find(maintenanceText, ToString(wanted), &Parameter::first);
        if (found != maintenanceText.end()) {
            return found->second;
        }
    }
    return maintenanceText.empty() ? "" : maintenanceText.front().second;
}

} // namespace fizz
