#pragma once

#include "Engine/Base/Json.h"
#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

struct RemoteFunction {
    std::string_view region;
    std::string_view name;

    bool operator==(const RemoteFunction&) const = default;
};

// The game's one function, which goes by the request's "type":
//   {"type": "secret"}                    {"result": 1, "receiptLedgraKey": the bearer key of the maker's server}
//   {"type": "save", "gamedata": text}    {"result": 1}
//   {"type": "load"}                      {"result": 1, "items": {"type", "date", "gamedata"}}, or {"result": 0}
inline constexpr RemoteFunction UserDataFunction{"asia-northeast1", "UserData"};

// Functions that run in the cloud, on behalf of the signed-in account.
class RemoteFunctions : public Service<RemoteFunctions> {
public:
    virtual Reply<Json> Call(RemoteFunction function, Json request) = 0;
};

} // namespace fizz
