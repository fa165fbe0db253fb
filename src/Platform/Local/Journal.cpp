/*
 * Keeps reports as rows of the events table, with their parameters as JSON text. Add writes and
 * trims, and a failing database costs it only a warning. Entries and Named read back through
 * Query, so there the same failure throws StoreError.
 */
#include "Platform/Local/Journal.h"

#include "Engine/Base/Json.h"
#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

namespace fizz {

// Parameters are kept as a list of pairs, since a name may occur twice.
void Journal::Add(std::string_view service, std::string_view name, const Parameters& parameters)
{
    if (Faults().reports != Fault::none) {
        return;
    }
    Json pairs = Json::Array{};
    for (const auto& [key, value] : parameters) {
        pairs.Add(Json::Array{key, value});
    }
    _database.TryQuery("INSERT INTO events (service, name, parameters) VALUES (?, ?, ?)",
                       {std::string(service), std::string(name), pairs.ToString()});
    // With 1500 as the newest id and room for 1000, ids up to 500 go and 501 to 1500 stay. In an
    // empty table max(id) is null, and nothing is deleted.
    _database.TryQuery("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", {int64_t{Capacity}});
}

std::vector<Journal::Entry> Journal::Entries(std::string_view service) const
{
    std::vector<Entry> entries;
    for (const Database::Row& row :
         _database.Query("SELECT name, parameters FROM events WHERE service = ? ORDER BY id", {std::string(service)})) {
        Entry entry{.name = TextOf(row[0])};
        const Json pairs = Json::Parse(TextOf(row[1]));
        for (const Json& pair : pairs.AsArray()) {
            entry.parameters.emplace_back(pair.AsArray().at(0).AsString(), pair.AsArray().at(1).AsString());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Parameters> Journal::Named(std::string_view service, std::string_view name) const
{
    std::vector<Parameters> found;
    // Entries returns its own copies, so the parameters can be moved out.
    for (Entry& entry : Entries(service)) {
        if (entry.name == name) {
            found.push_back(std::move(entry.parameters));
        }
    }
    return found;
}

} // namespace fizz
