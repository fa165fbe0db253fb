#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Routine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace fizz {

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // Sent with a POST only.

    // In seconds of the engine's real time; 0 is no limit.
    float timeout = 0;
};

// Success is a 2xx answer and HttpError any other. A time-out is a connection error.
enum class HttpResult { Success, ConnectionError, HttpError, DataProcessingError };

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string body;

    bool IsSuccess() const { return result == HttpResult::Success; }
};

// A request on its way, for a routine to wait for:
//
//     const HttpCall call = HttpClient::Instance().Send({.url = url, .timeout = 30});
//     co_await call;
//     if (call.Response().IsSuccess()) { ... }
class HttpCall {
public:
    bool IsDone() const;
    // Throws until the call is done.
    const HttpResponse& Response() const;
    Wait ToWait() const;

private:
    friend class HttpClient;
    struct State;

    std::shared_ptr<State> _state;
};

// Sends requests from other threads, and hands each outcome back once, at the start of a later step.
class HttpClient : public Object {
public:
    static HttpClient& Instance();
    // Breaks off what is still on its way.
    ~HttpClient() override;

    HttpCall Send(HttpRequest request, Callback<const HttpResponse&> done = {});

    // Requests to addresses that begin like this get no answer and are not waited for: they can only time out.
    void Silence(std::string urlPrefix) { _silencedPrefixes.push_back(std::move(urlPrefix)); }

    // Percent-escapes a text, so that it stays one segment of a path.
    static std::string Escape(std::string_view text);

private:
    void WatchDeadline(const HttpCall& call, double deadline);
    void Finish(const HttpCall& call, HttpResponse response);

    std::vector<HttpCall> _calls;
    std::vector<std::string> _silencedPrefixes;
};

} // namespace fizz
