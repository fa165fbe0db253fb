/*
 * Builds a whole stage from its layout and registers the builders for stages and for the pooled
 * things that lie about in them. Registration ties an address to a function, and the layout is
 * read only when that function runs. The stage's root gets its StageObject first, and the later
 * steps hang nodes under the root and store what they make in that component.
 */
#include "Game/InGame/Templates/StageTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Json.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Widgets/Button.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/InteractiveObject.h"
#include "Game/InGame/MartDoor.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Templates/FacilityTemplates.h"
#include "Game/InGame/Trash.h"
#include "Game/Table/StageLayout.h"

namespace fizz {

namespace {

// The leaves open by growing narrower: about half their width at rest, a fifth when open. No
// trigger or transition links the two states, so the change must come from whoever holds the
// animator.
AnimatorGraph DoorGraph()
{
    const Clip open{.seconds = 1,
                    .tracks = {Hold("Left", Channel::ScaleX, 0.2f), Hold("Right", Channel::ScaleX, 0.2f)}};
    // At rest the leaves stand ajar, so that a single bird fits through.
    const Clip idle{
        .seconds = 3,
        .loops = true,
        .tracks = {Swing("Left", Channel::ScaleX, 0.5f, 0.58f, 3), Swing("Right", Channel::ScaleX, 0.5f, 0.58f, 3)}};
    return {.states = {{.name = "Idle", .clip = idle}, {.name = "Open", .clip = open}}};
}

void BuildDoor(Node& parent, const StageLayout::Door& plan)
{
    // Slightly nearer than its own height on the screen would give, so the door is drawn in front
    // of things level with it.
    Node& node = parent.AddChild("Door", plan.position, plan.position.y - 0.01f);
    node.AddChild("Mat", {0, -0.85f}).Add<SpriteRenderer>("Door_Mat").layer = layer::World - 1;
    node.AddChild("Left", {-0.66f, 0}).Add<SpriteRenderer>("Door_Leaf");
    node.AddChild("Right", {0.66f, 0}).Add<SpriteRenderer>("Door_Leaf").flipX = true;
    node.AddChild("Arch").Add<SpriteRenderer>("Door_Arch");

    auto& door = node.Add<MartDoor>();
    // The plan gives these three points in the same space as the door, so the door's position is
    // taken off to make them children of it. A door at 2, 5 with its inside at 2, 3 gets a child
    // at 0, -2.
    door.martDoorPosition = node.AddChild("Inside", plan.inside - plan.position);
    door.npcFlyPosition = node.AddChild("Landing", plan.landing - plan.position);
    door.npcSpawnPosition = node.AddChild("OffScreen", plan.offScreen - plan.position);
    door.doorCollider = node.Add<Zone>(Shape::Rectangle({2, 2.4f}));
    door.animator = node.Add<Animator>(DoorGraph());
}

// One walkable area, the same box that the TileController is given, with each obstacle marked on
// top of it.
void BuildNavigation(Node& node, const StageLayout& layout)
{
    const auto add = [&](NavArea::Kind kind, const Box& box) {
        node.Add<NavArea>(kind, Shape::Rectangle(box.Size(), box.Centre()));
    };
    add(NavArea::Kind::Ground, layout.land);
    for (const Box& obstacle : layout.obstacles) {
        add(NavArea::Kind::Obstacle, obstacle);
    }
}

// The shared body of whatever can be picked up; T must have the fields graphic and productTrigger.
// Picture and zone are separate children, so the zone can be switched off on pickup while the
// picture stays visible.
template <class T>
T& BuildLitter(Node& parent, std::string name, std::string_view sprite)
{
    Node& node = parent.AddChild(std::move(name));
    auto& litter = node.Add<T>();
    litter.graphic = node.AddChild("Graphic").Add<SpriteRenderer>(sprite);
    Node& zone = node.AddChild("Zone");
    litter.productTrigger = zone.Add<ColliderTrigger>(Shape::Circle(0.5f));

    // A ring shows that it can be picked up, and goes with the zone.
    Node& ring = zone.AddChild("Ring", {0, 0.05f});
    ring.Add<SpriteRenderer>("Work_Zone").layer = layer::World - 1;
    ring.Add<Animator>(Clip{.seconds = 1.2f, .loops = true, .tracks = {Swing("", Channel::Scale, 0.8f, 0.95f, 1.2f)}});
    return litter;
}

Node& BuildTrash(Node& parent)
{
    auto& trash = BuildLitter<Trash>(parent, "Trash", "Litter_Can");
    // Trash::InitTrigger picks one of these anew each time, so the list must not be empty. The can
    // passed above is just the picture until then.
    for (const char* look : {"Litter_Can", "Litter_Peel", "Litter_Paper", "Litter_Bones"}) {
        trash.looks.push_back(Sprite::Named(look));
    }
    return trash.node();
}

Node& BuildEventObject(Node& parent)
{
    return BuildLitter<EventObject>(parent, "EventObject", "Event_Object").node();
}

Node& BuildInteractiveButton(Node& parent)
{
    Node& node = parent.AddChild("InteractiveButton");
    // The pivot is near the bottom middle, so most of the button rises above the point where it is
    // placed.
    node.Add<Rect>().SetPivot({0.5f, 0.15f});
    node.Add<InteractiveButton>().button = node.Add<Button>();
    return node;
}

Json ReadAsset(std::string_view address)
{
    return Json::Parse(Engine::Get().assets().Read(address).value_or(""));
}

} // namespace

Node& BuildStageTemplate(Node& parent, const StageLayout& layout)
{
    Node& node = parent.AddChild("Stage");
    // Must come before the ground, which fetches this component from the node, and before the
    // scenery, which adds to its lists.
    auto& stage = node.Add<StageObject>();
    stage.cameraBounds = layout.cameraBounds;
    stage.playerStartPoint = node.AddChild("PlayerStart", layout.playerStart);
    stage.footstepArea = node.AddChild("FootstepArea", {0, layout.footstepLine});

    BuildGround(node, layout);
    BuildScenery(stage, layout);
    BuildNavigation(node.AddChild("Navigation"), layout);

    stage.martDootParent = node.AddChild("Doors");
    BuildDoor(*stage.martDootParent, layout.door);

    stage.facilitysParent = node.AddChild("Facilities");
    for (const FacilityPlacement& facility : layout.facilities) {
        BuildFacility(*stage.facilitysParent, facility);
    }
    return node;
}

void RegisterStageTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_Trash, BuildTrash);
    prefabs.RegisterPrefab(KEY_EventObject, BuildEventObject);
    prefabs.RegisterPrefab(KEY_Interactive_Button, BuildInteractiveButton);

    const Json addresses = ReadAsset(StageLayout::ListAddress);
    for (const Json& address : addresses.AsArray()) {
        // The lambda captures the layout's address and not its contents, so each call reads and
        // parses the layout again. The return type has to be written out: deduced, it would be
        // Node by value and not a reference.
        const auto build = [layout = StageLayoutAddress(address.AsString())](Node& parent) -> Node& {
            return BuildStageTemplate(parent, ReadStageLayout(ReadAsset(layout)));
        };
        Engine::Get().assets().RegisterTemplate(address.AsString(), build);
    }
}

} // namespace fizz
