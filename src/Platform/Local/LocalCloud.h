/*
 * Declares the local cloud, which has nothing to release, and a remote configuration that keeps
 * its active values in the database.
 */
#pragma once

#include "Platform/Cloud.h"
#include "Platform/RemoteConfiguration.h"

namespace fizz {

class LocalDatabase;

class LocalCloud final : public Cloud {
public:
    Reply<> CheckDependencies() override;
    void Release() override {}
};

// Its server is the table [remote] of the settings.
class LocalRemoteConfiguration final : public RemoteConfiguration {
public:
    explicit LocalRemoteConfiguration(LocalDatabase& database);

    Reply<> SetDefaults(Values defaults) override;
    Reply<> Fetch() override;
    Reply<> Activate() override;
    Values All() const override;

private:
    void StoreActiveValues();

    LocalDatabase& _database;
    Values _defaults;
    // Waits here until Activate; All does not show it.
    Values _fetched;
    Values _active;
};

} // namespace fizz
