/*
 * Turns the CSV files under tables into rows of the draft. ReadSheets picks the table by the name
 * of a file's folder and gives each file a Sheet of its own, whose first line that is neither
 * blank nor a comment names the columns. Each later line is split into cells, the ranges among
 * them settle how many rows it makes, and its columns are filled before the rows go to the draft.
 * The helpers throw a LineError, which Read turns into a report with file and line, so one bad
 * line does not hide what is wrong with the next.
 */
#include "Content/Tables/Sheets.h"

#include "Content/Tables/Curve.h"
#include "Engine/Base/Parse.h"

namespace fizz::content {
namespace {

// What is wrong with one line.
struct LineError : std::runtime_error {
    template <class... Args>
    explicit LineError(fmt::format_string<Args...> cause, Args&&... args)
        : runtime_error(fmt::format(cause, std::forward<Args>(args)...))
    {
    }
};

// Blanks around a cell are dropped. A cell in quotes may hold commas, and "" for a quote.
std::vector<std::string> SplitCells(std::string_view line)
{
    // One cell is there from the start, so a line without commas gives one cell, and a trailing
    // comma adds an empty last one.
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // The doubled quote must be tried before the single one, which would end the quoting. So
        // "a ""b"", c" is the one cell a "b", c.
        if (isQuoted && line.substr(at).starts_with("\"\"")) {
            cells.back() += line[++at];
        } else if (line[at] == '"') {
            isQuoted = !isQuoted;
        } else if (line[at] == ',' && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[at];
        }
    }
    if (isQuoted) {
        throw LineError("a quote is not closed");
    }
    for (std::string& cell : cells) {
        cell = std::string(Trim(cell));
    }
    return cells;
}

bool IsWholeNumber(const Column& column)
{
    return column.type == ColumnType::Integer || column.type == ColumnType::Amount;
}

struct Range {
    int first = 0;
    int count = 1;
};

// "1..200".
std::optional<Range> ParseRange(std::string_view cell)
{
    constexpr int MostRows = 100'000;
    const size_t dots = cell.find("..");
    if (dots == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> first = ParseInt(cell.substr(0, dots));
    const std::optional<int> last = ParseInt(cell.substr(dots + 2));
    // The difference is taken in 64 bits, as the ends may lie further apart than an int can hold.
    // "1..100000" passes with 100000 rows, "0..100000" does not.
    if (!first || !last || *last < *first || int64_t{*last} - *first >= MostRows) {
        throw LineError("\"{}\" is no range", cell);
    }
    return Range{*first, *last - *first + 1};
}

class Sheet {
public:
    Sheet(Draft& draft, const TableKind& kind) : _draft(draft), _kind(kind) {}

    void Read(const std::filesystem::path& file)
    {
        const std::string text = ReadFile(file);
        Location location{file};
        for (const std::string_view line : Split(text, '\n')) {
            // Skipped lines are counted too, so that a report names the line as an editor shows
            // it.
            ++location.line;
            if (Trim(line).empty() || Trim(line).starts_with('#')) {
                continue;
            }
            try {
                if (_columns.empty()) {
                    _columns = ReadHeading(SplitCells(line));
                } else {
                    ReadLine(SplitCells(line), location);
                }
            } catch (const LineError& error) {
                _draft.Report(location, "{}: {}", _kind.Name(), error.what());
                // Without a heading no later line can be matched to columns, so the reading of
                // this file ends.
                if (_columns.empty()) {
                    return;
                }
            }
        }
    }

private:
    std::vector<const Column*> ReadHeading(const std::vector<std::string>& names) const
    {
        std::vector<const Column*> columns;
        for (const std::string& name : names) {
            const auto found = std::ranges::find(_kind.Columns(), name, &Column::name);
            if (found == _kind.Columns().end()) {
                throw LineError("there is no column \"{}\"", name);
            }
            if (std::ranges::count(names, name) > 1) {
                throw LineError("the column {} stands twice", name);
            }
            columns.push_back(&*found);
        }
        return columns;
    }

    void ReadLine(const std::vector<std::string>& cells, const Location& location)
    {
        if (cells.size() != _columns.size()) {
            throw LineError("{} cells stand under {} columns", cells.size(), _columns.size());
        }
        // The rows are filled completely before the first one is added, so a bad cell leaves
        // nothing of its line in the draft.
        std::vector<Json> rows(size_t(CountRows(cells)), Json::Object{});
        for (size_t at = 0; at < cells.size(); ++at) {
            if (!cells[at].empty()) {
                FillColumn(rows, *_columns[at], cells[at]);
            }
        }
        for (Json& row : rows) {
            _draft.Add(_kind, std::move(row), location);
        }
    }

    // A line with a range in it stands for that many rows.
    int CountRows(const std::vector<std::string>& cells) const
    {
        // Ranges count in whole-number columns alone; elsewhere two dots are ordinary text. "1..3"
        // beside "11..13" makes three rows, beside "1..4" it is an error.
        std::optional<int> count;
        for (size_t at = 0; at < cells.size(); ++at) {
            if (const std::optional<Range> range =
                    IsWholeNumber(*_columns[at]) ? ParseRange(cells[at]) : std::nullopt) {
                if (count && *count != range->count) {
                    throw LineError("its ranges differ in length");
                }
                count = range->count;
            }
        }
        return count.value_or(1);
    }

    void FillColumn(std::vector<Json>& rows, const Column& column, const std::string& cell) const
    {
        const std::string text = ResolveName(column, cell);
        if (!IsWholeNumber(column)) {
            const Json value = ReadValue(column, text);
            for (Json& row : rows) {
                row.Set(column.name, value);
            }
            return;
        }
        const std::vector<BigInt> numbers = ReadNumbers(column, text, int(rows.size()));
        for (size_t at = 0; at < rows.size(); ++at) {
            // A number that comes back changed from an int is too large for the column. Amounts
            // may be larger and are not held to this.
            if (column.type == ColumnType::Integer && numbers[at] != numbers[at].ToInt()) {
                throw LineError("{}: {} does not fit 32 bits", column.name, numbers[at]);
            }
            rows[at].Set(column.name, column.type == ColumnType::Amount ? StoreAmount(numbers[at]) : Json(numbers[at]));
        }
    }

    // A name such as Text::NeedMoney stands for its number, in any column.
    std::string ResolveName(const Column& column, const std::string& cell) const
    {
        if (cell.find("::") == std::string::npos) {
            return cell;
        }
        const std::optional<int> value = _draft.Resolve(cell);
        if (!value) {
            throw LineError("{}: there is no {}", column.name, cell);
        }
        return std::to_string(*value);
    }

    // A plain number is repeated for each row, a range becomes a curve that starts at its first
    // number and adds 1, and other text is tried as a curve of its own. "5..8" turns into "5 +1"
    // over four rows.
    static std::vector<BigInt> ReadNumbers(const Column& column, const std::string& text, int count)
    {
        if (const std::optional<BigInt> number = BigInt::Parse(text)) {
            return std::vector(size_t(count), *number);
        }
        const std::optional<Range> range = ParseRange(text);
        // The search starts at the second character, so a leading sign is no rule. A rule needs a
        // line of several rows, which only a range in another cell can give.
        const bool hasRule = count > 1 && text.find_first_of("*+-", 1) != std::string::npos;
        const std::optional<Curve> curve = Curve::Parse(range     ? fmt::format("{} +1", range->first)
                                                        : hasRule ? text
                                                                  : "");
        if (!curve) {
            throw LineError("{}: \"{}\" is no whole number{}", column.name, text, count > 1 ? " and no curve" : "");
        }
        return curve->Values(count);
    }

    static Json ReadValue(const Column& column, const std::string& text)
    {
        if (column.type == ColumnType::Text) {
            return text;
        }
        if (column.type == ColumnType::Real) {
            const std::optional<float> number = ParseFloat(text);
            if (!number) {
                throw LineError("{}: \"{}\" is no number", column.name, text);
            }
            return *number;
        }
        // What parses need not be a member, so the value is looked up as well. An EnumName column
        // stores the member's name, other enum columns its number.
        const std::optional<int> value = column.members->Parse(text);
        if (!value || !column.members->Find(*value)) {
            throw LineError("{}: \"{}\" is no {}", column.name, text, column.members->Name());
        }
        return column.type == ColumnType::EnumName ? Json(column.members->ToString(*value)) : Json(*value);
    }

    Draft& _draft;
    const TableKind& _kind;
    // In the order of the heading, so the cell at an index belongs to the column at that index.
    // Empty until a heading has been read, which is how Read knows what to expect.
    std::vector<const Column*> _columns;
};

} // namespace

void ReadSheets(Draft& draft)
{
    for (const std::filesystem::path& file : draft.Files("tables", ".csv")) {
        const std::string name = file.parent_path().filename();
        if (const TableKind* kind = TableKind::Find(name)) {
            Sheet(draft, *kind).Read(file);
        } else {
            draft.Report({file}, "there is no table \"{}\"", name);
        }
    }
}

} // namespace fizz::content
