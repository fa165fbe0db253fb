/*
 * Declares four services that share one journal, which they hold by reference and which must
 * outlive them. They differ in what they let through: analytics writes from the beginning, crash
 * reports only once collecting is enabled, attribution only while online, and social without any
 * condition.
 */
#pragma once

#include "Platform/Analytics.h"
#include "Platform/Attribution.h"
#include "Platform/CrashReports.h"
#include "Platform/Local/Journal.h"
#include "Platform/Social.h"

#include <deque>

// The services that only listen. Each writes what it hears into the journal, under its own name.
namespace fizz {

// User properties go through LogEvent too, so the one switch covers both.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::string_view Name = "analytics";

    explicit LocalAnalytics(Journal& journal) : _journal(journal) {}

    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;

private:
    Journal& _journal;
    bool _isCollecting = true;
};

// Keys are gathered even while collecting is off, so a report made after it is enabled carries
// those set earlier.
class LocalCrashReports final : public CrashReports {
public:
    static constexpr std::string_view Name = "crashes";

    explicit LocalCrashReports(Journal& journal) : _journal(journal) {}

    void SetUncaughtIsFatal(bool isFatal) override { SetCustomKey("uncaught_is_fatal", isFatal ? "1" : "0"); }
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetUserId(std::string_view id) override { SetCustomKey("user_id", id); }
    // Adds and never replaces: setting "user_id" twice leaves both values in later reports, in the
    // order they were set.
    void SetCustomKey(std::string_view key, std::string_view value) override { _keys.emplace_back(key, value); }
    void RecordError(std::string_view message) override;

private:
    Journal& _journal;
    Parameters _keys;
    // Errors recorded before collecting is enabled are dropped, not kept for later.
    bool _isCollecting = false;
};

// An event is entered under its id, with its revenue, if any, before its parameters.
class LocalAttribution final : public Attribution {
public:
    static constexpr std::string_view Name = "attribution";

    explicit LocalAttribution(Journal& journal) : _journal(journal) {}

    void Start(const Options& options) override;
    // Going online sends what was held back, oldest first.
    void SetOffline(bool isOffline) override;
    void AddGlobalParameter(const Parameter& parameter) override { _globals.push_back(parameter); }
    void Track(const Event& event) override;
    void Track(const AdRevenue& revenue) override;

private:
    void SendHeldBack();

    Journal& _journal;
    Parameters _globals;
    // Oldest first, and never left with more than Journal::Capacity entries. It is empty between
    // calls while online.
    std::deque<Journal::Entry> _heldBack;
    bool _isOffline = false;
};

// Activation is entered whether or not Initialize has been called or answered.
class LocalSocial final : public Social {
public:
    static constexpr std::string_view Name = "social";

    explicit LocalSocial(Journal& journal) : _journal(journal) {}

    bool IsInitialized() const override { return _isInitialized; }
    Reply<> Initialize() override;
    void ActivateApp() override { _journal.Add(Name, "activate"); }

private:
    Journal& _journal;
    // Set by the work that Initialize hands to AnswerLater, so a fault there can leave it false.
    bool _isInitialized = false;
};

} // namespace fizz
