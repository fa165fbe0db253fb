/*
 * Dresses a bird from the rows of a costume table, by swapping sprites and colours on its parts
 * and loading vehicle prefabs. InitBirdBody must run before the first body costume, because it
 * records the bare colours that SetBodyCostume restores before it applies a new one. Vehicle parts
 * arrive through callbacks, are kept by address and are hidden rather than destroyed when the
 * vehicle changes.
 */
#include "Game/Character/BirdBody.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Parse.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/CostumeTables.h"

namespace fizz {
namespace {

constexpr float ArmTintSeconds = 3;

std::span<const CostumePartTableData> RowsOf(int costumeIndex)
{
    return GetTable<CostumePartTable>().GetCostumePartData(costumeIndex);
}

Color ColorOf(const CostumePartTableData& row)
{
    const Ref<StageObject> stage = StageObject::Current();
    // The word "Stage" stands for the current stage's colour. Text that does not parse gives
    // white.
    return ParseColor(row.Color == "Stage" && stage ? stage->stageTypeData.Color : row.Color).value_or(Color::White());
}

void Undress(const BirdBody::Parts& parts)
{
    for (const auto& [type, part] : parts) {
        part->sprite = {};
    }
}

// Does nothing when the part is not among these.
void Dress(const BirdBody::Parts& parts, PartType type, const CostumePartTableData& row)
{
    if (const auto part = parts.find(type); part != parts.end()) {
        part->second->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_CostumeParts,
                                                                fmt::format("{}_{}", row.Index, row.Order));
        part->second->color = ColorOf(row);
    }
}

} // namespace

void BirdBody::InitBirdBody(bool isPlayer)
{
    _isPlayer = isPlayer;
    for (const auto& [type, part] : colorSprites) {
        // The first colour recorded for a part stays, so a later call does not take a costume's
        // tint for the bare colour.
        _bareColors.try_emplace(type, part->color);
    }
}

void BirdBody::SetHeadCostume(int index)
{
    Undress(headPartSprites);
    for (const CostumePartTableData& row : RowsOf(index)) {
        Dress(headPartSprites, row.Part, row);
    }
    // The crest shows only while no cap picture is set. The map must have a cap entry, or at()
    // throws.
    crestSprite->SetEnabled(!headPartSprites.at(PartType::Cloth_Cap)->sprite);
}

void BirdBody::SetBodyCostume(int index)
{
    Undress(bodyPartSprites);
    for (const auto& [type, color] : _bareColors) {
        colorSprites.at(type)->color = color;
    }
    for (const CostumePartTableData& row : RowsOf(index)) {
        if (!DressBodyPart(row)) {
            break;
        }
    }
}

bool BirdBody::DressBodyPart(const CostumePartTableData& row)
{
    // A part that the costume dresses takes the row's colour with its picture; only a bare part is recoloured.
    if (bodyPartSprites.contains(row.Part)) {
        Dress(bodyPartSprites, row.Part, row);
        if (row.Part == PartType::Bird_Arm_Cloth_L && _mirrorsSleeves) {
            Dress(bodyPartSprites, PartType::Bird_Arm_Cloth_R, row);
        }
    } else if (const auto part = colorSprites.find(row.Part); part != colorSprites.end()) {
        part->second->color = ColorOf(row);
    }
    return true;
}

std::string BirdBody::VehicleAddress(int index, int order)
{
    return fmt::format("Assets/GameResources/Prefabs/Transports/{}_{}.prefab", index, order);
}

void BirdBody::SetVehicle(int index, Callback<Animator*> setcb)
{
    // Loads still under way for an earlier vehicle hold an older number and are ignored when they
    // finish.
    const int request = ++_vehicleRequest;
    for (const auto& [address, part] : _vehicleParts) {
        part->SetActive(false);
    }
    for (const CostumePartTableData& row : RowsOf(index)) {
        // The row is captured by copy, so the callback does not depend on the table's row. It runs
        // setcb once for each part that loads, not once for the vehicle.
        const auto onLoad = [=, this](Template* build) {
            if (build && request == _vehicleRequest) {
                setcb(ShowVehiclePart(row, *build).GetInChildren<Animator>());
            }
        };
        ResourcesLoader::LoadResource<Template>(VehicleAddress(row.Index, row.Order), {this, onLoad});
    }
}

Node& BirdBody::ShowVehiclePart(const CostumePartTableData& row, const Template& build)
{
    Ref<Node>& part = _vehicleParts[VehicleAddress(row.Index, row.Order)];
    if (!part) {
        // Built on first use, at the rear or front mount; choosing the vehicle again just
        // reactivates it.
        part = Instantiate(build, row.Part == PartType::Part_Vehicle_Rear ? *spawnRearPos : *spawnFrontPos);
    }
    part->SetActive(true);
    return *part;
}

Routine BirdBody::SetTempArmColor(Color color)
{
    for (const Ref<SpriteRenderer>& arm : armSprites) {
        // Filled during the first call only, so a call made while the arms are tinted does not
        // save the tint as their own colour.
        if (_bareArmColors.size() < armSprites.size()) {
            _bareArmColors.push_back(arm->color);
        }
        arm->color = color;
    }
    co_await WaitSeconds(ArmTintSeconds);
    for (size_t i = 0; i < armSprites.size(); ++i) {
        armSprites[i]->color = _bareArmColors[i];
    }
}

} // namespace fizz
