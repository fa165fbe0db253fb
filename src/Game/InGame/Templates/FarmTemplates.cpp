/*
 * Builds every kind of farm from one frame, one product stack and one animation graph. BuildFarm
 * begins the facility, then BuildRig adds the kind's art and returns its stack with the ambient
 * tracks, which FarmAnimation turns into a looping overlay. Tracks refer to nodes by name, and
 * AddArt names a node after its sprite, so renaming a sprite means renaming it in the tracks too.
 * Each rig needs a node called "Source", since the shared "Grow" clip scales it.
 */
#include "Engine/Animation/Animator.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/Table/ProductTables.h"

namespace fizz {
namespace {

// Every farm's ambient tracks repeat after this long.
constexpr float Breath = 4;

// A farm's art. Its node "Source" gives a start whenever a product appears; the tracks never stop.
struct FarmRig {
    // Refers to the component on its node, so the rig can be dropped once the farm has stored the
    // stack.
    ProductStacker& stack;
    std::vector<Track> ambient;
};

AnimatorGraph FarmAnimation(std::vector<Track> ambient)
{
    // Height and width move against each other, so the figure seems to squash and stretch: at 0.1
    // s it is 0.92 high and 1.06 wide. Both tracks end at 1, so the return to "Idle" starts from
    // the resting size.
    const Clip grow{.seconds = 0.45f,
                    .tracks = {{"Source", Channel::ScaleY, {{0, 1}, {0.1f, 0.92f}, {0.25f, 1.06f}, {0.45f, 1}}},
                               {"Source", Channel::ScaleX, {{0, 1}, {0.1f, 1.06f}, {0.25f, 0.97f}, {0.45f, 1}}}}};
    return {.states = {{.name = "Idle", .fade = 0.25f}, {.name = "Grow", .clip = grow, .next = "Idle"}},
            .overlay = {.seconds = Breath, .loops = true, .tracks = std::move(ambient)}};
}

// For a farm whose products do not hang on it: it stands to the left, and they wait to the right.
Node& AddSourceBesidePallet(Node& figure)
{
    return AddJoint(figure, "Source", {-52, 8});
}

ProductStacker& AddPallet(Node& figure)
{
    // The pallet hangs on the figure and not on "Source", so the waiting products keep still while
    // the source jolts or sways.
    Node& pallet = AddArt(figure, "Pallet", {88, -2}).node();
    return AddStack(pallet, {{-27, 30}, {17, 30}, {-15, 50}, {29, 50}}, 0.85f);
}

// The pier is there as soon as the boat is for sale.
FarmRig BuildBoat(FacilityFarm& farm)
{
    // In pixels like the art, hence the division by PixelsPerUnit wherever a node's position or
    // floor art wants units.
    constexpr Vec2 Mooring{0, 172};
    // Hung on the facility's own node, because the body stays hidden until the purchase. The wake
    // belongs to the body and shows up with the boat.
    AddFloorArt(farm.node(), "Pier").node().SetLocalZ(0.1f);
    AddFloorArt(*farm.bodyObject, "Boat_Wake", Mooring / PixelsPerUnit).node().SetLocalZ(0.2f);

    // Birds on the pier stand in front of the boat.
    farm.position->SetLocalPosition(Mooring / PixelsPerUnit);
    farm.opendPositionEvent();
    farm.vfxPoint->SetLocalPosition(Mooring / PixelsPerUnit);

    // The order of the next pieces matters: back, stack, front. Later pieces cover earlier ones,
    // so the catch lies inside the hull, and as all three hang on "Source" they rock together.
    Node& hull = AddJoint(*farm.position, "Source");
    AddArt(hull, "Boat_Back");
    ProductStacker& stack = AddStack(hull, {{-68, 60}, {-28, 60}, {12, 60}, {52, 60}, {-58, 80}, {-22, 82}}, 0.9f);
    AddArt(hull, "Boat_Front");
    return {stack,
            {Swing("Source", Channel::Turn, -2.5f, 2.5f, Breath), Swing("Source", Channel::Y, 0, 0.06f, Breath, 2),
             Swing("Boat_Wake", Channel::Scale, 1.06f, 0.96f, Breath, 2)}};
}

FarmRig BuildIceHole(Node& figure)
{
    Node& hole = AddSourceBesidePallet(figure);
    AddArt(hole, "IceHole", {0, 10});
    AddArt(hole, "IceHole_Rod", {62, 16});
    return {AddPallet(figure), {Swing("IceHole_Rod", Channel::Turn, -4, 7, Breath, 3)}};
}

FarmRig BuildTree(Node& figure, std::string_view crownSprite)
{
    AddArt(figure, "Tree_Trunk");
    // The joint is the point about which the crown sways, at the top of the trunk. Columns count
    // from it, so the one at {0, 82} is 148 pixels above the figure's point. The fruit hangs on
    // the crown and swings with it, while the trunk stands still.
    Node& crown = AddJoint(figure, "Source", {0, 66});
    AddArt(crown, crownSprite);
    return {AddStack(crown, {{0, 82}, {-44, 46}, {44, 50}, {0, 30}}, 0.8f),
            {Swing("Source", Channel::Turn, -2, 2, Breath)}};
}

FarmRig BuildPalm(Node& figure)
{
    AddArt(figure, "Palm_Trunk");
    Node& crown = AddJoint(figure, "Source", {20, 170});
    AddArt(crown, "Palm_Crown");
    // Negative heights let the products hang below the crown's point: the lower pair is at 170 -
    // 32 = 138 pixels above the ground.
    return {AddStack(crown, {{-36, -10}, {36, -10}, {-17, -32}, {17, -32}}, 0.8f),
            {Swing("Source", Channel::Turn, -3, 3, Breath)}};
}

FarmRig BuildBush(Node& figure)
{
    AddArt(figure, "Bush_Bed");
    Node& leaves = AddJoint(figure, "Source", {0, 14});
    AddArt(leaves, "Bush_Leaves");
    return {AddStack(leaves, {{-17, 58}, {21, 56}, {-42, 26}, {40, 24}}, 0.72f),
            {Swing("Source", Channel::Turn, -1.5f, 1.5f, Breath)}};
}

// Each crop comes up in front of its sprout.
FarmRig BuildField(Node& figure)
{
    // One list serves both sprouts and columns, so they cannot drift apart. Naming it keeps its
    // array alive for the loop and the AddStack call.
    const std::initializer_list<Vec2> crops{{-57, 40}, {-19, 46}, {19, 40}, {57, 46}};
    AddArt(figure, "Bush_Bed");
    Node& rows = AddJoint(figure, "Source");
    for (const Vec2 crop : crops) {
        // A crop at {-57, 40} has its sprout at {-57, 14}. The sprouts have to be added before the
        // stack to end up behind the products.
        AddArt(rows, "Field_Sprout", crop - Vec2{0, 26}, 0.8f);
    }
    return {AddStack(rows, crops, 0.85f), {Swing("Source", Channel::X, -0.01f, 0.01f, Breath)}};
}

FarmRig BuildCow(Node& figure)
{
    AddArt(figure, "Cow_Straw", {-52, 8}, 0.85f);
    Node& cow = AddSourceBesidePallet(figure);
    // Tail, body, head is the order from back to front. The straw and the pail hang on the figure
    // instead, so they do not jolt with the cow.
    AddArt(cow, "Cow_Tail", {58, 76});
    AddArt(cow, "Cow_Body");
    AddArt(cow, "Cow_Head", {-48, 76});
    AddArt(figure, "Cow_Pail", {10, -4}, 0.75f);
    return {AddPallet(figure),
            {Swing("Cow_Head", Channel::Turn, -4, 7, Breath, 2), Swing("Cow_Tail", Channel::Turn, -5, 28, Breath, 3)}};
}

FarmRig BuildHive(Node& figure)
{
    Node& hive = AddSourceBesidePallet(figure);
    AddArt(hive, "Hive_Stand");
    AddArt(hive, "Hive", {0, 38});
    FarmRig rig{.stack = AddPallet(figure)};
    for (int bee = 0; bee < 2; ++bee) {
        const std::string name = fmt::format("Bee{}", bee);
        const float reach = bee == 0 ? 0.65f : -0.5f;
        // Both sprites are named "Bee", so the tracks address the joints "Bee0" and "Bee1" around
        // them. This also leaves the art's scale of 0.8 alone when a track flips the joint.
        AddArt(AddJoint(figure, name, {-52, bee == 0 ? 140 : 90}), "Bee", {}, 0.8f);
        rig.ambient.push_back(Swing(name, Channel::X, reach, -reach, Breath));
        rig.ambient.push_back(Swing(name, Channel::Y, -0.1f, 0.1f, Breath, 5 + 2 * bee));
        const float facing = bee == 0 ? 1 : -1;
        // The bee turns round halfway through, at 2 s, when its flight reaches the far end.
        // Ease::Hold makes that a sudden flip; a gradual one would squeeze the bee through zero
        // width.
        rig.ambient.push_back({name, Channel::ScaleX, {{0, facing}, {Breath / 2, -facing, Ease::Hold}}});
    }
    return rig;
}

FarmRig BuildMill(Node& figure)
{
    Node& mill = AddSourceBesidePallet(figure);
    AddArt(mill, "Mill");
    AddArt(mill, "Mill_Sails", {0, 128});
    // One whole turn at an even speed, so the end of the loop meets its start without a jump or a
    // pause.
    return {AddPallet(figure), {{"Mill_Sails", Channel::Turn, {{0, 0}, {Breath, -360, Ease::Linear}}}}};
}

FarmRig BuildRig(FacilityFarm& farm, FacilityKind kind)
{
    Node& figure = *farm.position;
    switch (kind) {
    case FacilityKind::Boat:
        // Takes the farm and not just the figure, because it moves the figure itself and puts art
        // outside it.
        return BuildBoat(farm);
    case FacilityKind::IceHole:
        return BuildIceHole(figure);
    case FacilityKind::DarkTree:
        return BuildTree(figure, "Tree_Crown_Dark");
    case FacilityKind::SnowyTree:
        return BuildTree(figure, "Tree_Crown_Snowy");
    case FacilityKind::Palm:
        return BuildPalm(figure);
    case FacilityKind::Bush:
        return BuildBush(figure);
    case FacilityKind::Field:
        return BuildField(figure);
    case FacilityKind::Milk:
        return BuildCow(figure);
    case FacilityKind::Honey:
        return BuildHive(figure);
    case FacilityKind::Flour:
        return BuildMill(figure);
    default:
        return BuildTree(figure, "Tree_Crown");
    }
}

FacilityLook LookOf(FacilityKind kind)
{
    // Goes by tag, and some tags cover two kinds: the ice hole comes under Boat and the field
    // under Bush. Another kind with either tag would get the second look of the pair.
    switch (FarmTagOf(kind)) {
    case TagStringType::Boat:
        return kind == FacilityKind::Boat ? FacilityLook{"Facility_Boat", 3.6f} : FacilityLook{"IceHole_Rod", 1.4f};
    case TagStringType::Bush:
        return {kind == FacilityKind::Bush ? "Bush_Leaves" : "Field_Sprout", 1.2f};
    case TagStringType::Milk:
        return {"Cow_Head", 1.5f};
    case TagStringType::Honey:
        return {"Hive", 1.6f};
    case TagStringType::Flour:
        return {"Mill", 2.2f};
    default:
        return {"Facility_Tree", 2.2f};
    }
}

} // namespace

FacilityBase& BuildFarm(Node& parent, const FacilityPlacement& placement)
{
    auto& farm = BeginFacility<FacilityFarm>(parent, placement, LookOf(placement.kind));
    farm.tagStringType = FarmTagOf(placement.kind);
    farm.processTime = float(GetTable<ProductTable>().GetData(placement.productIndex).MakeTime);
    farm.growSfxType = farm.tagStringType == TagStringType::Milk ? SFXType::SFX_Milk : SFXType::None;

    FarmRig rig = BuildRig(farm, placement.kind);
    // The animator sits on the body rather than on `position`, since the boat's wake lies outside
    // the latter. Only the tracks are moved out of the rig; its stack is still needed below.
    farm.processAnimator = farm.bodyObject->Add<Animator>(FarmAnimation(std::move(rig.ambient)));
    farm.processAnimator->overlayWeight = 1;

    farm.productTrigger = AddWorkZone(farm, PlanOf(placement.kind).workZones[0]);
    farm.productThreshold = 0.1f;
    farm.productStacker = rig.stack;
    // Staff collect from the same spot that triggers the pickup.
    rig.stack.staffRallyPoint = farm.productTrigger->node();
    return farm;
}

} // namespace fizz
