/*
 * Gathers the texts of all languages into one table row per text, and writes a C++ header of ids
 * for each English file. TextReader keeps the rows in a map by key while ReadTexts leads it
 * through three passes: the English files create the rows, the translations fill in their columns,
 * and AddRows hands the rows to the draft. The order matters, because a translation can only join
 * a text that English has already made known. Mistakes are reported to the draft with their place,
 * and reading goes on.
 */
#include "Content/Tables/Texts.h"

#include "Engine/Base/Hash.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/ConfigTables.h"

#include <fmt/ranges.h>
#include <toml++/toml.h>

namespace fizz::content {
namespace {

// Stated ids lie below this and ids made from names lie at or above it, so the two kinds cannot
// meet.
constexpr int FirstNamedId = 200'000;

struct Entry {
    std::string key; // A name, or an id in decimal.
    std::optional<int> id;
    std::string text;
    Location location;
};

// The pointer must point into LanguageFolders itself, as the position there gives the language:
// "en" is 1, "ko" is 2.
Language LanguageOf(const std::string_view* folder)
{
    return Language(folder - LanguageFolders + 1);
}

bool IsName(std::string_view key)
{
    const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z' && std::ranges::all_of(key, isLetterOrDigit);
}

// The numbers of a text's placeholders.
std::set<int> Placeholders(std::string_view text)
{
    // For "{0} of {1:N0}" this gives 0 and 1. An escaped "{{0}}" gives nothing: both braces are
    // skipped, and the number after them is read but not kept. Being a set, it ignores order and
    // repeats, which a translation may change.
    std::set<int> numbers;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const bool isEscaped = text.substr(open).starts_with("{{");
        text.remove_prefix(open + (isEscaped ? 2 : 1));
        if (const std::optional<int> number = ParseInt(text.substr(0, text.find_first_of(":}")));
            number && !isEscaped) {
            numbers.insert(*number);
        }
    }
    return numbers;
}

std::vector<std::string_view> LanguagesWithout(const StringTableData& row)
{
    std::vector<std::string_view> folders;
    // Taken by reference, since LanguageOf needs the address of the element in the array and not
    // that of a copy.
    for (const std::string_view& folder : LanguageFolders) {
        if ((row.*StringTableData::ColumnOf(LanguageOf(&folder))).empty()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

// Name = "text", Name = { id = 1050, text = "text" } or 1050 = "text".
std::optional<Entry> ReadEntry(std::string_view key, const toml::node& node, const Location& location)
{
    Entry entry{.key = std::string(key), .id = ParseInt(key), .location = location};
    std::optional<std::string> text = node.value_exact<std::string>();
    if (const toml::table* fields = node.as_table(); fields && fields->size() == 2 && IsName(key)) {
        // A missing or unfit id becomes 0, which ReadEnglish then reports as out of range.
        entry.id = (*fields)["id"].value<int>().value_or(0);
        text = (*fields)["text"].value_exact<std::string>();
    }
    if (!text || !(entry.id || IsName(key))) {
        return std::nullopt;
    }
    entry.text = *text;
    return entry;
}

std::vector<Entry> ReadEntries(Draft& draft, const std::filesystem::path& file)
{
    std::vector<Entry> entries;
    try {
        // A syntax error throws before the loop starts, so such a file yields no entries at all.
        for (const auto& [key, node] : toml::parse(ReadFile(file))) {
            const Location location{file, int(node.source().begin.line)};
            if (std::optional<Entry> entry = ReadEntry(key.str(), node, location)) {
                entries.push_back(std::move(*entry));
            } else {
                draft.Report(location, R"({}: write Name = "text", Name = {{ id = 1, text = "text" }} or 1 = "text")",
                             key.str());
            }
        }
    } catch (const toml::parse_error& error) {
        draft.Report({file, int(error.source().begin.line)}, "{}", error.description());
    }
    // The parsed table is ordered by key. Sorting by line brings back the order of the file, for
    // the reports and for the constants in the header.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.location.line; });
    return entries;
}

class TextReader {
public:
    explicit TextReader(Draft& draft) : _draft(draft) {}

    // English says which texts there are. Gives the header.
    std::string ReadEnglish(const std::filesystem::path& file)
    {
        std::string constants;
        for (const Entry& entry : ReadEntries(_draft, file)) {
            const int id = entry.id.value_or(IdOfTextName(entry.key));
            if (entry.id && (id <= 0 || id >= FirstNamedId)) {
                _draft.Report(entry.location, "{}: a stated id lies between 1 and {}", entry.key, FirstNamedId - 1);
            } else if (const auto earlier = _texts.find(entry.key); earlier != _texts.end()) {
                _draft.Report(entry.location, "{} is already at {}", entry.key, earlier->second.location.ToString());
            } else {
                Add(entry, id);
                constants += IsName(entry.key) ? fmt::format("inline constexpr int {} = {};\n", entry.key, id) : "";
            }
        }
        return fmt::format("#pragma once\n\n// Written by the content compiler from content/text/en/{}.\n"
                           "namespace fizz::Text {{\n\n{}\n}} // namespace fizz::Text\n",
                           file.filename().string(), constants);
    }

    // Matches by key alone: an id stated here is not looked at, and the text may come from any of
    // the English files.
    void ReadTranslation(const std::filesystem::path& file, Language language)
    {
        for (const Entry& entry : ReadEntries(_draft, file)) {
            const auto found = _texts.find(entry.key);
            if (found == _texts.end()) {
                _draft.Report(entry.location, "there is no English text {}", entry.key);
            } else if (Placeholders(entry.text) != Placeholders(found->second.row.String_En)) {
                _draft.Report(entry.location, "{} must have the placeholders of the English text", entry.key);
            } else {
                found->second.row.*StringTableData::ColumnOf(language) = entry.text;
            }
        }
    }

    void AddRows()
    {
        for (const auto& [key, text] : _texts) {
            if (const std::vector<std::string_view> lacking = LanguagesWithout(text.row); !lacking.empty()) {
                _draft.Report(text.location, "{} has no text in {}", key, fmt::join(lacking, ", "));
            }
            // A text with gaps is added all the same; the report above is what tells of them.
            _draft.Add<StringTable>(text.row, text.location);
        }
    }

private:
    struct KnownText {
        StringTableData row;
        Location location;
    };

    void Add(const Entry& entry, int id)
    {
        _texts[entry.key] = {{.Index = id, .String_En = entry.text}, entry.location};
        _draft.Define("Text::" + entry.key, id);
    }

    Draft& _draft;
    std::map<std::string, KnownText> _texts;
};

} // namespace

TextHeaders ReadTexts(Draft& draft)
{
    TextReader reader(draft);
    TextHeaders headers;
    for (const std::filesystem::path& file : draft.Files("text/en", ".toml")) {
        headers[file.stem()] = reader.ReadEnglish(file);
    }
    for (const std::filesystem::path& file : draft.Files("text", ".toml")) {
        const std::string folder = file.parent_path().filename();
        const auto* found = std::ranges::find(LanguageFolders, folder);
        if (found == std::end(LanguageFolders)) {
            draft.Report({file}, "\"{}\" is none of the languages {}", folder, fmt::join(LanguageFolders, ", "));
        } else if (found != LanguageFolders) {
            // English comes first in LanguageFolders and was read by the loop above, so it is
            // passed over here.
            reader.ReadTranslation(file, LanguageOf(found));
        }
    }
    reader.AddRows();
    return headers;
}

// The remainder keeps the sum between 200,000 and 2,147,483,646, so it cannot overflow an int.
// Changing the hash or FirstNamedId would give the named texts new ids.
int IdOfTextName(std::string_view name)
{
    // Should two names ever meet, the rule that keys are unique says so.
    return FirstNamedId + int(StableHash(name) % uint32_t(INT32_MAX - FirstNamedId));
}

} // namespace fizz::content
