#pragma once

#include "Engine/Base/DateTime.h"

namespace fizz {

// A date and time in ISO 8601 form. It is written back just as it came, with whatever fraction and zone.
class IsoTime {
public:
    IsoTime(DateTime time = {}) : _text(time.ToString("yyyy-MM-ddTHH:mm:ss")) {}
    explicit IsoTime(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    // What the text's clock reads, without a change of zone; the earliest date when it is no time at all.
    DateTime Value() const { return DateTime::Parse(_text).value_or(DateTime()); }

private:
    std::string _text;
};

} // namespace fizz
