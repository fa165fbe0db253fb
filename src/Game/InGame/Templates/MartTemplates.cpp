// The counter, the shelf and the trash can.

#include "Engine/Animation/Animator.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/UI/Kit/Style.h"

#include <array>

namespace fizz {
namespace {

// Long enough that nothing moves when a bird only brushes a zone.
constexpr float Threshold = 0.1f;

// The front row at height 66 fills from left to right before the back row at 92.
constexpr Vec2 ShelfColumns[] = {{-63, 66}, {-21, 66}, {21, 66}, {63, 66}, {-60, 92}, {-20, 92}, {20, 92}, {60, 92}};
// The points and the facility's own count have to change together, or the build stops here.
static_assert(std::size(ShelfColumns) == FacilityDisplay::Columns);

AnimatorGraph CounterAnimation()
{
    const Clip ring{.seconds = 0.3f,
                    .loops = true,
                    .tracks = {Swing("Counter_Register", Channel::ScaleY, 1, 0.9f, 0.3f, 2),
                               Swing("Paper_Bag", Channel::ScaleX, 1, 1.15f, 0.3f)}};
    return {.states = {{.name = "Idle", .trigger = "Idle", .fade = 0.1f},
                       {.name = "Process", .clip = ring, .trigger = "Process"}}};
}

// The awning lifts for a visitor.
AnimatorGraph ShelfAnimation()
{
    // The awning's track is a constant, so the visible lift comes from the fades into and out of
    // this state. The sign hangs on the awning and rises with it while it swings.
    const Clip open{.seconds = 1.6f,
                    .loops = true,
                    .tracks = {Hold("Awning", Channel::Y, 0.06f), Swing("Shelf_Sign", Channel::Turn, -6, 6, 1.6f)}};
    // Unlike the counter and the trash can, the shelf has no triggers: the flag "Open" moves it
    // both ways and may change at any time.
    return {.states = {{.name = "Closed", .fade = 0.2f}, {.name = "Open", .clip = open, .fade = 0.15f}},
            .transitions = {{"Closed", "Open", "Open", true}, {"Open", "Closed", "Open", false}}};
}

AnimatorGraph TrashCanAnimation()
{
    // The lid trembles between two open angles. The short fade of "Process" throws it open, and
    // the longer one of "Idle" lets it fall shut more slowly.
    const Clip gape{.seconds = 0.25f,
                    .loops = true,
                    .tracks = {Swing("TrashCan_Lid", Channel::Turn, -80, -68, 0.25f),
                               Swing("TrashCan", Channel::ScaleX, 1, 1.07f, 0.25f)}};
    return {.states = {{.name = "Idle", .trigger = "Idle", .fade = 0.15f},
                       {.name = "Process", .clip = gape, .trigger = "Process", .fade = 0.08f}}};
}

// Neighbouring products get different colours.
Color AwningColor(int productIndex)
{
    using namespace kit::color;
    constexpr std::array Colors{Violet, Gold, Coral, Blue, Orange, Green, Pink};
    // Repeats after seven products: index 6 is Pink, 7 is Violet again and 9 is Coral. The cast
    // comes before the remainder, so even a negative index stays inside the array.
    return Colors[size_t(productIndex) % Colors.size()];
}

void AddMoneyPile(FacilityCounter& counter, const WorkZone& zone)
{
    counter.moneyTrigger = AddWorkZone(counter, zone, "Money_Mat");
    counter.moneyThreshold = Threshold;

    Node& pile = counter.bodyObject->AddChild("MoneyPile", zone.spot);
    // Depth follows the height in the world, so whatever stands lower on the screen is in front.
    // The node needs its place first, and the sort group keeps the pile's parts together.
    pile.SetZ(pile.Position().y);
    pile.Add<SortGroup>();
    counter.moneyStacker = AddStack(pile, {{-14, 16}, {30, 16}, {-30, -10}, {14, -10}});
    counter.counterMoneyBubbleTransform = AddCanvas(pile, "Amount", {0, -50});
}

} // namespace

FacilityBase& BuildCounter(Node& parent, const FacilityPlacement& placement)
{
    const FacilityPlan plan = PlanOf(placement.kind);
    auto& counter = BeginFacility<FacilityCounter>(parent, placement, {.sign = "Facility_Counter", .height = 1.6f});
    Node& figure = *counter.position;
    // On the figure, above the register and the bag that its tracks name.
    counter.processAnimator = figure.Add<Animator>(CounterAnimation());
    AddArt(figure, "Counter");
    AddArt(figure, "Counter_Register", {-76, 66});
    // The till and the bag's mouth are joints of the figure, 44 and 40 pixels above the register
    // and the bag. As they are not children of the art, they hold still while it is squashed.
    counter.machineTransform = AddJoint(figure, "Till", {-76, 110});
    counter.productStacker = AddStack(figure, {{0, 80}});
    counter.paperBagTransform = AddJoint(figure, "BagMouth", {74, 104});
    counter.paperBag = AddArt(figure, "Paper_Bag", {74, 64}).node();
    // The bag stays hidden until something activates it.
    counter.paperBag->SetActive(false);

    const WorkZone& cashier = plan.workZones[0];
    counter.productTrigger = AddWorkZone(counter, cashier);
    counter.productStacker->staffRallyPoint = AddStandingPlace(counter, cashier.spot);

    // The counter hides the floor right behind it, so the cashier's mark lies further back.
    counter.countLine = counter.productTrigger->mark;
    // Only the drawn mark moves, by half a unit; the trigger and the cashier's standing place stay
    // on the zone's spot.
    counter.countLine->SetLocalPosition({0, 0.5f});

    AddMoneyPile(counter, plan.workZones[1]);
    // Keeps the order of the plan's queue.
    for (const Vec2 place : plan.queue) {
        counter.customerRallyPoints.emplace_back(AddStandingPlace(counter, place));
    }
    return counter;
}

FacilityBase& BuildShelf(Node& parent, const FacilityPlacement& placement)
{
    const FacilityPlan plan = PlanOf(placement.kind);
    auto& shelf = BeginFacility<FacilityDisplay>(parent, placement, {.sign = "Facility_Shelf", .height = 2.3f});
    Node& figure = *shelf.position;
    shelf.processAnimator = figure.Add<Animator>(ShelfAnimation());
    AddArt(figure, "Shelf_Back");
    // Between back and front, so the front board covers the feet of the products.
    shelf.productStacker = AddStack(figure, ShelfColumns, 0.8f);
    AddArt(figure, "Shelf_Front");
    shelf.purchasePriceBubbleTransform = AddCanvas(figure, "Price", {0, 24});

    // Everything that lifts for a visitor hangs on this joint: the cloth, its line and the sign.
    Node& awning = AddJoint(figure, "Awning");
    AddArt(awning, "Shelf_Awning").color = AwningColor(placement.productIndex);
    AddArt(awning, "Shelf_Awning_Line");
    shelf.signSprite = AddArt(AddArt(awning, "Shelf_Sign", {0, 186}).node(), "", {}, 0.72f);

    shelf.productTrigger = AddWorkZone(shelf, plan.workZones[0]);
    shelf.productThreshold = Threshold;
    shelf.productStacker->staffRallyPoint = shelf.productTrigger->node();
    // Customers get places of their own, while staff fill the shelf from the work zone.
    for (const Vec2 place : plan.standingPlaces) {
        shelf.customerRallyPoints.emplace_back(AddStandingPlace(shelf, place));
    }
    return shelf;
}

FacilityBase& BuildTrashCan(Node& parent, const FacilityPlacement& placement)
{
    auto& can = BeginFacility<FacilityTrashCan>(parent, placement, {.sign = "Facility_TrashCan", .height = 1.1f});
    Node& figure = *can.position;
    can.processAnimator = figure.Add<Animator>(TrashCanAnimation());

    // Comes first so that it shines from behind the can. Its own animator lets it pulse whether
    // the can is idle or busy.
    SpriteRenderer& glow = AddArt(figure, "Glow", {0, 40});
    glow.color = kit::color::Gold;
    glow.mode = SpriteRenderer::Mode::Sliced;
    glow.size = {2.2f, 2.2f};
    glow.node().Add<Animator>(Clip{.seconds = 1, .loops = true, .tracks = {Swing("", Channel::Scale, 0.85f, 1.1f, 1)}});
    glow.node().SetActive(false);
    can.glowEffect = glow.node();

    AddArt(figure, "TrashCan");
    AddArt(figure, "TrashCan_Lid", {32, 68});
    // A joint of the figure, so the can's wobble does not move the point.
    can.trashCanTransform = AddJoint(figure, "Mouth", {0, 72});
    // As long as one round of the gaping clip.
    can.tweenProcessTime = 0.25f;
    can.trashCanTrigger = AddWorkZone(can, PlanOf(placement.kind).workZones[0]);
    can.staffRallyPoint = can.trashCanTrigger->node();
    return can;
}

} // namespace fizz
