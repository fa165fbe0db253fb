/*
 * Builds the staff bird and the guard on top of BuildWalker, and registers both as prefabs. Each
 * gets a circular trigger zone around it; the guard's belongs to an offer node that also carries a
 * floor mark and three twinkling stars. Both walkers have the tag "Staff", so a check by tag does
 * not tell them apart.
 */
#include "Game/Character/Templates/StaffTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Character/Staff.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/UI/Kit/Style.h"

namespace fizz {
namespace {

constexpr float ZoneRadius = 0.75f;

// The zone is a child at the bird's own origin, so it travels with the bird.
ColliderTrigger& AddZone(Node& bird, std::string name)
{
    return bird.AddChild(std::move(name)).Add<ColliderTrigger>(Shape::Circle(ZoneRadius));
}

Node& BuildStaff(Node& parent)
{
    auto& staff = parent.AddChild("Staff").Add<Staff>();
    staff.birdBodyManager = BuildWalker(staff, "Staff");
    staff.repairTrigger = AddZone(staff.node(), "WakeZone");
    staff.clockPoint = staff.node().AddChild("ClockPoint", {0, 1.3f});
    return staff.node();
}

// A star that twinkles at that place, so many times in the clip.
void AddStar(Node& parent, Clip& clip, Vec2 pixels, int twinkles)
{
    SpriteRenderer& star = AddArt(parent, "Fx_Star", pixels, 0.7f);
    star.color = kit::color::Gold;
    star.layer = layer::Effects;
    // The tracks find a star by this name, so each star of a clip needs its own number of
    // twinkles: 3, 4 and 5 give Star3, Star4 and Star5.
    star.node().name = fmt::format("Star{}", twinkles);
    // Reads clip.seconds, which must be set before the first star is added. In 3.6 seconds, 3
    // twinkles take 1.2 seconds each and 5 take 0.72, so the stars drift out of step and meet
    // again as the clip loops.
    clip.tracks.push_back(Swing(star.node().name, Channel::Scale, 0.2f, 1, clip.seconds, twinkles));
    clip.tracks.push_back(Swing(star.node().name, Channel::Y, 0, 0.15f, clip.seconds, twinkles));
}

Node& BuildGuard(Node& parent)
{
    auto& guard = parent.AddChild("Guard").Add<Staff_Guard>();
    guard.birdBodyManager = BuildWalker(guard, "Staff");
    guard.hireTrigger = AddZone(guard.node(), "HireZone");

    // Mark and stars share this one parent, so they can be shown or hidden together.
    Node& offer = guard.node().AddChild("Offer");
    guard.effectStarUp = offer;
    guard.hireTrigger->mark = offer.AddChild("Mark");
    AddFloorArt(*guard.hireTrigger->mark, "Work_Zone").node().SetLocalScale(1.5f);
    Clip twinkle{.seconds = 3.6f, .loops = true};
    AddStar(offer, twinkle, {-62, 78}, 3);
    AddStar(offer, twinkle, {64, 98}, 4);
    AddStar(offer, twinkle, {-56, 26}, 5);
    // Comes last, when the clip holds all six tracks and the stars they name exist.
    offer.Add<Animator>(twinkle);
    return guard.node();
}

} // namespace

void RegisterStaffTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_Staff, BuildStaff, 4);
    prefabs.RegisterPrefab(KEY_Staff_Guard, BuildGuard);
}

} // namespace fizz
