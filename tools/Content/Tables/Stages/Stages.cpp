/*
 * Finds the stage files and expands each into table rows, a layout asset and an entry in the list
 * of layouts. For each file one StageFile is built, passed through all topics and then dropped;
 * rows gather in the shared draft. Files are handled by ascending id, and a failure in one is
 * reported without stopping the others.
 */
#include "Content/Tables/Stages/Stages.h"

#include "Content/Tables/Stages/StageFile.h"
#include "Engine/Base/Parse.h"

namespace fizz::content {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ThemesFile = "themes.toml";

// Every topic of a stage file, in order.
void Expand(StageFile& stage)
{
    // Steps look up products by name, and the scenery keeps clear of the facilities that the steps
    // place, so the order matters.
    ReadProducts(stage);
    ReadSteps(stage);
    ReadUpgrades(stage);
    ReadClearReward(stage);
    ReadMissions(stage);
    ReadFloor(stage);
    ReadScenery(stage);
    // Must follow the last topic, or keys that were still to be read would count as unread.
    stage.file.RefuseUnread();
    CheckFloor(stage);
}

void AddTypeRow(const StageFile& stage)
{
    const std::string& name = stage.theme.Key();
    stage.draft.Add<StageTypeTable>({.Index = stage.id,
                                     .Concept = name,
                                     .Color = stage.theme["color"].Text(),
                                     .Icon = "Theme_" + name,
                                     .BGM = "BGM_" + name},
                                    stage.file.Where());
}

// A theme has as many stages as it has files.
void AddThemeRow(const StageFile& lastStage)
{
    const Entry& theme = lastStage.theme;
    // The last stage's number serves as the count, so a theme's stages must be numbered from 1
    // without gaps.
    lastStage.draft.Add<MapThemaTable>({.ThemaIndex = ThemaOf(lastStage.id),
                                        .ThemaTitle = lastStage.TextNamed("Theme" + theme.Key(), theme),
                                        .MaxStageCount = StageNumberOf(lastStage.id),
                                        .ThemaBannerImg = "Theme_" + theme.Key(),
                                        .ProductUpgradeCost = theme["productUpgradeCost"].Number(),
                                        .StageManagementUpgradeCost = theme["managementUpgradeCost"].Number(),
                                        .TrashChance = theme["trashChance"].Integer(),
                                        .TrashCount = theme["trashCount"].Integer()},
                                       theme.Where());
}

std::map<int, fs::path> FindStageFiles(Draft& draft)
{
    std::map<int, fs::path> files;
    for (const fs::path& file : draft.Files("stages", ".toml")) {
        // A name that is no number becomes 0 and falls through to the report, from which only the
        // themes file is exempt.
        const int id = ParseInt(file.stem().string()).value_or(0);
        if (IsDefined(ThemaType(ThemaOf(id))) && StageNumberOf(id) > 0) {
            files.emplace(id, file);
        } else if (file.filename() != ThemesFile) {
            draft.Report({file}, "a stage file is named after its stage's id, such as 101.toml");
        }
    }
    return files;
}

} // namespace

StageAssets ReadStages(Draft& draft)
{
    StageAssets assets;
    Json::Array addresses;
    const std::map<int, fs::path> files = FindStageFiles(draft);
    for (const auto& [id, file] : files) {
        try {
            // Read inside the try block, so that an error in the themes is reported like one in
            // the stage file.
            const Entry themes = Entry::Read(draft.Folder() / "stages" / ThemesFile);
            StageFile stage{
                .draft = draft, .id = id, .file = Entry::Read(file), .theme = themes[ToString(ThemaType(ThemaOf(id)))]};
            Expand(stage);
            AddTypeRow(stage);
            // With stages 101, 102 and 201, the theme rows come from 102 and 201.
            if (!files.contains(id + 1)) {
                AddThemeRow(stage);
            }
            const std::string address = StageTemplateAddress(stage.theme.Key(), id);
            assets[StageLayoutAddress(address)] = WriteStageLayout(stage.layout);
            // Reached only when nothing above has failed, so the list names no stage without a
            // layout.
            addresses.emplace_back(address);
        } catch (const EntryError& error) {
            // Ends this stage only. Rows that it added before the error stay in the draft.
            draft.Report(error.location, "{}", error.what());
        }
    }
    assets[StageLayout::ListAddress] = addresses;
    return assets;
}

} // namespace fizz::content
