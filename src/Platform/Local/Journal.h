#pragma once

#include "Platform/Service.h"

namespace fizz {

class LocalDatabase;

// The table in which the stand-ins keep what the game has reported to them. Only the latest entries stay.
class Journal {
public:
    static constexpr int Capacity = 1000;

    struct Entry {
        std::string name;
        Parameters parameters;
    };

    explicit Journal(LocalDatabase& database) : _database(database) {}

    void Add(std::string_view service, std::string_view name, const Parameters& parameters = {});

    // Oldest first: all of one service's, or the parameters of those with that name.
    std::vector<Entry> Entries(std::string_view service) const;
    std::vector<Parameters> Named(std::string_view service, std::string_view name) const;

private:
    LocalDatabase& _database;
};

} // namespace fizz
