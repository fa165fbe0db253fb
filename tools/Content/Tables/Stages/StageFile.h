#pragma once

#include "Content/Tables/Stages/Entry.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/StageLayout.h"
#include "Game/Table/StageTables.h"

namespace fizz::content {

// One stage file while it is expanded. Each topic has a function below and a source file of its own, and may use what
// the earlier ones have found.
struct StageFile {
    struct Product {
        std::string name;
        FacilityKind producer;
        BigInt price; // At level 1.
        ProductTableData row;

        // The NPC who works for it.
        int Worker() const { return row.MaterialId1 > 0 ? row.MakeNpc : row.DisplayNpc; }
    };

    struct Step {
        std::string name; // "Fish Shelf"
        StageTableData row;
        Location location;
    };

    Draft& draft;
    int id;
    Entry file;
    Entry theme; // Its table of themes.toml, whose key is the theme's name.

    std::vector<Product> products;
    std::vector<Step> steps; // Level L stands at position L - 1, as its facility does in the layout.
    StageLayout layout;

    // What has that name. When nothing has, the entry that named it fails.
    const Product& ProductNamed(std::string_view name, const Entry& entry) const;
    const Step& StepNamed(std::string_view name, const Entry& entry) const;
    int TextNamed(std::string_view name, const Entry& entry) const;
    std::string WorldSprite(std::string name, const Entry& entry) const;

    // Gives an id the text of another, in all languages, unless it has one.
    void ShareText(int newId, int textId, const Entry& entry) const;
};

void ReadProducts(StageFile& stage);
void ReadSteps(StageFile& stage);
void ReadMissions(StageFile& stage);
void ReadUpgrades(StageFile& stage);
void ReadClearReward(StageFile& stage);
void ReadFloor(StageFile& stage);
void ReadScenery(StageFile& stage);
void CheckFloor(const StageFile& stage);

// A box of a facility's plan, where the facility stands.
inline Box Placed(const Box& box, const FacilityPlacement& facility)
{
    return {box.min + facility.position, box.max + facility.position};
}

} // namespace fizz::content
