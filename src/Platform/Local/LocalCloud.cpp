/*
 * Answers for the cloud's start and for remote configuration. Values move through stages: Fetch
 * copies the settings into _fetched, Activate makes them _active and stores them for the next run,
 * and All lays them over the defaults.
 */
#include "Platform/Local/LocalCloud.h"

#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

namespace fizz {

Reply<> LocalCloud::CheckDependencies()
{
    return AnswerLater(Faults().cloud);
}

LocalRemoteConfiguration::LocalRemoteConfiguration(LocalDatabase& database) : _database(database)
{
    for (const Database::Row& row : database.TryQuery("SELECT key, value FROM remote_values")) {
        _active[TextOf(row[0])] = TextOf(row[1]);
    }
    // So an Activate without a Fetch before it changes nothing.
    _fetched = _active;
}

Reply<> LocalRemoteConfiguration::SetDefaults(Values defaults)
{
    _defaults = std::move(defaults);
    return AnswerLater(Fault::none);
}

Reply<> LocalRemoteConfiguration::Fetch()
{
    const bool isGarbled = Faults().remoteConfig == Fault::nonsense;
    return AnswerLater<std::monostate>(isGarbled ? Fault::none : Faults().remoteConfig, [this, isGarbled] {
        _fetched = Settings::Get().remote;
        if (isGarbled) {
            // Adds the defaults' names that the settings lack, so that those values turn to
            // nonsense as well.
            _fetched.insert(_defaults.begin(), _defaults.end());
            for (auto& [key, value] : _fetched) {
                value = Nonsense;
            }
        }
        return Answer<>{};
    });
}

Reply<> LocalRemoteConfiguration::Activate()
{
    return AnswerLater<std::monostate>(Fault::none, [this] {
        // The exchange returns the former values, so the table is rewritten only when something
        // changed.
        if (std::exchange(_active, _fetched) != _fetched) {
            StoreActiveValues();
        }
        return Answer<>{};
    });
}

void LocalRemoteConfiguration::StoreActiveValues()
{
    _database.Transact([this] {
        // Names that are no longer active must go too, which inserting alone would not do.
        _database.Query("DELETE FROM remote_values");
        for (const auto& [key, value] : _active) {
            _database.Query("INSERT INTO remote_values (key, value) VALUES (?, ?)", {key, value});
        }
    });
}

RemoteConfiguration::Values LocalRemoteConfiguration::All() const
{
    Values values = _active;
    // insert leaves existing names alone: active a=1 with defaults a=0 and b=2 gives a=1 and b=2.
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

} // namespace fizz
