// The ATM and the VIP's parking spot.

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Particles.h"
#include "Game/Core/PendingPayout.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityATM.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/InGame/Vip/FacilityVIPCustomer.h"
#include "Game/UI/Kit/Style.h"

namespace fizz {
namespace {

// Makes a looping star emitter on a node of its own and returns that node, so that a caller can
// keep hold of it. With lives between 0.7 and 1.1, a rate of 14 keeps about 13 stars in flight,
// and a rate of 5 about four or five.
Node& AddSparkles(Node& parent, Box area, float perSecond)
{
    Node& node = parent.AddChild("Sparkles");
    node.Add<Particles>(std::vector<Emitter>{{.sprite = Sprite::Named("Fx_Star"),
                                              .colors = {kit::color::Gold, kit::color::Cream},
                                              .perSecond = perSecond,
                                              .loops = true,
                                              .area = area,
                                              .direction = 90,
                                              .speed = {0.5f, 0.9f},
                                              .life = {0.7f, 1.1f},
                                              .width = {0.18f, 0.32f},
                                              .endScale = 0.4f,
                                              .spin = {-120, 120}}});
    return node;
}

// The first state has no clip, so nothing moves in it. Neither state has a trigger, a successor or
// a transition; the graph itself offers no way from one to the other, and the change has to come
// through processAnimator.
AnimatorGraph AtmAnimation()
{
    const Clip active{
        .seconds = 0.3f,
        .loops = true,
        .tracks = {Swing("Atm", Channel::ScaleY, 1, 1.06f, 0.3f), Swing("Atm", Channel::Turn, -2, 2, 0.3f)}};
    return {.states = {{.name = "Idle", .fade = 0.1f}, {.name = "Active", .clip = active}}};
}

// The tracks find their nodes by name, and AddCar makes those nodes: Chassis, Guest, Wing and
// Vip_Car_Shadow. Rename one there and its track here must follow.
AnimatorGraph CarAnimation()
{
    const Clip parked{
        .seconds = 1.6f,
        .loops = true,
        .tracks = {Swing("Guest", Channel::Y, 0, 0.04f, 1.6f, 2), Swing("Wing", Channel::Turn, 0, 8, 1.6f)}};
    const Clip fly{.seconds = 0.6f,
                   .loops = true,
                   .tracks = {Swing("Chassis", Channel::Turn, -3, 3, 0.6f),
                              Swing("Wing", Channel::Turn, -25, 50, 0.6f, 3),
                              Hold("Vip_Car_Shadow", Channel::Opacity, 0)}};
    // A squash on touching down: the body is pressed to 0.84 of its height at 0.12 s and springs
    // back to full height by 0.45 s. The clip does not loop, so the state can pass on to Parked.
    const Clip landing{.seconds = 0.45f,
                       .tracks = {{"Chassis", Channel::ScaleY, {{0, 1}, {0.12f, 0.84f}, {0.45f, 1, Ease::OutBack}}}}};
    return {.states = {{.name = "Parked", .clip = parked},
                       {.name = "Fly", .clip = fly, .trigger = "Fly"},
                       {.name = "Landing", .clip = landing, .trigger = "Landing", .next = "Parked", .fade = 0.1f}}};
}

// It springs up and rattles, and then its lid flies off a heap of coins.
AnimatorGraph PresentAnimation()
{
    // The first half second is a pause at scale 0; the gift then grows to full size within 0.4 s.
    // The coins are held at 0 here and in the rattle, or they would show before the lid is off.
    const Clip appear{.seconds = 0.9f,
                      .tracks = {{"Gift", Channel::Scale, {{0, 0}, {0.5f, 0}, {0.9f, 1, Ease::OutBack}}},
                                 Hold("Treasure", Channel::Scale, 0)}};
    const Clip rattle{.seconds = 0.24f,
                      .loops = true,
                      .tracks = {Swing("Gift", Channel::Turn, -5, 5, 0.24f), Hold("Treasure", Channel::Scale, 0)}};
    // X runs evenly while Y slows down, which bends the lid's path into an arc: halfway, at 0.3 s,
    // it is 0.3 across but already 0.825 up. It stays opaque until 0.4 s and is gone at 0.6 s.
    const Clip open{.seconds = 0.6f,
                    .tracks = {{"Gift", Channel::ScaleY, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}},
                               {"Treasure", Channel::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}}},
                               {"Present_Lid", Channel::X, {{0, 0}, {0.6f, 0.6f, Ease::Linear}}},
                               {"Present_Lid", Channel::Y, {{0, 0}, {0.6f, 1.1f, Ease::OutQuad}}},
                               {"Present_Lid", Channel::Turn, {{0, 0}, {0.6f, -70}}},
                               {"Present_Lid", Channel::Opacity, {{0, 1}, {0.4f, 1}, {0.6f, 0}}}}};
    // Appear leads to Rattle unaided, and Rattle loops until the Open flag lets it go. The
    // transition starts from Rattle alone, so the flag cannot cut Appear short. Open has no
    // successor and is the end.
    return {.states = {{.name = "Appear", .clip = appear, .next = "Rattle"},
                       {.name = "Rattle", .clip = rattle},
                       {.name = "Open", .clip = open}},
            .transitions = {{.from = "Rattle", .to = "Open", .flag = "Open"}}};
}

void AddPresent(FacilityVIPCustomer& spot)
{
    // The enlargement sits on Present because the animation writes the scale of Gift, the node
    // below, and would overwrite it there.
    Node& present = AddJoint(*spot.position, "Present", {0, 14});
    present.SetLocalScale(1.4f);
    Node& gift = AddJoint(present, "Gift");
    // Being a child of Gift, the heap takes on its scale as well as its own, and so do the
    // sparkles inside it.
    Node& treasure = AddJoint(gift, "Treasure", {0, 44});
    for (const Vec2 pixels : {Vec2{0, 20}, Vec2{-15, 6}, Vec2{15, 6}}) {
        AddArt(treasure, "UI_Icon_Money", pixels, 0.5f);
    }
    AddSparkles(treasure, Box::Around({0, 0.2f}, {0.8f, 0.3f}), 14);
    AddArt(gift, "Present_Box");
    AddArt(gift, "Present_Lid", {0, 44});

    spot.presentObject = present;
    spot.presentAnimator = present.Add<Animator>(PresentAnimation());
    // Hangs from the spot and not from the present, so neither the 1.4 scale nor the animation
    // shifts it.
    spot.presentPos = AddJoint(*spot.position, "PresentPoint", {0, 80});
}

// Three nested nodes share the motion. Parking stays put, Car is handed out as carBody and has no
// track of its own, and Chassis takes the tilt and the squash. The shadow hangs from Car, outside
// Chassis, and so does not tilt with the body.
void AddCar(FacilityVIPCustomer& spot)
{
    Node& parking = AddJoint(*spot.position, "Parking", {0, 8});
    Node& car = AddJoint(parking, "Car");
    AddArt(car, "Vip_Car_Shadow");
    Node& chassis = AddJoint(car, "Chassis");
    AddArt(chassis, "Vip_Car_Back");
    AddArt(AddJoint(chassis, "Guest", {14, 30}), "Bird_Vip_Whole");
    // The stacker is under Chassis, so whatever is stacked there rocks with the car. It is added
    // before the body's picture, as the guest is.
    spot.productStacker = AddJoint(chassis, "Boot", {-20, 50}).Add<ProductStacker>();
    AddArt(chassis, "Vip_Car");
    AddArt(chassis, "Vip_Car_Wheel", {-66, 20});
    AddArt(chassis, "Vip_Car_Wheel", {66, 20});
    AddArt(AddJoint(chassis, "Wing", {74, 60}), "Vip_Car_Wing");

    spot.carBody = car;
    spot.processAnimator = car.Add<Animator>(CarAnimation());
    // A child of Parking, so that the exit stays where it is while the car moves.
    spot.exitTransform = parking.AddChild("Exit", {16, 8});
    spot.moveTime = 2;
}

} // namespace

FacilityBase& BuildAtm(Node& parent, const FacilityPlacement& placement)
{
    auto& atm = BeginFacility<FacilityATM>(parent, placement, {.sign = "Hud_Atm", .height = 1.8f});
    Node& figure = *atm.position;
    AddArt(figure, "Atm");
    atm.processAnimator = figure.Add<Animator>(AtmAnimation());
    atm.effectStarUp = AddSparkles(figure, Box::Around({0, 0.6f}, {1.3f, 1}), 5);
    atm.bubblePoint = AddJoint(*atm.bodyObject, "BubblePoint", {0, 168});
    // Takes the first work zone of the plan without a check: the plan for this kind must list at
    // least one.
    atm.atmTrigger = AddWorkZone(atm, PlanOf(placement.kind).workZones[0]);
    return atm;
}

FacilityBase& BuildVipSpot(Node& parent, const FacilityPlacement& placement)
{
    auto& spot = BeginFacility<FacilityVIPCustomer>(parent, placement, {.sign = "Hud_Vip", .height = 1.7f});
    AddFloorArt(*spot.bodyObject, "Vip_Parking", {0, 0.35f});
    AddArt(*spot.position, "Vip_Sign", {-140, 70});
    AddPresent(spot);
    AddCar(spot);
    // As with the ATM, the plan must have a first work zone.
    spot.productTrigger = AddWorkZone(spot, PlanOf(placement.kind).workZones[0]);
    spot.productThreshold = 0.15f;
    spot.tweenProcessTime = 0.3f;
    spot.payout = spot.node().Add<PendingPayout>();
    return spot;
}

} // namespace fizz
