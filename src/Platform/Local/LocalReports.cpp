/*
 * Turns what the game reports into journal entries. Analytics and crash reports drop what arrives
 * while collecting is off, whereas attribution puts every event through a queue that is held while
 * offline and emptied once online.
 */
#include "Platform/Local/LocalReports.h"

#include "Engine/Base/Owned.h"
#include "Platform/Local/Answering.h"

#include <execinfo.h>
#include <fmt/ranges.h>

namespace fizz {
namespace {

// Gives the symbols of up to 32 frames, one to a line, or an empty text if they cannot be had. The
// symbols come as one allocated block, so a single free releases the lines and their texts.
std::string StackTrace()
{
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), int(frames.size()));
    const Owned<char*, free> lines(backtrace_symbols(frames.data(), count));
    return lines ? fmt::format("{}", fmt::join(lines.get(), lines.get() + count, "\n")) : "";
}

} // namespace

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    LogEvent("user_property", {Parameter(name, value)});
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters)
{
    if (_isCollecting) {
        _journal.Add(Name, name, parameters);
    }
}

void LocalCrashReports::RecordError(std::string_view message)
{
    if (_isCollecting) {
        // Works on a copy, so that this message does not turn up among the keys of the next
        // report.
        Parameters report = _keys;
        report.emplace_back("message", fmt::format("{}\n{}", message, StackTrace()));
        _journal.Add(Name, "error", report);
    }
}

void LocalAttribution::Start(const Options& options)
{
    // Takes the global parameters as they are now, so they must be added before Start to be in the
    // session entry.
    Event session{.id = "session", .parameters = _globals};
    session.parameters.emplace_back("environment", options.isProduction ? "production" : "sandbox");
    Track(session);
}

void LocalAttribution::SetOffline(bool isOffline)
{
    _isOffline = isOffline;
    SendHeldBack();
}

void LocalAttribution::Track(const Event& event)
{
    Journal::Entry entry{event.id, event.parameters};
    if (event.revenue) {
        // Revenue goes in front: 0.99 in USD with a parameter "level" is entered as revenue,
        // currency, level.
        entry.parameters.insert(entry.parameters.begin(), {{"revenue", fmt::to_string(event.revenue->amount)},
                                                           {"currency", event.revenue->currency}});
    }
    _heldBack.push_back(std::move(entry));
    // While offline the queue keeps the newest entries, up to the journal's capacity, and the
    // oldest gives way.
    if (_heldBack.size() > Journal::Capacity) {
        _heldBack.pop_front();
    }
    // Online, this sends the entry just queued. Taking the same path in both states keeps entries
    // in order.
    SendHeldBack();
}

void LocalAttribution::Track(const AdRevenue& revenue)
{
    Parameters parameters{{"source", revenue.source},
                          {"network", revenue.network},
                          {"placement", revenue.placement},
                          {"unit", revenue.unit}};
    parameters.insert(parameters.end(), revenue.parameters.begin(), revenue.parameters.end());
    Track(Event{"ad_revenue", revenue.revenue, std::move(parameters)});
}

void LocalAttribution::SendHeldBack()
{
    if (!_isOffline) {
        // The queue is emptied before the first entry is written, so none is sent twice.
        for (const Journal::Entry& entry : std::exchange(_heldBack, {})) {
            _journal.Add(Name, entry.name, entry.parameters);
        }
    }
}

Reply<> LocalSocial::Initialize()
{
    return AnswerLater<std::monostate>(Faults().social, [this] {
        _isInitialized = true;
        return Answer<>{};
    });
}

} // namespace fizz
