/*
 * Builds the machines and, separately, the models that stand on them. A model's builder adds its
 * art under "Rig" and returns a Work, from which MachineAnimation makes the states that
 * MakerAnimator's node plays. BuildMachine sets up the table, trays, zones and bubble points, and
 * leaves the joint "Model" empty for the model. Tracks find pieces by their sprite's name, and
 * pieces added later cover earlier ones, so both names and order count in the builders.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Core/MakerAnimator.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/UI/Kit/Style.h"

namespace fizz {
namespace {

// The working tracks of every model repeat after this long.
constexpr float Beat = 1.2f;

// What a model does while it works, and how its moving pieces rest.
struct Work {
    SFXType sound;
    std::vector<Track> tracks;
    // Goes into the idle clip. It stays empty for models whose pieces already rest as they were
    // built, such as the press.
    std::vector<Track> rest = {};
};

Track Wobble(std::string node, Channel channel, float from, float to, int count)
{
    // The span is fixed to Beat because the tracks run in a looping clip of that length; another
    // span would not meet its own start.
    return Swing(std::move(node), channel, from, to, Beat, count);
}

Work WithSteam(Work work, Node& model, Vec2 pixels)
{
    // Added after the model's own pieces, as callers build those first, so the steam covers them.
    AddArt(model, "Machine_Steam", pixels);
    work.tracks.push_back({"Machine_Steam", Channel::Y, {{0, 0}, {Beat, 0.4f, Ease::Linear}}});
    // Fades in until 0.36 s and is gone again at 1.2 s, which hides the drop back to the bottom
    // when the loop restarts. At rest the opacity is held at 0.
    work.tracks.push_back({"Machine_Steam", Channel::Opacity, {{0, 0}, {0.3f * Beat, 1}, {Beat, 0}}});
    work.rest.push_back(Hold("Machine_Steam", Channel::Opacity, 0));
    return work;
}

Work BuildJuicer(Node& model)
{
    // Juice and blade come after the glass but before the body and the lid, which cover their
    // edges. At rest the juice sinks to 0.3 of its height.
    AddArt(model, "Machine_Juicer_Glass");
    AddArt(model, "Machine_Juicer_Juice", {0, 32}).color = kit::color::Orange;
    // Has no turning track: its width runs between 1 and -1, which mirrors it and looks like
    // spinning seen from the side.
    AddArt(model, "Machine_Juicer_Blade", {0, 46});
    AddArt(model, "Machine_Juicer");
    AddArt(model, "Machine_Juicer_Lid", {0, 112});
    return {SFXType::SFX_Mixer,
            {Wobble("Machine_Juicer_Juice", Channel::ScaleY, 0.85f, 1.05f, 5),
             Wobble("Machine_Juicer_Blade", Channel::ScaleX, 1, -1, 9),
             Wobble("Machine_Juicer_Lid", Channel::Y, 0, 0.05f, 8)},
            {Hold("Machine_Juicer_Juice", Channel::ScaleY, 0.3f)}};
}

Work BuildGrill(Node& model)
{
    // Added before the grill, which therefore covers the foot of the flames. Idle flattens them to
    // nothing and hides the food.
    AddArt(model, "Machine_Grill_Flames", {0, 56});
    AddArt(model, "Machine_Grill");
    AddArt(model, "Machine_Grill_Food", {0, 62});
    return WithSteam(
        {SFXType::SFX_Frying,
         {Wobble("Machine_Grill_Flames", Channel::ScaleY, 0.75f, 1.1f, 5),
          Wobble("Machine_Grill_Food", Channel::Y, 0, 0.1f, 3)},
         {Hold("Machine_Grill_Flames", Channel::ScaleY, 0), Hold("Machine_Grill_Food", Channel::Opacity, 0)}},
        model, {0, 100});
}

Work BuildOven(Node& model)
{
    AddArt(model, "Machine_Oven");
    AddArt(model, "Machine_Oven_Fire", {0, 14});
    return WithSteam({SFXType::SFX_Microwave,
                      {Wobble("Machine_Oven_Fire", Channel::Scale, 0.85f, 1.05f, 5)},
                      {Hold("Machine_Oven_Fire", Channel::Scale, 0.35f)}},
                     model, {28, 126});
}

Work BuildPot(Node& model)
{
    AddArt(model, "Machine_Pot");
    AddArt(model, "Machine_Pot_Lid", {0, 84});
    return WithSteam(
        {SFXType::SFX_Boiling,
         {Wobble("Machine_Pot_Lid", Channel::Y, 0, 0.1f, 6), Wobble("Machine_Pot_Lid", Channel::Turn, -7, 7, 3)}},
        model, {34, 104});
}

Work BuildIceCream(Node& model)
{
    AddArt(model, "Machine_IceCream");
    // While the lever is pulled the swirl grows from 0.1 to 1.1 within each beat, then starts
    // again small. Idle scales it to 0.
    AddArt(model, "Machine_IceCream_Lever", {44, 70});
    AddArt(model, "Machine_IceCream_Swirl", {0, 30});
    return {SFXType::SFX_Microwave,
            {Wobble("Machine_IceCream_Lever", Channel::Turn, 0, -55, 1),
             {"Machine_IceCream_Swirl", Channel::Scale, {{0, 0.1f}, {Beat, 1.1f, Ease::OutQuad}}}},
            {Hold("Machine_IceCream_Swirl", Channel::Scale, 0)}};
}

Work BuildPress(Node& model)
{
    // Behind the body, so that the screw seems to sink into it when it moves down.
    AddArt(model, "Machine_Press_Screw", {0, 66});
    AddArt(model, "Machine_Press");
    return {SFXType::SFX_Machine, {Wobble("Machine_Press_Screw", Channel::Y, 0, -0.14f, 2)}};
}

Work BuildMixer(Node& model)
{
    AddArt(model, "Machine_Mixer");
    AddArt(model, "Machine_Mixer_Whisk", {-16, 78});
    AddArt(model, "Machine_Mixer_Bowl", {-16, 10});
    return {SFXType::SFX_Mixer,
            {Wobble("Machine_Mixer_Whisk", Channel::Turn, -14, 14, 7),
             Wobble("Machine_Mixer_Bowl", Channel::Turn, 3, -3, 7)}};
}

Work BuildFryer(Node& model)
{
    AddArt(model, "Machine_Fryer");
    AddArt(model, "Machine_Fryer_Pan", {66, 46});
    return WithSteam({SFXType::SFX_Frying, {Wobble("Machine_Fryer_Pan", Channel::Turn, 0, -14, 3)}}, model, {-6, 76});
}

Work BuildBrewer(Node& model)
{
    AddArt(model, "Machine_Brewer");
    AddArt(model, "Machine_Brewer_Pour", {0, 60});
    AddArt(model, "Machine_Brewer_Cup", {0, 12});
    // At rest the pour is flattened through ScaleY, while the working track only changes its
    // width.
    return WithSteam({SFXType::SFX_Boiling,
                      {Wobble("Machine_Brewer_Pour", Channel::ScaleX, 0.7f, 1.1f, 6)},
                      {Hold("Machine_Brewer_Pour", Channel::ScaleY, 0)}},
                     model, {0, 120});
}

Work BuildChurn(Node& model)
{
    AddArt(model, "Machine_Churn_Dasher", {0, 74});
    AddArt(model, "Machine_Churn");
    return {SFXType::SFX_Machine, {Wobble("Machine_Churn_Dasher", Channel::Y, 0, 0.2f, 3)}};
}

Work BuildRig(Node& rig, MachineModel model)
{
    // No default, so a compiler can warn about a model without a case. The juicer leaves the
    // switch and shares the return below, which also catches values outside the enum.
    switch (model) {
    case MachineModel::Juicer:
        break;
    case MachineModel::Grill:
        return BuildGrill(rig);
    case MachineModel::Oven:
        return BuildOven(rig);
    case MachineModel::Pot:
        return BuildPot(rig);
    case MachineModel::IceCream:
        return BuildIceCream(rig);
    case MachineModel::Press:
        return BuildPress(rig);
    case MachineModel::Mixer:
        return BuildMixer(rig);
    case MachineModel::Fryer:
        return BuildFryer(rig);
    case MachineModel::Brewer:
        return BuildBrewer(rig);
    case MachineModel::Churn:
        return BuildChurn(rig);
    }
    return BuildJuicer(rig);
}

// "Eat" is a gulp that leads on to "Process" by itself; that has no trigger, which would cut the gulp short.
AnimatorGraph MachineAnimation(Work work)
{
    constexpr float Gulp = 0.3f;
    // The event comes right at the start of a clip. "Eat" names the model's sound, and "Idle"
    // names None.
    const auto sound = [](SFXType type) {
        return std::vector<ClipEvent>{{0.01f, MakerAnimator::LoopSoundEvent(type)}};
    };
    const Clip jolt{.seconds = Gulp,
                    .tracks = {{"Rig", Channel::ScaleY, {{0, 1}, {0.1f, 0.86f}, {0.2f, 1.08f}, {Gulp, 1}}},
                               {"Rig", Channel::ScaleX, {{0, 1}, {0.1f, 1.12f}, {0.2f, 0.95f}, {Gulp, 1}}}}};

    // The gulp plays on top of the working tracks, so the pieces already move during it. The copy
    // has to come before `process` moves those tracks away.
    Clip eat = jolt;
    std::ranges::copy(work.tracks, std::back_inserter(eat.tracks));
    eat.events = sound(work.sound);

    Clip process{.seconds = Beat, .loops = true, .tracks = std::move(work.tracks)};
    // These two go to `process` alone. In "Eat" the jolt already drives the rig's ScaleY, and a
    // second track would compete for that channel.
    process.tracks.push_back(Wobble("Rig", Channel::Turn, -1.5f, 1.5f, 9));
    process.tracks.push_back(Wobble("Rig", Channel::ScaleY, 1, 1.03f, 6));

    const Clip idle{.seconds = 0.1f, .tracks = std::move(work.rest), .events = sound(SFXType::None)};
    return {.states = {{.name = "Idle", .clip = idle, .trigger = "Idle", .fade = 0.25f},
                       {.name = "Eat", .clip = eat, .trigger = "Eat", .next = "Process", .fade = 0.08f},
                       {.name = "Process", .clip = process, .fade = 0.08f},
                       {.name = "Wake", .clip = jolt, .trigger = "Wake", .next = "Idle"}}};
}

// Staff use it from the standing place in front of it.
ProductStacker& AddTray(FacilityMaker& maker, Node& standingPlace)
{
    // Takes only the x of the standing place and turns units into pixels, so the tray lines up
    // with whoever stands before it.
    const Vec2 pixels{standingPlace.LocalPosition().x * PixelsPerUnit, 0};
    Node& tray = AddArt(*maker.position, "Machine_Tray", pixels).node();
    ProductStacker& stack = AddStack(tray, {{-24, 56}, {15, 56}, {-13, 72}, {26, 72}}, 0.8f);
    stack.staffRallyPoint = standingPlace;
    return stack;
}

void AddInput(FacilityMaker& maker, Node& standingPlace)
{
    maker.inputStackers.emplace_back(AddTray(maker, standingPlace));
    // Has to be read before the point is added. With places at x = -1 and x = 1, the first bubble
    // goes to -0.94 and the second to 0.88.
    const float spread = maker.machineBubblePoints.empty() ? 0.06f : -0.12f;
    maker.machineBubblePoints.emplace_back(
        maker.bodyObject->AddChild("BubblePoint", {standingPlace.LocalPosition().x + spread, 1.1f}));
}

} // namespace

Node& BuildMachineModel(Node& parent, MachineModel model)
{
    Node& node = parent.AddChild(std::string(ToString(model)));
    // All pieces go under "Rig", so the jolt can squash the model as a whole while the outer node
    // keeps its own scale.
    node.Add<Animator>(MachineAnimation(BuildRig(node.AddChild("Rig"), model)));
    node.Add<MakerAnimator>();
    return node;
}

FacilityBase& BuildMachine(Node& parent, const FacilityPlacement& placement)
{
    const FacilityPlan plan = PlanOf(placement.kind);
    auto& maker = BeginFacility<FacilityMaker>(parent, placement, {.sign = "Facility_Machine", .height = 2.1f});
    Node& figure = *maker.position;
    AddArt(figure, "Machine_Table");
    maker.machineParentTransform = AddJoint(figure, "Model", {0, 58});
    maker.outputSpawnPos = AddJoint(figure, "Hopper", {0, 130});
    // The frame has already made the arrow's end, and the clock shares that point.
    maker.clockPoint = maker.findLocationArrowTransfrom;
    maker.repairPoint = AddStandingPlace(maker, plan.standingPlaces[0]);

    maker.inputTrigger = AddWorkZone(maker, plan.workZones[0]);
    maker.inputTimeThreshold = 0.1f;
    AddInput(maker, maker.inputTrigger->node());
    // Both inputs share the one trigger; the second only gets a tray, a bubble and a place for
    // staff. Such a plan needs two standing places, the first being for repairs.
    if (placement.kind == FacilityKind::DoubleMachine) {
        AddInput(maker, AddStandingPlace(maker, plan.standingPlaces[1]));
    }

    maker.outputTrigger = AddWorkZone(maker, plan.workZones[1]);
    maker.outputTimeThreshold = 0.1f;
    maker.outputStacker = AddTray(maker, maker.outputTrigger->node());

    // The sign on the output's tray tells what comes out.
    Node& sign = AddArt(*maker.outputStacker->node().Parent(), "Shelf_Sign", {0, 12}, 0.72f).node();
    maker.signSprite = AddArt(sign, "", {}, 0.72f);
    return maker;
}

} // namespace fizz
