/*
 * Finds the source location of a row that broke a rule and reports the rule there. Rules see
 * loaded rows without a file or line, so a row is written back to its stored form and searched for
 * among its table's rows; its position then picks the location kept by the draft.
 */
#include "Content/Tables/Rules/Checker.h"

#include "Game/Table/Enums/Goods.h"

namespace fizz::content {

bool Checker::IsGoods(int id)
{
    return id != 0 && IsDefined(GoodsType(id));
}

bool Checker::IsItem(int id) const
{
    return IsGoods(id) || Get<ItemTable>().Contains(id) || Get<CostumeTable>().Contains(id) ||
           Get<GachaTable>().Contains(id) || (id != 0 && IsDefined(SuperStaffType(id)));
}

// The row may be a copy, as those of a group are, so it is found by what it holds.
void Checker::ReportRow(const std::type_info& rowType, const void* row, const std::string& rule)
{
    // Several tables can share one row type, as the mission tables do, so the search goes on until
    // a table holds an equal row. Of two equal rows, the first one's location is reported.
    for (const TableKind* kind : TableKind::All()) {
        if (kind->RowType() != rowType) {
            continue;
        }
        const TableBase& table = *_tables.GetTable(kind->Type());
        // Each table is written out once, at its first report, and kept for later ones.
        const auto [entry, isNew] = _storedRows.try_emplace(kind);
        Json::Array& rows = entry->second;
        if (isNew) {
            rows = kind->WriteRows(table);
        }
        const size_t position = size_t(std::ranges::find(rows, kind->WriteRow(row)) - rows.begin());
        if (position < rows.size()) {
            // The position is valid for both lists only as long as the loaded table keeps the
            // order of the draft's rows.
            _draft.Report(_draft.RowsOf(*kind).locations[position], "{} {}: {}", kind->Name(),
                          table.DescribeKey(position), rule);
            return;
        }
    }
    _draft.Report({_draft.Folder()}, "a row that is missing: {}", rule);
}

void Checker::ReportTable(const TableKind& kind, const std::string& rule)
{
    _draft.Report({_draft.Folder() / "tables" / kind.Name()}, "{}: {}", kind.Name(), rule);
}

} // namespace fizz::content
