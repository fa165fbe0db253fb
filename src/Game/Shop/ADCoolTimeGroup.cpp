/*
 * Turns a JSON text into a list of cool-downs and looks one up by country. The lookup walks the
 * entries in the order Parse stored them, so that order decides when a country is named twice.
 */
#include "Game/Shop/ADCoolTimeGroup.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"

namespace fizz {

std::optional<ADCoolTimeGroup> ADCoolTimeGroup::Parse(std::string_view json)
{
    // An empty text gives nothing without a warning; only an unreadable one is logged.
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        const Json root = Json::Parse(json);
        ADCoolTimeGroup group;
        // The key is not kept. One bad entry discards the whole group.
        for (const auto& [key, entry] : root["cooltime"].AsObject()) {
            CoolTimeInfo info{.duration = entry["duration"].AsInt()};
            for (const Json& country : entry["countries"].AsArray()) {
                info.countries.push_back(country.AsString());
            }
            group.cooltime.push_back(std::move(info));
        }
        return group;
    } catch (const JsonError& error) {
        log::Warning("The remote cool-down of interstitials cannot be read: {}", error.what());
        return std::nullopt;
    }
}

int ADCoolTimeGroup::GetDurationForCountry(std::string_view country) const
{
    const auto namesCountry = [&](const CoolTimeInfo& info) { return std::ranges::count(info.countries, country) > 0; };
    const auto found = std::ranges::find_if(cooltime, namesCountry);
    return found != cooltime.end() ? found->duration : -1;
}

} // namespace fizz
