#pragma once

#include "Platform/RemoteFunctions.h"

namespace fizz {

class Accounts;
class LocalDatabase;

// Serves UserDataFunction: hands out the embedded server's key, and keeps one copy of the record for each account.
class LocalFunctions final : public RemoteFunctions {
public:
    LocalFunctions(LocalDatabase& database, const Accounts& accounts, std::string bearerKey);

    Reply<Json> Call(RemoteFunction function, Json request) override;

private:
    Answer<Json> Serve(const Json& request, const std::string& account);
    Json Load(const std::string& account);

    LocalDatabase& _database;
    const Accounts& _accounts;
    std::string _bearerKey;
};

} // namespace fizz
