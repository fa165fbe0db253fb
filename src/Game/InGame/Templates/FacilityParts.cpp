/*
 * Assembles the parts that facilities have in common. BuildFacilityFrame comes first: it sets the
 * type, the purchase zone, the body, the navigation areas and the arrow. AddWorkZone and
 * AddStandingPlace then hang further parts on the body and fail without it. Joints, art, canvases
 * and stacks are placed in pixels, whereas zones, standing places and floor art use world units.
 */
#include "Game/InGame/Templates/FacilityParts.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/PurchaseArea.h"
#include "Game/UI/Kit/Basics.h"

namespace fizz {
namespace {

// Over the ground, and under the birds' footprints and the purchase areas.
constexpr int FloorLayer = layer::World - 2;

Shape ShapeOf(const Box& box)
{
    return Shape::Rectangle(box.Size(), box.Centre());
}

void AddPurchaseZone(FacilityBase& facility, const Box& area, std::string_view sign)
{
    // The square is drawn where the zone lies, and the bird is on it when its feet are.
    Node& zone = facility.node().AddChild("PurchaseZone", area.Centre());
    // The shape needs no offset, because the node already stands at the centre of the area.
    facility.purchaseTrigger = zone.Add<ColliderTrigger>(Shape::Rectangle(area.Size()));
    facility.purchaseTrigger->isByFeet = true;

    Node& patch = zone.AddChild("Patch");
    facility.purchaseTrigger->mark = patch;
    facility.purchaseArea = patch.Add<PurchaseArea>();
    facility.purchaseArea->size = area.Size();

    // The purchase bubble joins the first canvas, and the sign lies over it.
    AddCanvas(patch, "Offer").Get<Canvas>()->layer = facility.purchaseArea->layer;
    if (!sign.empty()) {
        // The sign goes to a corner, moved slightly inwards. At 100 pixels a unit, a zone of 2 by
        // 2 puts it at (-100 + 14, 100 - 10), which is (-86, 90).
        Node& corner = AddCanvas(patch, "Sign", Vec2{-0.5f, 0.5f} * area.Size() * PixelsPerUnit + Vec2{14, -10});
        corner.Get<Canvas>()->layer = facility.purchaseArea->layer;
        kit::Picture(corner, "Disc_Outlined", {68, 68});
        kit::Icon(corner, sign, 50);
    }
}

Node& AddArrow(Node& parent)
{
    Node& arrow = parent.AddChild("FindLocationArrow");
    AddArt(arrow, "Tutorial_Arrow").layer = layer::Effects;
    // The track finds the art by its node's name, which AddArt takes from the sprite, so the two
    // strings must stay the same. Swinging the child leaves the arrow's own position free for its
    // owner.
    arrow.Add<Animator>(
        Clip{.seconds = 0.5f, .loops = true, .tracks = {Swing("Tutorial_Arrow", Channel::Y, 0.25f, 0, 0.5f)}});
    arrow.SetActive(false);
    return arrow;
}

} // namespace

void BuildFacilityFrame(FacilityBase& facility, FacilityKind kind, const FacilityLook& look)
{
    const FacilityPlan plan = PlanOf(kind);
    Node& root = facility.node();
    // The root is switched off before any part is added, and is still off on return. The body has
    // a switch of its own, so the purchase zone and the arrow, which hang on the root, can be
    // shown without it.
    root.SetActive(false);
    facility.facilityType = plan.type;
    AddPurchaseZone(facility, plan.purchaseZone, look.sign);

    Node& body = root.AddChild("Body");
    body.SetActive(false);
    facility.bodyObject = body;
    facility.position = body.AddChild("Position");
    facility.position->Add<SortGroup>();
    facility.opendPositionEvent();

    // A kind without a footprint leaves navMeshModifier unset. The deck below is independent of
    // it, so one facility can have both an obstacle and ground of its own.
    if (plan.footprint) {
        facility.navMeshModifier = root.Add<NavArea>(NavArea::Kind::Obstacle, ShapeOf(*plan.footprint));
        facility.SetWalkable(true);
    }
    if (plan.deck) {
        root.Add<NavArea>(NavArea::Kind::Ground, ShapeOf(*plan.deck));
    }
    facility.vfxPoint = body.AddChild("EffectPoint", {0, 0.3f});
    facility.findLocationArrowTransfrom = body.AddChild("ArrowPoint", {0, look.height});
    facility.findLocationArrow = AddArrow(root);
}

Node& AddJoint(Node& parent, std::string name, Vec2 pixels)
{
    // At 100 pixels a unit, an offset of 50 pixels becomes 0.5.
    return parent.AddChild(std::move(name), pixels / PixelsPerUnit);
}

SpriteRenderer& AddArt(Node& parent, std::string_view sprite, Vec2 pixels, float scale)
{
    Node& node = AddJoint(parent, std::string(sprite), pixels);
    // The scale affects the art but not its offset, which is measured in the parent's space.
    node.SetLocalScale(scale);
    return node.Add<SpriteRenderer>(sprite);
}

SpriteRenderer& AddFloorArt(Node& parent, std::string_view sprite, Vec2 position)
{
    // AddArt expects pixels and divides them again, so a position of 1.5 units comes out as 1.5.
    SpriteRenderer& art = AddArt(parent, sprite, position * PixelsPerUnit);
    art.layer = FloorLayer;
    return art;
}

Node& AddCanvas(Node& parent, std::string name, Vec2 pixels)
{
    // The node returned is the canvas, one below the node that bears the name and the position.
    return AddJoint(parent, std::move(name), pixels).AddChild("Canvas").Add<Canvas>(Canvas::Mode::World).node();
}

ColliderTrigger& AddWorkZone(FacilityBase& facility, const WorkZone& zone, std::string_view markSprite)
{
    Node& node = facility.bodyObject->AddChild("WorkZone", zone.spot);
    // The node stands on the spot, so the area has to be given relative to it: a centre at 1.5
    // with the spot at 1 gives an offset of 0.5.
    auto& trigger = node.Add<ColliderTrigger>(Shape::Rectangle(zone.area.Size(), zone.area.Centre() - zone.spot));
    trigger.mark = AddFloorArt(node, markSprite).node();
    return trigger;
}

Node& AddStandingPlace(FacilityBase& facility, Vec2 position)
{
    return facility.bodyObject->AddChild("StandingPlace", position);
}

ProductStacker& AddStack(Node& parent, std::initializer_list<Vec2> columns, float scale)
{
    return AddStack(parent, std::span(columns.begin(), columns.size()), scale);
}

ProductStacker& AddStack(Node& parent, std::span<const Vec2> columns, float scale)
{
    auto& stack = parent.AddChild("Stack").Add<ProductStacker>();
    for (const Vec2 pixels : columns) {
        Node& column = AddJoint(stack.node(), "Column", pixels);
        column.SetLocalScale(scale);
        // Higher columns come first among the siblings and lower ones after them. Heights of 10,
        // 30 and 20 end up as 30, 20, 10, while productParents keeps the order given. The new
        // column joins that list only afterwards, so it does not count itself.
        column.SetSiblingIndex(int(std::ranges::count_if(stack.productParents, [&](const Ref<Node>& other) {
            return other->LocalPosition().y >= column.LocalPosition().y;
        })));
        stack.productParents.emplace_back(column);
    }
    return stack;
}

} // namespace fizz
