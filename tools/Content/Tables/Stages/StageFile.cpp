/*
 * Finds products, steps, texts and sprites by name for the topics of a stage, and fails the entry
 * that asked when there is none. Products and steps are searched in the lists filled so far, so a
 * name can only refer back.
 */
#include "Content/Tables/Stages/StageFile.h"

#include "Game/Table/ConfigTables.h"

namespace fizz::content {

// The result points into the vector, so it must not be kept while products are still being added.
const StageFile::Product& StageFile::ProductNamed(std::string_view name, const Entry& entry) const
{
    const auto found = std::ranges::find(products, name, &Product::name);
    if (found == products.end()) {
        entry.Fail("no product \"{}\" stands before this", name);
    }
    return *found;
}

const StageFile::Step& StageFile::StepNamed(std::string_view name, const Entry& entry) const
{
    const auto found = std::ranges::find(steps, name, &Step::name);
    if (found == steps.end()) {
        entry.Fail("no step \"{}\" stands before this", name);
    }
    return *found;
}

int StageFile::TextNamed(std::string_view name, const Entry& entry) const
{
    const std::optional<int> textId = draft.Resolve(fmt::format("Text::{}", name));
    if (!textId) {
        entry.Fail("the text {} must exist", name);
    }
    return *textId;
}

std::string StageFile::WorldSprite(std::string name, const Entry& entry) const
{
    if (!draft.HasSprite("World", name)) {
        entry.Fail("the sprite \"{}\" must exist in art/World", name);
    }
    return name;
}

void StageFile::ShareText(int newId, int textId, const Entry& entry) const
{
    if (!draft.FindRow<StringTable>(newId)) {
        // The text must exist, which TextNamed ensures for its callers. Copying the whole row
        // brings all languages along, and only the first column, the id, is replaced.
        Json row = *draft.FindRow<StringTable>(textId);
        const TableKind& kind = TableKind::Of(typeid(StringTable));
        row.Set(kind.Columns().front().name, newId);
        draft.Add(kind, std::move(row), entry.Where());
    }
}

} // namespace fizz::content
