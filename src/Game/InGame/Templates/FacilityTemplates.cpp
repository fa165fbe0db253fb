/*
 * Picks the builder for a placement and registers the templates that are made while the game runs.
 * The choice goes by the type in the kind's plan, not by the kind, so kinds that share a type
 * share a builder, which may tell them apart itself. A type without a case gets the bare frame on
 * a plain FacilityBase. Machine models are registered apart from the machines, whose builder
 * leaves only an empty joint for one.
 */
#include "Game/InGame/Templates/FacilityTemplates.h"

#include "Game/Core/PrefabManager.h"
#include "Game/InGame/Facilitys/FacilityTutorial.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/Templates/BubbleTemplates.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/InGame/Templates/VipPopup.h"

namespace fizz {
namespace {

constexpr int ProductsInAdvance = 60;

Node& BuildProduct(Node& parent)
{
    Node& node = parent.AddChild("Product");
    // The renderer sits on the product's own node, so moving or scaling that node carries the
    // picture along.
    node.Add<Product>().graphic = node.Add<SpriteRenderer>();
    return node;
}

FacilityBase& BuildTutorialSpot(Node& parent, const FacilityPlacement& placement)
{
    auto& spot = BeginFacility<FacilityTutorial>(parent, placement, {});
    spot.trashPosition = spot.node().AddChild("SecondLitter", {1.1f, -0.9f});
    return spot;
}

} // namespace

FacilityBase& BuildFacility(Node& parent, const FacilityPlacement& placement)
{
    switch (PlanOf(placement.kind).type) {
    case FacilityType::Counter:
        return BuildCounter(parent, placement);
    case FacilityType::Display:
        return BuildShelf(parent, placement);
    case FacilityType::TrashCan:
        return BuildTrashCan(parent, placement);
    case FacilityType::Maker:
        return BuildMachine(parent, placement);
    case FacilityType::Farm:
        return BuildFarm(parent, placement);
    case FacilityType::Staff:
        return BuildStaffRoom(parent, placement);
    case FacilityType::NextStage:
        return BuildGate(parent, placement);
    case FacilityType::None:
        return BuildTutorialSpot(parent, placement);
    case FacilityType::ATM:
        return BuildAtm(parent, placement);
    case FacilityType::VIPCustomer:
        return BuildVipSpot(parent, placement);
    default:
        return BeginFacility<FacilityBase>(parent, placement, {});
    }
}

void RegisterFacilityTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_Product, BuildProduct, ProductsInAdvance);
    RegisterBubbleTemplates(prefabs);
    RegisterVipTemplates(prefabs);
    for (const MachineModel model : EnumValues<MachineModel>()) {
        // The number in the name is the enumerator's value, so the model with value 3 becomes
        // "Machines/Common/3", and reordering the enum renames the templates. The lambda copies
        // `model`, because it has to outlive this loop.
        Engine::Get().assets().RegisterTemplate(
            fmt::format("Machines/Common/{}", int(model)),
            [model](Node& parent) -> Node& { return BuildMachineModel(parent, model); });
    }
}

} // namespace fizz
