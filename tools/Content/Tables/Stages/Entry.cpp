/*
 * Wraps toml++ nodes so that a stage file can be read key by key, with each failure naming its key
 * and line. Read parses the file into a Document that all its entries share, and operator[], Items
 * and Members walk down from the top. The constructor notes each node that an entry is made for,
 * and RefuseUnread, to be called after the reading, fails at a key whose node was not noted.
 */
#include "Content/Tables/Stages/Entry.h"

#include <toml++/toml.h>

namespace fizz::content {

namespace {

toml::node_view<const toml::node> View(const void* value)
{
    // The pointer must have been stored as a toml::node*, as a cast from void* does not adjust it.
    // Hence the cast in Read.
    return toml::node_view(static_cast<const toml::node*>(value));
}

} // namespace

struct Entry::Document {
    toml::table top;
    std::set<const void*> askedFor;
};

Entry::Entry(std::shared_ptr<Document> document, const void* value, std::string key, Location location)
    : _document(std::move(document)), _value(value), _key(std::move(key)), _location(std::move(location))
{
    // A missing value keeps the location it was given, its parent's, so a failure still names a
    // line nearby.
    if (value) {
        _location.line = int(View(value).node()->source().begin.line);
        _document->askedFor.insert(value);
    }
}

Entry Entry::Read(const std::filesystem::path& file)
{
    try {
        const auto document = std::make_shared<Document>(toml::parse(ReadFile(file)));
        return {document, static_cast<const toml::node*>(&document->top), file.stem(), {file}};
    } catch (const toml::parse_error& error) {
        throw EntryError({file, int(error.source().begin.line)}, std::string(error.description()));
    }
}

Entry Entry::operator[](std::string_view key) const
{
    // A key looked up in a missing value, or in one that is no table, gives another missing entry,
    // so lookups can be chained.
    return {_document, View(_value)[key].node(), std::string(key), _location};
}

std::vector<Entry> Entry::Items() const
{
    std::vector<Entry> items;
    if (const toml::array* list = View(_value).as_array()) {
        for (const toml::node& item : *list) {
            items.push_back({_document, &item, _key, _location});
        }
    } else if (*this) {
        Fail("a list is expected");
    }
    return items;
}

std::vector<Entry> Entry::Members() const
{
    std::vector<Entry> members;
    if (const toml::table* table = View(_value).as_table()) {
        for (const auto& [key, value] : *table) {
            members.push_back((*this)[key.str()]);
        }
    } else if (*this) {
        Fail("a table is expected");
    }
    return members;
}

template <class T>
T Entry::As(std::string_view kind) const
{
    // toml++ converts a whole number where a double is wanted, so 3 serves for 3.0.
    const std::optional<T> value = View(_value).value<T>();
    if (!value) {
        Fail("{} is expected", kind);
    }
    return *value;
}

bool Entry::IsText() const
{
    return View(_value).is_string();
}

std::string Entry::Text() const
{
    return As<std::string>("a text");
}

bool Entry::Flag() const
{
    return As<bool>("true or false");
}

int Entry::Integer() const
{
    return As<int>("a whole number");
}

float Entry::Number() const
{
    return float(As<double>("a number"));
}

BigInt Entry::Amount() const
{
    if (View(_value).is_integer()) {
        return As<int64_t>("an amount");
    }
    // By its decimal digits, as the nearest double to 1e30 is not round.
    double digits = As<double>("an amount");
    unsigned zeros = 0;
    // 2.5e30 is divided 22 times to 2.5e8, rounded to 250000000 and multiplied by 10^22. Infinity
    // would never shrink, so it must not enter the loop.
    for (; std::isfinite(digits) && digits > 1e9; digits /= 10) {
        ++zeros;
    }
    return BigInt::FromDouble(std::round(digits)) * BigInt::Pow(10, zeros);
}

std::vector<float> Entry::Numbers(size_t count) const
{
    std::vector<float> numbers;
    std::ranges::transform(Items(), std::back_inserter(numbers), &Entry::Number);
    if (numbers.size() != count) {
        Fail("{} numbers are expected", count);
    }
    return numbers;
}

Vec2 Entry::Point() const
{
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Box Entry::Area() const
{
    const std::vector<float> numbers = Numbers(4);
    // Equal sides pass, as a fence is an area without width or height.
    if (numbers[0] > numbers[2] || numbers[1] > numbers[3]) {
        Fail("write left, bottom, right, top");
    }
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Entry::RefuseUnread() const
{
    if (const toml::table* table = View(_value).as_table()) {
        for (const auto& [key, value] : *table) {
            // Looked up before the member is made, because making an entry adds its node to
            // askedFor.
            const bool wasAskedFor = _document->askedFor.contains(&value);
            const Entry member = (*this)[key.str()];
            if (!wasAskedFor) {
                member.Fail("there is no such key");
            }
            member.RefuseUnread();
        }
    } else if (View(_value).is_array()) {
        std::ranges::for_each(Items(), &Entry::RefuseUnread);
    }
}

} // namespace fizz::content
