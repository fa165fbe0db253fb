#pragma once

#include "Engine/Routine/Routine.h"
#include "Game/Table/Table.h"

#include <memory>

namespace fizz {

class Assets;

// The registry: one table of each class. Readers go through the free function GetTable<T>().
class Tables {
public:
    // The registry's asset, and its one member: the addresses of the tables, in the order they load in.
    static constexpr const char* Address = "Tables";
    static constexpr const char* ListName = "tableList";

    // The running game's, which is empty until it has been created.
    static Tables& Instance();
    static bool IsCreate() { return Instance()._isCreate; }

    // Reads one table ahead of the others, into the running game's, for what shows before they are created: the texts
    // of the quit popup, which the back key opens from the first step. Create reads it again with the rest. It only
    // throws.
    template <class T>
    static void ReadAhead()
    {
        ReadAhead(typeid(T));
    }
    // Whether the running game's holds a table of that class, read ahead or created.
    template <class T>
    static bool Has()
    {
        return Instance().GetTable<T>() != nullptr;
    }

    // Loads the running game's tables anew. When that fails the game cannot start: it is asked to quit, and the error
    // ends the routine that awaits this one.
    static Routine Create();

    // The same at once, for tools and tests; it only throws.
    static void Create_Editor();

    // Throws a TableError that names the table, the row and the cause.
    static Tables Read(const Assets& assets);

    // A table of every class, without rows.
    static Tables MakeEmpty();

    // Builds every table's lookups again.
    void Load();

    // Null when there is no table of exactly that class.
    TableBase* GetTable(const std::type_info& type) const;
    template <class T>
    T* GetTable() const
    {
        return static_cast<T*>(GetTable(typeid(T)));
    }

    // Appends a table, and drops the one of its class that was there.
    void AddTable(std::unique_ptr<TableBase> table);

    int Count() const { return int(_tableList.size()); }

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<TableBase> table;
    };

    static void ReadAhead(const std::type_info& type);

    std::vector<Entry> _tableList;
    bool _isCreate = false;
};

} // namespace fizz
