/*
 * Builds JSON requests with a common timeout and headers and hands them to HttpClient. Both kinds
 * of request go through Send, which falls back to one token shared through the engine; SetToken
 * and ClearToken change that same string.
 */
#include "Game/Service/Mail/RequestHelper.h"

#include "Engine/Engine.h"

namespace fizz::RequestHelper {
namespace {

constexpr float TimeoutSeconds = 30;

struct DefaultToken {
    std::string text;
};

std::string& Token()
{
    return Engine::Get().Shared<DefaultToken>().text;
}

HttpCall Send(HttpRequest request, const std::optional<std::string>& token)
{
    request.timeout = TimeoutSeconds;
    request.headers.emplace_back("Content-Type", "application/json");
    // An explicit token wins even when it is empty: the shared one is then ignored and no
    // Authorization header is added. The value is copied here, so a later SetToken leaves this
    // request alone.
    if (const std::string bearer = token.value_or(Token()); !bearer.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + bearer);
    }
    return HttpClient::Instance().Send(std::move(request));
}

} // namespace

HttpCall GetJsonAsync(std::string url, std::optional<std::string> token)
{
    return Send({.url = std::move(url)}, token);
}

HttpCall PostJsonAsync(std::string url, std::string jsonPayload, std::optional<std::string> token)
{
    return Send({.method = HttpMethod::Post, .url = std::move(url), .body = std::move(jsonPayload)}, token);
}

bool SetToken(std::string token)
{
    if (token.empty()) {
        return false;
    }
    Token() = std::move(token);
    return true;
}

void ClearToken()
{
    Token().clear();
}

} // namespace fizz::RequestHelper
