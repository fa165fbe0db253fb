#pragma once

#include "Platform/Service.h"

namespace fizz {

class CrashReports : public Service<CrashReports> {
public:
    virtual void SetUncaughtIsFatal(bool isFatal) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;

    // These go with every report.
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;

    // An error that the game lived through. The service adds a line break and the stack trace.
    virtual void RecordError(std::string_view message) = 0;
};

} // namespace fizz
