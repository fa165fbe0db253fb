#pragma once

#include "Platform/Service.h"

#include <optional>

namespace fizz {

// The service that tells the publisher where players come from and what they bring in.
class Attribution : public Service<Attribution> {
public:
    struct Options {
        std::string appToken;
        bool isProduction = false;
        std::string logLevel = "info";
        bool sendsInBackground = false;
        bool opensDeferredLinks = true;
    };

    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    struct Event {
        std::string id;
        std::optional<Revenue> revenue;
        Parameters parameters;
    };

    struct AdRevenue {
        std::string source;
        Revenue revenue;
        std::string network;
        std::string placement;
        std::string unit;
        Parameters parameters;
    };

    virtual void Start(const Options& options) = 0;

    // While offline, reports are held back.
    virtual void SetOffline(bool isOffline) = 0;

    virtual void AddGlobalParameter(const Parameter& parameter) = 0;
    virtual void Track(const Event& event) = 0;
    virtual void Track(const AdRevenue& revenue) = 0;
};

} // namespace fizz
