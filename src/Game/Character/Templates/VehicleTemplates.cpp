/*
 * Registers a template for each vehicle in a small table, under the address that BirdBody derives
 * from its costume index. A built vehicle is a ground shadow, a hull, and an animator that
 * switches between standing and running on the flag bird::VehicleRuns. All vehicles share the same
 * running clip; only the bob of the standing one differs.
 */
#include "Game/Character/Templates/VehicleTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/BirdBody.h"
#include "Game/Core/GameConfig.h"

namespace fizz {
namespace {

// Each is one part: the row of the costume-part table with _Order 1.
struct Vehicle {
    int costumeIndex;
    const char* sprite;
    float bob = 0;  // How far it rises and falls while it stands.
    float sink = 0; // How far it is lowered, so as not to hide its rider.
};

constexpr Vehicle Vehicles[] = {
    {GameConfig::RobotCleanerIndex, "Vehicle_Robot"},
    {GameConfig::CupidCloudIndex, "Vehicle_Cloud", 0.04f, 0.12f},
    {GameConfig::VenusShellIndex, "Vehicle_Skateboard"},
    {GameConfig::RodolpheIndex, "Vehicle_Scooter"},
};

AnimatorGraph VehicleGraph(const Vehicle& vehicle)
{
    // A bob of 0, the default, leaves the hull still while it stands; of these vehicles only the
    // cloud floats.
    const Clip stand{.seconds = 2.2f, .loops = true, .tracks = {Swing("Hull", Channel::Y, 0, vehicle.bob, 2.2f)}};
    // The hull bounces twice while it rocks once: every 0.18 seconds against 0.36.
    const Clip run{
        .seconds = 0.36f,
        .loops = true,
        .tracks = {Swing("Hull", Channel::Y, 0, 0.025f, 0.36f, 2), Swing("Hull", Channel::Turn, -3, 1, 0.36f)}};
    return {.states = {{.name = "Stand", .clip = stand, .fade = 0.1f}, {.name = "Run", .clip = run, .fade = 0.1f}},
            .transitions = {{"Stand", "Run", bird::VehicleRuns, true}, {"Run", "Stand", bird::VehicleRuns, false}}};
}

Node& BuildVehicle(const Vehicle& vehicle, Node& parent)
{
    Node& node = parent.AddChild(vehicle.sprite);
    // The shadow is a sibling of the hull, so neither the sink nor the bobbing and rocking moves
    // it off the ground.
    node.AddChild("VehicleShadow").Add<SpriteRenderer>("Ground_Shadow").layer = layer::World - 1;
    node.AddChild("Hull", {0, -vehicle.sink}).Add<SpriteRenderer>(vehicle.sprite);
    node.Add<Animator>(VehicleGraph(vehicle));
    return node;
}

} // namespace

void RegisterVehicleTemplates()
{
    for (const Vehicle& vehicle : Vehicles) {
        // bind_front keeps its own copy of the vehicle, so the template does not depend on the
        // loop's reference.
        Engine::Get().assets().RegisterTemplate(BirdBody::VehicleAddress(vehicle.costumeIndex, 1),
                                                std::bind_front(BuildVehicle, vehicle));
    }
}

} // namespace fizz
