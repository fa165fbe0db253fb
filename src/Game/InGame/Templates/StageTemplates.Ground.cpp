/*
 * Lays the flat parts of a stage from its layout: land first, then the sea, patches and decks, and
 * last the fences. Order matters, since later ground covers earlier ground and hides its raw
 * edges. Along the way it fills the StageObject with the floor's extent and one Section for each
 * deck, so that component must already be on the stage node. Fences are not ground: they get a
 * depth taken from their height on the screen.
 */
#include "Game/InGame/Templates/StageTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Tiles/TileController.h"
#include "Game/Table/StageLayout.h"

namespace fizz {

namespace {

using Mode = SpriteRenderer::Mode;

// The shore's picture starts this far below the waterline.
constexpr float ShoreDrop = 0.45f;
constexpr float TideSeconds = 5;
constexpr int TidesPerLoop = 6;

// The sprite's size in world units, not pixels.
Vec2 SizeOf(std::string_view sprite)
{
    return Sprite::Named(sprite).Size() / PixelsPerUnit;
}

// Ground is painted in the order in which it is laid.
void Lay(Node& parent, std::string name, std::string_view spriteName, const Box& box, Mode mode = Mode::Tiled)
{
    const Sprite sprite = Sprite::Named(spriteName);
    // The node goes where the sprite's pivot falls within the box, so that the picture covers the
    // box exactly. For a 100 by 100 sprite with its pivot at 50, 50, a box from 0, 0 to 10, 4 puts
    // the node at 5, 2.
    const Vec2 pivot = box.min + box.Size() * sprite.Pivot() / sprite.Size();
    auto& renderer = parent.AddChild(std::move(name), pivot).Add<SpriteRenderer>(sprite);
    renderer.mode = mode;
    renderer.size = box.Size();
    renderer.layer = layer::Ground;
}

// The water drifts by one tile in each loop, while the tide comes and goes.
Clip WaterClip(float tileWidth)
{
    // Five seconds for each of six tides makes a loop of 30 s.
    constexpr float Seconds = TideSeconds * TidesPerLoop;
    return {.seconds = Seconds,
            .loops = true,
            .tracks = {{"Water", Channel::X, {{0, 0}, {Seconds, -tileWidth, Ease::Linear}}},
                       Swing("Shore", Channel::Y, 0, -0.12f, Seconds, TidesPerLoop),
                       Swing("Foam", Channel::Y, 0.14f, -0.1f, Seconds, TidesPerLoop),
                       Swing("Foam", Channel::Opacity, 0.25f, 1, Seconds, TidesPerLoop)}};
}

void BuildWater(Node& node, const StageLayout& layout)
{
    const StageLayout::Look& look = layout.look;
    const Box& world = layout.world;
    const float bottom = layout.shoreLine - ShoreDrop;
    const Box shore{{world.min.x, bottom}, {world.max.x, bottom + SizeOf(look.shore).y}};
    const float tileWidth = SizeOf(look.water).x;

    // One tile wider than the world, because the drift to the left would otherwise bare the right
    // edge. The lower edge lies at the middle of the shore's picture, which is laid next and
    // covers it.
    Lay(node, "Water", look.water, {{world.min.x, shore.Centre().y}, world.max + Vec2{tileWidth, 0}});
    Lay(node, "Shore", look.shore, shore);
    if (!look.foam.empty()) {
        Lay(node, "Foam", look.foam, shore);
    }
    node.Add<Animator>(WaterClip(tileWidth));
}

void BuildDeck(Node& node, const Box& deck, std::string_view floor)
{
    // The edge reaches 0.1 into the deck while the floor starts 0.06 in, so the floor overlaps it
    // by 0.04 and no gap shows.
    const float edgeTop = deck.min.y + 0.1f;
    Lay(node, "Edge", "Floor_Edge", {{deck.min.x, edgeTop - SizeOf("Floor_Edge").y}, {deck.max.x, edgeTop}},
        Mode::Sliced);
    Lay(node, "Floor", floor, deck.Grown(-0.06f));
    Lay(node, "Border", "Floor_Border", deck, Mode::Sliced);
}

// A run up the screen stands behind whatever is beside it.
void BuildFence(Node& parent, const StageLayout::Fence& fence, std::string_view post)
{
    auto& run = parent.AddChild("Fence", fence.from, fence.to.y).Add<SpriteRenderer>(fence.sprite);
    const Vec2 length = fence.to - fence.from;
    run.mode = Mode::Tiled;
    // Runs are either level or upright, from left to right or from bottom to top. A run from 0, 0
    // to 6, 0 is 6 long and as high as its picture; one from 0, 0 to 0, 4 is as wide as its
    // picture and 4 high.
    run.size = length.x > 0 ? Vec2{length.x, SizeOf(fence.sprite).y} : Vec2{SizeOf(fence.sprite).x, length.y};
    for (const Vec2 end : {fence.from, fence.to}) {
        // The small step in depth puts a post just in front of a level run that ends at the same
        // height.
        parent.AddChild("Post", end, end.y - 0.005f).Add<SpriteRenderer>(Sprite::Named(post));
    }
}

} // namespace

void BuildGround(Node& stage, const StageLayout& layout)
{
    Node& ground = stage.AddChild("Ground");
    Lay(ground, "Land", layout.look.ground, {layout.world.min, {layout.world.max.x, layout.shoreLine + ShoreDrop}});
    BuildWater(ground.AddChild("Sea"), layout);
    StageObject& object = *stage.Get<StageObject>();
    object.tileController = ground.Add<TileController>();
    object.tileController->tile = layout.land;
    for (const StageLayout::Patch& patch : layout.patches) {
        Lay(ground, "Patch", patch.sprite, patch.area, Mode::Sliced);
    }
    for (const Box& deck : layout.decks) {
        Node& section = ground.AddChild("Deck");
        BuildDeck(section, deck, layout.look.floor);
        // Set here because the deck's pictures are on child nodes, while a Section left to itself
        // looks only at its own node.
        object.sectionList.emplace_back(section.Add<Section>())->sectionSize = section.GetInChildren<SpriteRenderer>();
    }
    Node& fences = stage.AddChild("Fences");
    for (const StageLayout::Fence& fence : layout.fences) {
        BuildFence(fences, fence, layout.look.fencePost);
    }
}

} // namespace fizz
