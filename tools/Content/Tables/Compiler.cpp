/*
 * Compiles the content in one run over a shared Draft, which collects names, rows and problems.
 * Enum members and sprites are entered first, then texts, sheets and stages are read, and the
 * tables are built from the result. The rules are checked only on tables that were built without a
 * problem, and the output is written only if the rules add none. A run with problems therefore
 * stops short of the write steps and returns its list.
 */
#include "Content/Tables/Compiler.h"

#include "Content/Tables/Rules/Rules.h"
#include "Content/Tables/Sheets.h"
#include "Content/Tables/Stages/Stages.h"
#include "Content/Tables/Texts.h"
#include "Engine/Render/Sprite.h"
#include "Game/Table/Enums.h"

#include <pugixml.hpp>

#include <fstream>

namespace fizz::content {
namespace {

namespace fs = std::filesystem;

// Enters each member under its enum's name, two colons and its own name. A further enum only has
// to be added to the list in CompileTables.
template <class... Enums>
void DefineMembers(Draft& draft)
{
    for (const EnumMembers* members : {&EnumMembers::Of<Enums>()...}) {
        for (const auto& [name, value] : members->All()) {
            draft.Define(fmt::format("{}::{}", members->Name(), name), value);
        }
    }
}

// Only their names; the art has a compiler of its own, which also reports a broken file.
void ReadSprites(Draft& draft)
{
    for (const fs::path& file : draft.Files("art", ".svg")) {
        pugi::xml_document document;
        document.load_file(file.c_str());
        for (const pugi::xpath_node& symbol : document.select_nodes("//symbol")) {
            const std::string name = symbol.node().attribute("id").value();
            // Each sprite is entered twice, by its name and by its number written as text.
            draft.AddSprite(file.parent_path().filename(), name);
            draft.AddSprite(file.parent_path().filename(), std::to_string(Sprite::NumberOf(name)));
        }
    }
}

// A file that would stay the same keeps its time, so that nothing is compiled again for it.
void WriteIfChanged(const fs::path& path, const std::string& text)
{
    if (fs::exists(path) && ReadFile(path) == text) {
        return;
    }
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
    }
}

// Each kind of table gets an asset, even one without rows. The registry that lists their addresses
// is written last, after the files it names.
void WriteAssets(const Tables& tables, const fs::path& folder)
{
    Json::Array addresses;
    for (const TableKind* kind : TableKind::All()) {
        WriteIfChanged(folder / kind->Address(), kind->WriteAsset(*tables.GetTable(kind->Type())).ToString());
        addresses.emplace_back(kind->Address());
    }
    WriteIfChanged(folder / Tables::Address, Json(Json::Object{{Tables::ListName, addresses}}).ToString());
}

// The map is the full list of features: a header in the folder whose stem is not among them is
// left from an earlier run and is deleted. Other extensions and subfolders stay.
void WriteHeaders(const TextHeaders& headers, const fs::path& folder)
{
    // Needed before the loop, as directory_iterator throws on a folder that does not exist.
    fs::create_directories(folder);
    for (const fs::path& old : fs::directory_iterator(folder)) {
        if (old.extension() == ".h" && !headers.contains(old.stem())) {
            fs::remove(old);
        }
    }
    for (const auto& [feature, text] : headers) {
        WriteIfChanged(folder / (feature + ".h"), text);
    }
}

} // namespace

std::vector<std::string> CompileTables(const Folders& folders)
{
    Draft draft(folders.sources);
    DefineMembers<BuffType, ButtonType, CostumeCategoryType, GoodsType, LocalPushType, TagStringType>(draft);
    ReadSprites(draft);
    const TextHeaders headers = ReadTexts(draft);
    ReadSheets(draft);
    const StageAssets stages = ReadStages(draft);
    const Tables tables = BuildTables(draft);

    // A row that could not be read would break rules all around it, and bury the cause.
    if (draft.Problems().empty()) {
        Checker checker(draft, tables);
        CheckAllRules(checker);
    }
    // Asked a second time because the rules report into the same draft.
    if (draft.Problems().empty()) {
        WriteAssets(tables, folders.assets);
        for (const auto& [address, asset] : stages) {
            WriteIfChanged(folders.assets / address, asset.ToString());
        }
        WriteHeaders(headers, folders.headers);
    }
    return draft.Problems();
}

} // namespace fizz::content
