#include "Game/Table/FacilityPlan.h"

namespace fizz {
namespace {

Box PurchaseZoneAt(Vec2 centre)
{
    return Box::Around(centre, {1.92f, 1.44f});
}

// Something that stands on a patch of that size, and is worked from any side.
FacilityPlan Freestanding(FacilityType type, Vec2 size)
{
    const Box footprint{{-size.x / 2, -0.05f}, {size.x / 2, size.y}};
    return {.type = type,
            .footprint = footprint,
            .purchaseZone = PurchaseZoneAt({0, 0.2f}),
            .workZones = {{footprint.Grown(0.85f), {0, -0.62f}}}};
}

FacilityPlan CounterPlan()
{
    return {.type = FacilityType::Counter,
            .footprint = Box{{-1.2f, -0.05f}, {1.2f, 0.2f}},
            .purchaseZone = PurchaseZoneAt({0, 0.5f}),
            .workZones = {{{{-1.4f, -0.5f}, {1.8f, 1.5f}}, {0, 0.6f}}, {{{-2.9f, -0.8f}, {-1.2f, 1}}, {-2.05f, 0.1f}}},
            .queue = {{0.6f, -0.62f}, {1.5f, -0.62f}, {2.4f, -0.62f}, {3.3f, -0.62f}, {4.2f, -0.62f}}};
}

FacilityPlan ShelfPlan()
{
    FacilityPlan plan = Freestanding(FacilityType::Display, {1.9f, 0.7f});
    plan.standingPlaces = {{-0.9f, -0.62f}, {0.9f, -0.62f}, plan.workZones[0].spot};
    return plan;
}

FacilityPlan StaffRoomPlan()
{
    FacilityPlan plan = Freestanding(FacilityType::Staff, {1.8f, 0.8f});
    plan.standingPlaces = {{0, -0.62f}, {-0.9f, -0.62f}, {0.9f, -0.62f}};
    return plan;
}

// Its zone stays after the purchase, so it lies in front of the balloon.
FacilityPlan GatePlan()
{
    FacilityPlan plan = Freestanding(FacilityType::NextStage, {1.2f, 0.4f});
    plan.purchaseZone = PurchaseZoneAt({0, -1.05f});
    return plan;
}

// The inputs' trays stand to the left of the table, and the output's to the right.
FacilityPlan MachinePlan(bool hasSecondInput)
{
    const float left = hasSecondInput ? -2.85f : -1.85f;
    FacilityPlan plan{.type = FacilityType::Maker,
                      .footprint = Box{{left, -0.05f}, {1.85f, 0.5f}},
                      .purchaseZone = PurchaseZoneAt({0, 0.2f}),
                      .workZones = {{{{left - 0.7f, -1.1f}, {0.2f, 1.3f}}, {-1.4f, -0.62f}},
                                    {{{0.5f, -1.1f}, {2.55f, 1.3f}}, {1.4f, -0.62f}}},
                      .standingPlaces = {{0, -0.7f}}};
    if (hasSecondInput) {
        plan.standingPlaces.emplace_back(-2.4f, -0.62f);
    }
    return plan;
}

// The boat floats beyond the end of its pier, so the water should begin about half a unit above the foot point.
FacilityPlan BoatPlan()
{
    return {.type = FacilityType::Farm,
            .deck = Box{{-0.65f, -0.6f}, {0.65f, 1.45f}},
            .purchaseZone = PurchaseZoneAt({0, -0.75f}),
            .workZones = {{{{-1.1f, -0.9f}, {1.1f, 1.8f}}, {0, 0.7f}}}};
}

} // namespace

FacilityPlan PlanOf(FacilityKind kind)
{
    using enum FacilityKind;
    switch (kind) {
    case Counter:
        return CounterPlan();
    case Shelf:
        return ShelfPlan();
    case TrashCan: {
        // Its zone is tighter than the others', so that nobody loses goods by working next to it.
        FacilityPlan plan = Freestanding(FacilityType::TrashCan, {0.6f, 0.3f});
        plan.workZones[0].area = plan.footprint->Grown(0.7f);
        return plan;
    }
    case Machine:
    case DoubleMachine:
        return MachinePlan(kind == DoubleMachine);
    case Boat:
        return BoatPlan();
    case Tree:
    case DarkTree:
    case SnowyTree:
    case Palm:
        return Freestanding(FacilityType::Farm, {0.9f, 0.3f});
    case Bush:
    case Field:
        return Freestanding(FacilityType::Farm, {1.6f, 0.45f});
    case IceHole:
    case Milk:
    case Honey:
    case Flour:
        return Freestanding(FacilityType::Farm, {2.5f, 0.45f});
    case StaffRoom:
        return StaffRoomPlan();
    case Atm:
        return Freestanding(FacilityType::ATM, {0.9f, 0.4f});
    case VipSpot:
        return Freestanding(FacilityType::VIPCustomer, {2.5f, 0.6f});
    case Gate:
        return GatePlan();
    case TutorialSpot:
        return {.purchaseZone = PurchaseZoneAt({0, 0})};
    }
    return {};
}

TagStringType FarmTagOf(FacilityKind kind)
{
    using enum FacilityKind;
    switch (kind) {
    case Boat:
    case IceHole:
        return TagStringType::Boat;
    case Tree:
    case DarkTree:
    case SnowyTree:
    case Palm:
        return TagStringType::Tree;
    case Bush:
    case Field:
        return TagStringType::Bush;
    case Milk:
        return TagStringType::Milk;
    case Honey:
        return TagStringType::Honey;
    case Flour:
        return TagStringType::Flour;
    default:
        return TagStringType::None;
    }
}

} // namespace fizz
