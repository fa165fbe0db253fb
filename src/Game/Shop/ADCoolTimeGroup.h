#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fizz {

struct CoolTimeInfo {
    int duration = 0;
    std::vector<std::string> countries;
};

// The seconds between interstitials, by country: {"cooltime": {"1": {"duration": 120, "countries": ["KR", "JP"]}}}.
struct ADCoolTimeGroup {
    // Nothing for a text of any other form.
    static std::optional<ADCoolTimeGroup> Parse(std::string_view json);

    // Of the first entry that names the country; -1 when none does.
    int GetDurationForCountry(std::string_view country) const;

    std::vector<CoolTimeInfo> cooltime;
};

} // namespace fizz
