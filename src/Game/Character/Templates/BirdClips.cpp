/*
 * Builds the animation graph that birds share: keyed clips for the joints of the rig, and the
 * states that play them. WithFace and Lifted add the mood and the height to a clip. Ride and
 * CashierIdle append to Idle, so a change to Idle reaches them too. MakeGraph ties the clips to
 * triggers and to the states that follow, and BirdGraph runs it once and hands out the result.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/Templates/BirdRig.h"

namespace fizz {
namespace {

using namespace bird;
using namespace bird::Joint;
using enum Channel;

constexpr float SeatHeight = 0.2f;

enum class Mood { Calm, Happy, Asleep };

// Every clip says which of the faces shows.
Clip WithFace(Mood mood, Clip clip)
{
    // These go in front, so a clip's own track for the same channel comes later in the list: Sleep
    // swings the opacity of Snore, which is held at 0 here.
    clip.tracks.insert(clip.tracks.begin(),
                       {Hold(OpenEyes, Opacity, mood == Mood::Calm), Hold(HappyEyes, Opacity, mood == Mood::Happy),
                        Hold(OpenBeak, Opacity, mood == Mood::Happy), Hold(ClosedEyes, Opacity, mood == Mood::Asleep),
                        Hold(Snore, Opacity, 0)});
    return clip;
}

// Lifts the bird, and with it what it carries.
Clip Lifted(Track height, Clip clip)
{
    for (const char* joint : {Rider, Load}) {
        // Replaces the node of the given track, so callers leave it empty. Both joints get the
        // same keys, which keeps bird and load together.
        height.node = joint;
        clip.tracks.push_back(height);
    }
    return clip;
}

// Breathes, blinks, and now and then looks about and flicks its tail.
Clip Idle()
{
    constexpr float Seconds = 4.4f;
    // Four swings in 4.4 seconds make a breath of 1.1. The tracks with written keys begin and end
    // at the same value, so the loop closes without a jump.
    return WithFace(
        Mood::Calm,
        {.seconds = Seconds,
         .loops = true,
         .tracks = {
             Swing(Trunk, ScaleY, 1, 0.95f, Seconds, 4),
             Swing(Trunk, ScaleX, 1, 1.03f, Seconds, 4),
             Swing(Load, Y, 0, -0.02f, Seconds, 4),
             Swing(NearWing, Turn, 0, 9, Seconds, 4),
             Swing(Crown, Turn, 0, -3, Seconds, 4),
             {OpenEyes, ScaleY, {{1.2f, 1}, {1.27f, 0.1f}, {1.36f, 1}, {3.7f, 1}, {3.77f, 0.1f}, {3.86f, 1}}},
             {Face, X, {{2, 0}, {2.25f, 0.07f}, {3.1f, 0.07f}, {3.35f, 0}}},
             {Tail, Turn, {{2.4f, 0}, {2.5f, 20}, {2.6f, -6}, {2.7f, 16}, {2.9f, 0}}},
         }});
}

// Two hops, one from each foot.
Clip Run()
{
    constexpr float Hop = 0.22f;
    constexpr float Seconds = 2 * Hop;
    // The peaks fall at 0.11 and 0.33 seconds and the landings at 0.22 and 0.44, where the
    // footstep events sit too. OutQuad on the way up and InQuad on the way down make the bird
    // slowest at the top, as in a real jump.
    const Track height{.channel = Y,
                       .keys = {{0, 0},
                                {Hop / 2, 0.13f, Ease::OutQuad},
                                {Hop, 0, Ease::InQuad},
                                {Hop * 1.5f, 0.13f, Ease::OutQuad},
                                {Seconds, 0, Ease::InQuad}}};
    // Swings with a count of 2 keep time with the hops. The feet take the whole 0.44 seconds for
    // one swing and start at opposite ends, so they change places from hop to hop.
    return WithFace(
        Mood::Calm,
        Lifted(height,
               {.seconds = Seconds,
                .loops = true,
                .tracks = {Swing(Trunk, Turn, 2, 9, Seconds), Swing(Trunk, ScaleY, 0.92f, 1.05f, Seconds, 2),
                           Swing(Trunk, ScaleX, 1.06f, 0.97f, Seconds, 2), Swing(FarFoot, Turn, -40, 45, Seconds),
                           Swing(FarFoot, X, -0.04f, 0.1f, Seconds), Swing(NearFoot, Turn, 45, -40, Seconds),
                           Swing(NearFoot, X, 0.04f, -0.1f, Seconds), Swing(NearWing, Turn, 10, 60, Seconds, 2),
                           Swing(FarWing, Turn, 0, -45, Seconds, 2), Swing(Tail, Turn, 14, -10, Seconds, 2),
                           Swing(Crown, Turn, 2, -7, Seconds, 2), Swing(Shadow, Scale, 1, 0.85f, Seconds, 2)},
                .events = {{Hop, FootstepEvent}, {Seconds, FootstepEvent}}}));
}

// Keeps the height between 1.1 and 1.24, so there are no footsteps, and the shadow is held small.
// Three wingbeats in 0.6 seconds take 0.2 each.
Clip Fly()
{
    constexpr float Seconds = 0.6f;
    return WithFace(Mood::Calm,
                    Lifted(Swing("", Y, 1.1f, 1.24f, Seconds),
                           {.seconds = Seconds,
                            .loops = true,
                            .tracks = {Hold(Rider, Turn, 14), Swing(NearWing, Turn, 15, 125, Seconds, 3),
                                       Swing(FarWing, Turn, -25, -125, Seconds, 3), Hold(NearWing, Scale, 1.45f),
                                       Hold(FarWing, Scale, 1.45f), Hold(FarFoot, Turn, 55), Hold(NearFoot, Turn, 65),
                                       Swing(Tail, Turn, -14, 6, Seconds, 3), Hold(Shadow, Scale, 0.6f)}}));
}

// Gives a little under a product that lands.
Clip Catch()
{
    // The load dips in the same time as the trunk flattens, so the two move as one.
    constexpr float Seconds = 0.16f;
    return WithFace(Mood::Calm,
                    {.seconds = Seconds,
                     .tracks = {Swing(Trunk, ScaleY, 1, 0.9f, Seconds), Swing(Trunk, ScaleX, 1, 1.06f, Seconds),
                                Swing(Load, Y, 0, -0.05f, Seconds)}});
}

Clip Ride()
{
    Clip clip = Lifted(Hold("", Y, SeatHeight), Idle());
    // NearWing gets a second Turn track here, placed after the one from Idle. Its length comes
    // from clip.seconds, so that it loops with the rest.
    clip.tracks.insert(clip.tracks.end(), {Hold(Trunk, Y, -0.04f), Hold(FarFoot, Turn, -25), Hold(NearFoot, Turn, -25),
                                           Swing(NearWing, Turn, 35, 55, clip.seconds, 4)});
    return clip;
}

// Adds a sway to Idle, two swings in 4.4 seconds, which is half the pace of the breathing.
Clip CashierIdle()
{
    Clip clip = Idle();
    clip.tracks.push_back(Swing(Trunk, Turn, -3, 3, clip.seconds, 2));
    return clip;
}

// Leans over the till and taps at it.
Clip CashierWork()
{
    // The wings turn in opposite directions, so the taps alternate, two for each wing in 0.36
    // seconds.
    constexpr float Seconds = 0.36f;
    return WithFace(Mood::Happy,
                    {.seconds = Seconds,
                     .tracks = {Swing(Trunk, Turn, 2, 12, Seconds), Swing(NearWing, Turn, -50, -115, Seconds, 2),
                                Swing(FarWing, Turn, -95, -40, Seconds, 2), Swing(Tail, Turn, 0, 18, Seconds)}});
}

Clip Sleep()
{
    // Snore climbs and grows through the whole loop and then jumps back to its start. Its opacity
    // swings from 0 to 1 and back, which hides the jump.
    constexpr float Seconds = 2.2f;
    return WithFace(Mood::Asleep, {.seconds = Seconds,
                                   .loops = true,
                                   .tracks = {Hold(Trunk, Y, -0.09f),
                                              Swing(Trunk, ScaleY, 0.88f, 0.95f, Seconds),
                                              Swing(Trunk, ScaleX, 1.08f, 1.03f, Seconds),
                                              Swing(Trunk, Turn, 7, 3, Seconds),
                                              Hold(Face, Y, -0.05f),
                                              Hold(Crown, Turn, 10),
                                              Hold(Tail, Turn, -18),
                                              Swing(Snore, Opacity, 0, 1, Seconds),
                                              {Snore, Y, {{0, 0}, {Seconds, 0.4f, Ease::Linear}}},
                                              {Snore, Scale, {{0, 0.6f}, {Seconds, 1.4f, Ease::Linear}}}}});
}

// Jumps for joy.
Clip Wake()
{
    // The jump is over at 0.4 seconds, so the shadow's swing has that length and not Seconds. The
    // rest of the clip lets the trunk give to 0.9 at 0.42 and return to 1.
    constexpr float Seconds = 0.5f;
    const Track height{.channel = Y, .keys = {{0, 0}, {0.2f, 0.35f, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}}};
    return WithFace(
        Mood::Happy,
        Lifted(height, {.seconds = Seconds,
                        .tracks = {{Trunk, ScaleY, {{0, 0.85f}, {0.12f, 1.1f}, {0.42f, 0.9f}, {Seconds, 1}}},
                                   Swing(NearWing, Turn, 40, 120, Seconds, 3),
                                   Swing(FarWing, Turn, -40, -120, Seconds, 3),
                                   Swing(Shadow, Scale, 1, 0.75f, 0.4f)}}));
}

// Serves as the graph's overlay. Its tracks touch nothing but the wings, so it sets no face or
// legs of its own, and held values need no length.
Clip Carry()
{
    return {.tracks = {Hold(NearWing, Turn, -100), Hold(NearWing, X, -0.1f), Hold(NearWing, Y, -0.06f),
                       Hold(FarWing, Turn, -50), Hold(FarWing, X, -0.06f), Hold(FarWing, Y, -0.06f)}};
}

AnimatorGraph MakeGraph()
{
    constexpr float Quick = 0.06f;
    constexpr float Soft = 0.12f;
    constexpr float Slow = 0.4f;
    // Catch, CashierWork and Wake do not loop, so each names the state that follows. The carrying
    // states use the same clips as Idle and Ride, and Catch leads to IdleCarrying because the bird
    // then holds a product.
    return {.states = {{State::Idle, Idle(), Trigger::Stop, "", Soft},
                       {State::IdleCarrying, Idle(), Trigger::StopCarrying, "", Soft},
                       {State::Run, Run(), Trigger::Run, "", Quick},
                       {State::Fly, Fly(), Trigger::Fly, "", Slow},
                       {State::Catch, Catch(), "", State::IdleCarrying, Quick},
                       {State::Ride, Ride(), "", "", Soft},
                       {State::RideCarrying, Ride(), "", "", Soft},
                       {State::CashierIdle, CashierIdle(), Trigger::CashierIdle, "", Soft},
                       {State::CashierWork, CashierWork(), Trigger::CashierWork, State::CashierIdle, Quick},
                       {State::Sleep, Sleep(), Trigger::Sleep, "", Slow},
                       {State::Wake, Wake(), Trigger::Wake, State::Idle, Quick}},
            .overlay = Carry()};
}

} // namespace

// The graph is built on the first call, once even with several threads. It is const because its
// holders share it.
std::shared_ptr<const AnimatorGraph> BirdGraph()
{
    static const auto graph = std::make_shared<const AnimatorGraph>(MakeGraph());
    return graph;
}

} // namespace fizz
