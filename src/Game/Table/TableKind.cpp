/*
 * Lets code read and write tables without knowing their row types. KindOf knows the concrete table
 * class and hands its rows on as untyped pointers; the base class moves values between those rows
 * and JSON through the list of columns. The registry holds one shared KindOf for each listed class
 * and is searched by name or by type.
 */
#include "Game/Table/TableKind.h"

#include "Game/Table/AllTables.h"

namespace fizz {
namespace {

constexpr const char* FirstKeyName = "mFirstKey";
constexpr const char* SecondKeyName = "mSecondKey";
constexpr const char* DataListName = "mDataList";

KeyTexts ReadKeys(const Json& keys)
{
    KeyTexts texts;
    std::ranges::transform(keys.AsArray(), std::back_inserter(texts), &Json::AsString);
    return texts;
}

// The casts are unchecked, so a table passed in must be a T; MakeEmpty gives a matching one.
template <class T>
class KindOf final : public TableKind {
public:
    using Row = T::Row;

    // The private constructor leaves this as the only way to get a kind. It returns the base
    // pointer so that KindsOf can put all kinds into one array.
    static const TableKind* Instance()
    {
        static const KindOf kind;
        return &kind;
    }

    const std::type_info& Type() const override { return typeid(T); }
    const std::type_info& RowType() const override { return typeid(Row); }
    std::unique_ptr<TableBase> MakeEmpty() const override { return std::make_unique<T>(); }

    void ReadAsset(TableBase& table, const Json& asset) const override
    {
        // Rows and keys are all read before the table is touched, so an error while reading them
        // leaves its old content. An error in the keys themselves arises later, in Load, when the
        // rows are already replaced.
        static_cast<T&>(table).SetDataList(ReadRows(asset[DataListName].AsArray()), ReadKeys(asset[FirstKeyName]),
                                           ReadKeys(asset[SecondKeyName]));
    }

    void SetRows(TableBase& table, std::span<const Json> rows) const override
    {
        // No keys are stored here, so the table derives them from the rows.
        static_cast<T&>(table).SetRows(ReadRows(rows));
    }

    Json::Array WriteRows(const TableBase& table) const override
    {
        Json::Array rows;
        for (const Row& row : static_cast<const T&>(table).DataList()) {
            rows.push_back(WriteRow(&row));
        }
        return rows;
    }

private:
    KindOf() : TableKind(reflect::TypeName<T>, ColumnsOf<Row>()) {}

    std::vector<Row> ReadRows(std::span<const Json> stored) const
    {
        // The rows are value-initialized up front, which is what gives a column missing from the
        // JSON its default.
        std::vector<Row> rows(stored.size());
        for (size_t position = 0; position < rows.size(); ++position) {
            ReadRow(&rows[position], stored[position], position);
        }
        return rows;
    }
};

template <class... Tables>
auto KindsOf()
{
    return std::array{KindOf<Tables>::Instance()...};
}

} // namespace

std::span<const TableKind* const> TableKind::All()
{
    // Built on the first call and kept from then on, so the returned span stays valid and
    // iterators from separate calls to All can be compared.
    static const auto kinds =
        KindsOf<ADTable, BuffTable, ConfigTable, CostumeBookClassTable, CostumeBookTable, CostumeCombineTable,
                CostumePartTable, CostumeTable, CostumeUpgradeTable, CustomerTable, DailyMissionTable,
                DailyProgressTable, EventShopTable, FacilityTable, GachaRatioTable, GachaTable, GroupElementTable,
                GroupTable, GroupTimingTable, ItemTable, LangControlTable, MachineTable, ManagerUpgradeTable,
                MapThemaTable, NPCTable, PackageTable, ProductHireTable, ProductJumpTable, ProductMakeTimeTable,
                ProductPriceTable, ProductTable, RouletteTable, SampleTable, ShopTable, ShowButtonTable,
                StageHireStaffTable, StageListTable, StageManagementUpgradeTable, StageMissionTable, StageProgressTable,
                StageRewardTable, StageTable, StageTopMissionTable, StageTypeTable, StageUpgradeTable, StartPopupTable,
                StepPackageElementTable, StepPackageTable, StorePriceTable, StringTable, Table_LocalNotification,
                TagStringTable, UpgradeStageHireTable, UpgradeStageTable, UpgradeTable, WeeklyProgressTable>();
    return kinds;
}

const TableKind* TableKind::Find(std::string_view name)
{
    const auto found = std::ranges::find(All(), name, &TableKind::Name);
    return found != All().end() ? *found : nullptr;
}

// Unlike Find, this treats a miss as a programming error and throws, since a table class must be
// in the list above.
const TableKind& TableKind::Of(const std::type_info& type)
{
    const auto found = std::ranges::find(All(), type, &TableKind::Type);
    if (found == All().end()) {
        throw std::logic_error(fmt::format("{} is not listed among the tables", type.name()));
    }
    // One dereference for the iterator, one for the pointer stored in the array.
    return **found;
}

// The name StageTable gives "Table/StageTable.json".
std::string TableKind::Address() const
{
    return fmt::format("Table/{}.json", _name);
}

// Writes the keys as the table holds them rather than deriving them again, so ReadAsset gets back
// the same lists.
Json TableKind::WriteAsset(const TableBase& table) const
{
    Json asset;
    asset.Set(FirstKeyName, Json::Array(table.FirstKey().begin(), table.FirstKey().end()));
    asset.Set(SecondKeyName, Json::Array(table.SecondKey().begin(), table.SecondKey().end()));
    asset.Set(DataListName, WriteRows(table));
    return asset;
}

// The row must be of this kind's RowType, because the columns read it through an untyped pointer.
Json TableKind::WriteRow(const void* row) const
{
    Json::Object stored;
    for (const Column& column : _columns) {
        stored.emplace_back(column.name, column.get(row));
    }
    return stored;
}

void TableKind::ReadRow(void* row, const Json& stored, size_t position) const
{
    if (!stored.IsObject()) {
        throw TableError(fmt::format("row {}: it has no columns", position + 1));
    }
    // Going by the columns rather than by the stored members means that a member without a column
    // is ignored.
    for (const Column& column : _columns) {
        try {
            if (const Json* value = stored.Find(column.name)) {
                column.set(row, *value);
            }
        } catch (const JsonError& error) {
            // Adds the row and column to the cause: a bad UnlockCost at position 3 is reported as
            // "row 4: UnlockCost: " and the JSON error's own text.
            throw TableError(fmt::format("row {}: {}: {}", position + 1, column.name, error.what()));
        }
    }
}

} // namespace fizz
