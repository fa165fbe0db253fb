/*
 * Sends requests as jobs and tracks each one in a state that all copies of its HttpCall share. A
 * transfer's answer and the deadline both lead to Finish, where the first to arrive settles the
 * call and the other is ignored.
 */
#include "Engine/Net/Http.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Engine.h"
#include "Engine/Net/HttpTransfer.h"

#include <fmt/format.h>

namespace fizz {
namespace {

// How long a driven step waits for a server. One that takes longer counts as hanging, and the request times out on
// the engine's clock.
constexpr std::chrono::seconds LockstepPatience{5};

} // namespace

struct HttpCall::State {
    std::optional<HttpResponse> response;
    Callback<const HttpResponse&> done;
    std::stop_source transfer;
};

bool HttpCall::IsDone() const
{
    return _state->response.has_value();
}

const HttpResponse& HttpCall::Response() const
{
    return _state->response.value();
}

Wait HttpCall::ToWait() const
{
    // The wait holds its own copy of the call, which keeps the state alive even if the caller
    // drops theirs.
    return WaitUntil([call = *this] { return call.IsDone(); });
}

HttpClient& HttpClient::Instance()
{
    return Engine::Get().Shared<HttpClient>();
}

HttpClient::~HttpClient()
{
    for (const HttpCall& call : _calls) {
        call._state->transfer.request_stop();
    }
}

HttpCall HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> done)
{
    Engine& engine = Engine::Get();
    HttpCall call;
    call._state = std::make_shared<HttpCall::State>(HttpCall::State{.done = std::move(done)});
    _calls.push_back(call);

    const auto isSilenced = [&](const std::string& prefix) { return request.url.starts_with(prefix); };
    if (std::ranges::none_of(_silencedPrefixes, isSilenced)) {
        const TransferLimits limits{
            .stop = call._state->transfer.get_token(),
            .patience = engine.jobs().IsLockstep() ? std::optional(LockstepPatience) : std::nullopt,
        };
        const auto onTransferred = [this, call](std::optional<HttpResponse>& response) {
            // An empty result means the transfer was stopped or ran out of patience. The call
            // stays open, and its deadline, if it has one, ends it.
            if (response) {
                Finish(call, std::move(*response));
            }
        };
        engine.jobs().Run<std::optional<HttpResponse>>([request, limits] { return Transfer(request, limits); },
                                                       {this, onTransferred});
    }
    if (request.timeout > 0) {
        WatchDeadline(call, engine.clock().RealTime() + request.timeout);
    }
    return call;
}

// Checks once per posted callback and posts itself again until the call is done or the deadline
// has passed.
void HttpClient::WatchDeadline(const HttpCall& call, double deadline)
{
    const auto check = [this, call, deadline] {
        if (Engine::Get().clock().RealTime() >= deadline) {
            Finish(call, {.result = HttpResult::ConnectionError});
        } else if (!call.IsDone()) {
            WatchDeadline(call, deadline);
        }
    };
    Engine::Get().jobs().Post({this, check});
}

void HttpClient::Finish(const HttpCall& call, HttpResponse response)
{
    if (call.IsDone()) {
        return;
    }
    HttpCall::State& state = *call._state;
    state.response = std::move(response);
    state.transfer.request_stop();
    // Erasing the list's entry leaves `call` valid, since both callers pass a copy held by their
    // lambda.
    std::erase_if(_calls, [](const HttpCall& other) { return other.IsDone(); });
    // The callback is moved out and runs last, when the response is set and the list is settled,
    // so it may send another request.
    std::exchange(state.done, {})(*state.response);
}

std::string HttpClient::Escape(std::string_view text)
{
    // Dots are escaped too: a segment of nothing but dots would climb the path.
    std::string escaped;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool isPlain = isAlphanumeric || c == '-' || c == '_' || c == '~';
        // The cast keeps bytes above 127 from being formatted as negative numbers. A dot becomes
        // %2E, and a two-byte UTF-8 letter becomes two escapes.
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    }
    return escaped;
}

} // namespace fizz
