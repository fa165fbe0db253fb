/*
 * Turns each prop of the layout into a node with a sprite, and lets its manner decide the rest:
 * layer, motion, and whether the StageObject keeps it in a list. Upright props are sorted by their
 * height on the screen, while flat and floating ones lie just above the ground. The clips name no
 * target, so they move the prop's own node.
 */
#include "Game/InGame/Templates/StageTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/InGame/InteractiveObject.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/StageLayout.h"

namespace fizz {

namespace {

using Manner = StageLayout::Manner;

Clip SwayClip()
{
    return {.seconds = 4, .loops = true, .tracks = {Swing("", Channel::Turn, -1.2f, 1.2f, 4)}};
}

// In one drift from side to side the prop bobs and tilts twice. The values are offsets from the
// place where the prop was put.
Clip FloatClip()
{
    return {.seconds = 6,
            .loops = true,
            .tracks = {Swing("", Channel::X, -0.12f, 0.12f, 6), Swing("", Channel::Y, -0.04f, 0.04f, 6, 2),
                       Swing("", Channel::Turn, -3, 3, 6, 2)}};
}

// It breathes, to invite a tap, and answers one with two hops.
AnimatorGraph ToyGraph()
{
    const Clip idle{.seconds = 1.6f, .loops = true, .tracks = {Swing("", Channel::ScaleY, 1, 0.93f, 1.6f)}};
    const Track hops{"",
                     Channel::Y,
                     {{0, 0},
                      {0.22f, 0.7f, Ease::OutQuad},
                      {0.44f, 0, Ease::InQuad},
                      {0.57f, 0.22f, Ease::OutQuad},
                      {0.7f, 0, Ease::InQuad}}};
    // Timed to the hops: stretched to 1.15 on the way up, back to 1 before the landing at 0.44 s,
    // and pressed to 0.8 just after it, at 0.46 s.
    const Track squash{"", Channel::ScaleY, {{0, 0.75f}, {0.15f, 1.15f}, {0.38f, 1}, {0.46f, 0.8f}, {0.6f, 1}}};
    const Clip action{.seconds = 0.7f, .tracks = {hops, squash, Swing("", Channel::Turn, 0, 14, 0.7f, 2)}};
    return {.states = {{.name = "Idle", .clip = idle},
                       {.name = "Action", .clip = action, .trigger = "Action", .next = "Idle"}}};
}

// No two move in step.
Animator& Animate(Node& node, auto motion)
{
    auto& animator = node.Add<Animator>(std::move(motion));
    // At these speeds a sway of 4 s takes between 3.3 and 5 s.
    animator.speed = Engine::Get().cosmeticRandom().Range(0.8f, 1.2f);
    return animator;
}

void BuildProp(StageObject& stage, Node& parent, const StageLayout::Prop& prop)
{
    Node& node = parent.AddChild(prop.sprite, prop.position, prop.position.y);
    auto& renderer = node.Add<SpriteRenderer>(prop.sprite);
    renderer.flipX = prop.isMirrored;
    switch (prop.manner) {
    case Manner::Standing:
        stage.decoObjectList.emplace_back(node.Add<DecoObject>());
        break;
    case Manner::Flat:
        // One layer above the ground, so the prop is drawn over decks and patches however they are
        // ordered.
        renderer.layer = layer::Ground + 1;
        break;
    case Manner::Swaying:
        Animate(node, SwayClip());
        break;
    case Manner::Floating:
        renderer.layer = layer::Ground + 1;
        Animate(node, FloatClip());
        break;
    case Manner::Tappable:
        // The object gets the animator whose graph has the Action trigger; after the hops the
        // graph returns to Idle by itself.
        stage.interactiveObjectList.emplace_back(node.Add<InteractiveObject>())->animator = Animate(node, ToyGraph());
        break;
    }
}

} // namespace

void BuildScenery(StageObject& stage, const StageLayout& layout)
{
    Node& scenery = stage.node().AddChild("Scenery");
    for (const StageLayout::Prop& prop : layout.props) {
        BuildProp(stage, scenery, prop);
    }
}

} // namespace fizz
