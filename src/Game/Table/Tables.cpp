/*
 * Reads the game's tables from the assets and files them by class in one registry. A full read
 * turns the registry asset's addresses into kinds, builds a table for each into a separate set,
 * and puts that set in the running game's place as a whole. Lookups then go by the exact type_info
 * of a class.
 */
#include "Game/Table/Tables.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"
#include "Game/Table/TableKind.h"

namespace fizz {
namespace {

// Hands an asset to `use`, and puts its address in front of whatever goes wrong.
void ReadAsset(const Assets& assets, const std::string& address, const std::function<void(const Json&)>& use)
{
    try {
        if (!assets.Exists(address)) {
            throw TableError("it is missing from the content");
        }
        use(Json::Parse(assets.Read(address).value_or("")));
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error, or what derives from it, gets the address; other exceptions
        // pass through unchanged.
        throw TableError(fmt::format("Cannot load {}: {}", address, error.what()));
    }
}

std::unique_ptr<TableBase> ReadTable(const Assets& assets, const TableKind& kind)
{
    std::unique_ptr<TableBase> table = kind.MakeEmpty();
    ReadAsset(assets, kind.Address(), [&](const Json& asset) { kind.ReadAsset(*table, asset); });
    return table;
}

const TableKind& KindAt(const std::string& address)
{
    const auto found = std::ranges::find(TableKind::All(), address, &TableKind::Address);
    if (found == TableKind::All().end()) {
        throw TableError(fmt::format("the game has no table {}", address));
    }
    return **found;
}

} // namespace

const TableBase& GetLoadedTable(const std::type_info& type)
{
    const TableBase* table = Tables::Instance().GetTable(type);
    if (!table) {
        throw std::logic_error(fmt::format("{} is not loaded", TableKind::Of(type).Name()));
    }
    return *table;
}

Tables& Tables::Instance()
{
    return Engine::Get().Shared<Tables>();
}

Routine Tables::Create()
{
    // Lets the loading screen show first.
    co_await NextFrame();
    try {
        Create_Editor();
    } catch (const TableError&) {
        Engine::Get().RequestQuit();
        throw;
    }
}

void Tables::Create_Editor()
{
    // The right side runs first, so when Read throws, the running game keeps the tables it had. On
    // success the old tables are destroyed, those read ahead included, and references to them
    // dangle.
    Instance() = Read(Engine::Get().assets());
}

Tables Tables::Read(const Assets& assets)
{
    std::vector<const TableKind*> kinds;
    // Every address is matched to a kind before the first table is read, so an unknown one fails
    // early.
    ReadAsset(assets, Address, [&](const Json& registry) {
        for (const Json& address : registry[ListName].AsArray()) {
            kinds.push_back(&KindAt(address.AsString()));
        }
    });

    Tables tables;
    for (const TableKind* kind : kinds) {
        tables.AddTable(ReadTable(assets, *kind));
    }
    // The flag travels with the set, so IsCreate turns true with the assignment in Create_Editor
    // and not after ReadAhead.
    tables._isCreate = true;
    return tables;
}

void Tables::ReadAhead(const std::type_info& type)
{
    Instance().AddTable(ReadTable(Engine::Get().assets(), TableKind::Of(type)));
}

Tables Tables::MakeEmpty()
{
    Tables tables;
    for (const TableKind* kind : TableKind::All()) {
        tables.AddTable(kind->MakeEmpty());
    }
    tables._isCreate = true;
    return tables;
}

void Tables::Load()
{
    for (const Entry& entry : _tableList) {
        entry.table->Load();
    }
}

TableBase* Tables::GetTable(const std::type_info& type) const
{
    // The game is one program, in which a class has one type_info: comparing addresses spares comparing names.
    const auto found = std::ranges::find(_tableList, &type, &Entry::type);
    return found != _tableList.end() ? found->table.get() : nullptr;
}

void Tables::AddTable(std::unique_ptr<TableBase> table)
{
    const TableBase& added = *table;
    const std::type_info* type = &typeid(added);
    // A replaced table moves to the end: adding a new B to A, B, C leaves A, C, B, and Load
    // follows that order.
    std::erase_if(_tableList, [type](const Entry& entry) { return entry.type == type; });
    _tableList.push_back({type, std::move(table)});
}

} // namespace fizz
