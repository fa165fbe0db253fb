/*
 * Puts a default costume in place of none for the player, and leaves the rest of the dressing to
 * BirdBody except for one part type.
 */
#include "Game/Character/CatBody.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/CharacterManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/CostumeTables.h"

namespace fizz {
namespace {

constexpr int DefaultHeadCostume = 50008;
constexpr int DefaultBodyCostume = 50009;

} // namespace

void CatBody::SetHeadCostume(int index)
{
    BirdBody::SetHeadCostume(index <= 0 && _isPlayer ? DefaultHeadCostume : index);
}

void CatBody::SetBodyCostume(int index)
{
    BirdBody::SetBodyCostume(index <= 0 && _isPlayer ? DefaultBodyCostume : index);
}

bool CatBody::DressBodyPart(const CostumePartTableData& row)
{
    // This row only makes its colour sprite transparent, and the false return tells the caller to
    // disregard the costume's further rows.
    if (row.Part != PartType::Cloth_Top_Line) {
        return BirdBody::DressBodyPart(row);
    }
    colorSprites.at(row.Part)->color = Color::White().WithAlpha(0);
    return false;
}

void CatBodyManager::LoadBody(BirtColorType colorType, Callback<const Template*> onLoad)
{
    // Only the address comes from CharacterManager; its stored templates are neither read nor
    // filled.
    ResourcesLoader::LoadResource<Template>(CharacterManager::BodyAddress(colorType), onLoad);
}

} // namespace fizz
