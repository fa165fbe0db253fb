#pragma once

#include "Engine/Net/Http.h"

#include <optional>

// JSON requests to the maker's server. Without a token of their own they carry the one that was set, if any.
namespace fizz::RequestHelper {

HttpCall GetJsonAsync(std::string url, std::optional<std::string> token = {});
HttpCall PostJsonAsync(std::string url, std::string jsonPayload, std::optional<std::string> token = {});

// Says whether it has taken the token; an empty one it does not.
bool SetToken(std::string token);
void ClearToken();

} // namespace fizz::RequestHelper
