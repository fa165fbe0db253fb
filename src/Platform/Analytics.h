/*
 * Interface for reporting named events with parameters and setting user properties, with a switch
 * for collecting them.
 */
#pragma once

#include "Platform/Service.h"

namespace fizz {

class Analytics : public Service<Analytics> {
public:
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

} // namespace fizz
