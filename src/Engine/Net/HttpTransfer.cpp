/*
 * Carries out one HTTP request with libcurl on the calling thread. Transfer sets up an easy
 * handle, and Perform drives it through a multi handle, because that can be abandoned between
 * polls when a stop is requested or patience runs out. An abandoned transfer gives no response; a
 * failed one gives a response with its kind of error.
 */
#include "Engine/Net/HttpTransfer.h"

#include <curl/curl.h>

#include <cstdlib>

namespace fizz {
namespace {

constexpr size_t MaxBodyBytes = 16 << 20;
constexpr long MaxRedirects = 8;
constexpr int PollMilliseconds = 100;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// Returning less than it was given makes curl break off with a write error, which ResultOf reports
// as a data processing error. A body of exactly the maximum still passes.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

curl_slist* NewHeaderList(const HttpRequest& request)
{
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // A line break would begin a header of its own.
        std::string line = name + ": " + value;
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        // Curl copies the line, so the local string may go.
        list = curl_slist_append(list, line.c_str());
    }
    return list;
}

// What is meant for this machine stays on it, whatever proxy the environment names.
std::string HostsWithoutProxy()
{
    const char* others = std::getenv("no_proxy");
    return std::string("localhost,127.0.0.1,::1,") + (others ? others : "");
}

void Configure(CURL* easy, const HttpRequest& request)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl copies string options, so a temporary is enough here.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps curl from using signals, which do not suit transfers on several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    if (request.method == HttpMethod::Head) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        // Unlike the strings above, the body is not copied: the request must outlive the transfer.
        // The explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

std::optional<CURLcode> Perform(CURL* easy, const TransferLimits& limits)
{
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Wakes the poll at once when a stop is requested. Declared after the multi handle, it is
    // destroyed first, and its destructor waits for a callback running on another thread, so the
    // handle is still there for the wakeup.
    const std::stop_callback wakeOnStop(limits.stop, [&] { curl_multi_wakeup(multi.get()); });
    const auto start = std::chrono::steady_clock::now();
    const auto mayGoOn = [&] {
        const bool isPatient = !limits.patience || std::chrono::steady_clock::now() - start < *limits.patience;
        return isPatient && !limits.stop.stop_requested();
    };

    std::optional<CURLcode> outcome;
    curl_multi_add_handle(multi.get(), easy);
    while (!outcome && mayGoOn()) {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Only one transfer is attached, so the first message is its outcome.
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            outcome = message->data.result;
        } else {
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
    }
    curl_multi_remove_handle(multi.get(), easy);
    return outcome;
}

HttpResult ResultOf(CURLcode outcome, long status)
{
    // Curl counts any complete answer as success, so the status decides: 204 / 100 is 2 and
    // succeeds, 404 / 100 is 4 and is an HTTP error.
    if (outcome == CURLE_OK) {
        return status / 100 == 2 ? HttpResult::Success : HttpResult::HttpError;
    }
    return outcome == CURLE_WRITE_ERROR ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
}

} // namespace

std::optional<HttpResponse> Transfer(const HttpRequest& request, const TransferLimits& limits)
{
    // A local static is initialised once, even when several threads make their first transfer
    // together.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);

    HttpResponse response;
    // Declared before the easy handle, so the list is freed only after the handle that uses it.
    const Owned<curl_slist, curl_slist_free_all> headers(NewHeaderList(request));
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);

    const std::optional<CURLcode> outcome = Perform(easy.get(), limits);
    if (!outcome) {
        return std::nullopt;
    }
    // Stays 0 when no answer came.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    response.result = ResultOf(*outcome, status);
    return response;
}

} // namespace fizz
