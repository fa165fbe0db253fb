/*
 * Reads an SVG sheet and gives each of its symbols as a sprite description and a small document of
 * its own. The Sheet first notes which piece of the file holds each id; DocumentFor then follows
 * the references from a symbol through those notes and copies just the pieces it reaches. Faults
 * are thrown as ArtError, and ReadSheet adds the symbol's name to those that concern one.
 */
#include "Content/Art/Sheet.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace fizz::art {
namespace {

// In units of the viewBox, before a scale is applied.
constexpr float LargestSide = 2048;

// Visits an element before its children. The node it starts from is visited whatever its type;
// below that, text and the like are skipped.
void ForEachElement(pugi::xml_node element, const auto& visit)
{
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            ForEachElement(child, visit);
        }
    }
}

// The ids that an element names itself, as href="#id" or url(#id).
std::vector<std::string> References(pugi::xml_node element)
{
    constexpr std::string_view Url = "url(#";
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        }
        // One value may hold several: "url(#glow) url(#soft)" gives glow and soft. The search goes
        // on behind each match, or it would find the same one for ever.
        for (size_t at = value.find(Url); at != value.npos; at = value.find(Url, at)) {
            at += Url.size();
            ids.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

// A missing attribute gives nullopt, which lets the caller choose a default, while a malformed one
// throws. Commas count as spaces.
template <size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(pugi::xml_node symbol, const char* name)
{
    const pugi::xml_attribute attribute = symbol.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        stream >> number;
    }
    // Too few numbers fail the stream, and a fifth where four are due is left over as `rest`.
    if (std::string rest; !stream || stream >> rest) {
        throw ArtError(fmt::format("{} must be {} numbers", name, Count));
    }
    return numbers;
}

SpriteInfo ReadInfo(pugi::xml_node symbol)
{
    const auto viewBox = ReadNumbers<4>(symbol, "viewBox");
    if (!viewBox) {
        throw ArtError("it has no viewBox");
    }
    const auto [x, y, width, height] = *viewBox;
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
        throw ArtError(fmt::format("its sides must be from 1 to {} pixels", LargestSide));
    }
    // Without a pivot of its own a sprite turns about its centre. The pivot is given in the
    // coordinates of the viewBox, which need not start at zero.
    const auto pivot = ReadNumbers<2>(symbol, "data-pivot").value_or(std::array{x + width / 2, y + height / 2});
    const auto slice = ReadNumbers<4>(symbol, "data-slice").value_or(std::array<float, 4>{});
    // The insets are left, top, right and bottom. Opposite ones may meet but not overlap.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw ArtError("data-slice does not fit the viewBox");
    }
    // SVG counts y downwards, the sprite's pivot upwards from the bottom edge. With viewBox "10 20
    // 100 50" and pivot "60 60" it becomes (50, 10), since 20 + 50 - 60 = 10.
    return {.name = symbol.attribute("id").value(),
            .size = {width, height},
            .pivot = {pivot[0] - x, y + height - pivot[1]},
            .slice = {slice[0], slice[1], slice[2], slice[3]},
            .isTile = symbol.attribute("data-tile").as_bool()};
}

// Owns the parsed sheet. The nodes in _holders are handles into _xml and are good only as long as
// it lives.
class Sheet {
public:
    explicit Sheet(const std::string& source)
    {
        if (const pugi::xml_parse_result result = _xml.load_buffer(source.data(), source.size()); !result) {
            // The parser gives a byte offset; the line breaks before it give the line.
            const auto line = std::ranges::count(std::string_view(source).substr(0, result.offset), '\n') + 1;
            throw ArtError(fmt::format("line {}: {}", line, result.description()));
        }
        if (!root()) {
            throw ArtError("a sheet must be one <svg>");
        }
        for (const pugi::xml_node child : root().children()) {
            const bool isDefs = std::string_view(child.name()) == "defs";
            ForEachElement(child, [&](pugi::xml_node element) {
                // Climbs to the child of the root or, within <defs>, to the entry just below it.
                // In <defs><g id="a"><path id="b"/></g></defs> both ids lead to the <g>, so a
                // symbol that needs b does not drag in the rest of <defs>.
                pugi::xml_node holder = element;
                while (holder != child && !(isDefs && holder.parent() == child)) {
                    holder = holder.parent();
                }
                const std::string id = element.attribute("id").value();
                if (!id.empty() && !_holders.emplace(id, holder).second) {
                    throw ArtError(fmt::format("the id \"{}\" is used twice", id));
                }
            });
        }
    }

    pugi::xml_node root() const { return _xml.child("svg"); }

    // A document with only the symbol and what it needs, which is far quicker to render than the whole sheet.
    std::string DocumentFor(pugi::xml_node symbol, Vec2 size) const
    {
        std::set<pugi::xml_node> needed;
        Gather(symbol, needed);

        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        // Removes the attribute first, because appending does not replace one that was copied from
        // the root.
        const auto set = [](pugi::xml_node element, const char* name, const std::string& value) {
            element.remove_attribute(name);
            element.append_attribute(name).set_value(value.c_str());
        };
        // The root's attributes hold namespace prefixes and inherited properties such as fill,
        // which the copied pieces may rely on.
        for (const pugi::xml_attribute attribute : root().attributes()) {
            svg.append_copy(attribute);
        }
        set(svg, "xmlns", "http://www.w3.org/2000/svg");
        set(svg, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
        set(svg, "width", "100%");
        set(svg, "height", "100%");
        set(svg, "preserveAspectRatio", "none");

        pugi::xml_node defs = svg.append_child("defs");
        // Style sheets are all copied, since their rules match by selector and no reference leads
        // to them.
        for (const pugi::xpath_node& style : root().select_nodes("style|defs/style")) {
            defs.append_copy(style.node());
        }
        // The set does not keep the order of the sheet, which is harmless: things in <defs> are
        // drawn only where something refers to them.
        for (const pugi::xml_node element : needed) {
            defs.append_copy(element);
        }
        // A symbol is not drawn until it is used. At the full size its own viewBox is mapped onto
        // the new one, which starts at zero.
        const pugi::xml_node use = svg.append_child("use");
        set(use, "href", fmt::format("#{}", symbol.attribute("id").value()));
        set(use, "width", fmt::to_string(size.x));
        set(use, "height", fmt::to_string(size.y));

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    void Gather(pugi::xml_node holder, std::set<pugi::xml_node>& needed) const
    {
        // Inserting before going deeper ends the walk on circular references, and on those that
        // lead back into the same piece.
        if (!needed.insert(holder).second) {
            return;
        }
        ForEachElement(holder, [&](pugi::xml_node element) {
            for (const std::string& id : References(element)) {
                const auto found = _holders.find(id);
                if (found == _holders.end()) {
                    throw ArtError(fmt::format("the sheet has no \"#{}\"", id));
                }
                Gather(found->second, needed);
            }
        });
    }

    pugi::xml_document _xml;
    // For each id, the symbol or the entry of <defs> in which it stands.
    std::map<std::string, pugi::xml_node> _holders;
};

} // namespace

std::vector<Symbol> ReadSheet(const std::string& source)
{
    const Sheet sheet(source);
    std::vector<Symbol> symbols;
    // Takes only symbols that are direct children of the root, in the order of the sheet.
    for (const pugi::xml_node element : sheet.root().children("symbol")) {
        const std::string name = element.attribute("id").value();
        if (name.empty()) {
            throw ArtError("a symbol has no id");
        }
        try {
            const SpriteInfo info = ReadInfo(element);
            symbols.push_back({info, sheet.DocumentFor(element, info.size)});
        } catch (const ArtError& error) {
            throw ArtError(fmt::format("{}: {}", name, error.what()));
        }
    }
    return symbols;
}

} // namespace fizz::art
