#include "Content/Tables/Stages/StageFile.h"

// The ground of a stage: land and water, paths and ponds, decks, fences and the door, and how far the camera goes.
namespace fizz::content {

namespace {

// The waterline lies this far above the land, which is where a boat's pier expects it.
constexpr float BeachWidth = 0.5f;
constexpr float FenceThickness = 0.16f;
constexpr float DoorHalfWidth = 0.8f;
constexpr float PondBank = 0.25f; // Drawn around the water, and walked on.

// The camera stops this far inside the land. The HUD hides the bottom of the picture, and boats lie beyond the top.
constexpr Vec2 CameraInsetMin{2.4f, 3.6f};
constexpr Vec2 CameraInsetMax{2.4f, 1};
// Half of the picture at the widest zoom, and a little more.
constexpr Vec2 WidestView{6.6f, 11.4f};

void ReadLook(StageFile& stage)
{
    const auto sprite = [&](std::string_view key) { return stage.WorldSprite(stage.theme[key].Text(), stage.theme); };
    stage.layout.look = {sprite("ground"), sprite("water"),
                         sprite("shore"),  stage.theme["foam"] ? sprite("foam") : "",
                         sprite("floor"),  sprite("fencePost")};
}

// A visit takes the camera to a facility, and so beyond its bounds.
void FrameLand(StageLayout& layout)
{
    const Vec2 centre = layout.land.Centre();
    layout.cameraBounds = {glm::min(layout.land.min + CameraInsetMin, centre),
                           glm::max(layout.land.max - CameraInsetMax, centre)};
    layout.world = {layout.land.min - WidestView, layout.land.max + WidestView};
    layout.shoreLine = layout.land.max.y + BeachWidth;
}

// It faces the bottom of the screen. Customers fly in from the nearer side.
void PlaceDoor(StageLayout& layout, Vec2 position)
{
    const Vec2 landing = position - Vec2{0, 1.7f};
    const float side = position.x < layout.land.Centre().x ? layout.cameraBounds.min.x - WidestView.x
                                                           : layout.cameraBounds.max.x + WidestView.x;
    layout.door = {position, position + Vec2{0, 0.7f}, landing, {side, landing.y - 1}};
    layout.footstepLine = position.y - 0.4f;
}

void AddFence(StageLayout& layout, const std::string& sprite, const Box& run)
{
    if (run.max.x > run.min.x || run.max.y > run.min.y) {
        layout.fences.push_back({sprite, run.min, run.max});
        layout.obstacles.push_back(run.Grown(FenceThickness / 2));
    }
}

// A run that passes through the door leaves a gap for it.
void ReadFence(StageFile& stage, const Entry& entry, std::string_view acrossKey)
{
    const Box run = entry.Area();
    const bool isAcross = run.min.y == run.max.y;
    if (!isAcross && run.min.x != run.max.x) {
        entry.Fail("it must run straight across the screen, or up it");
    }
    const std::string sprite = stage.WorldSprite(stage.theme[isAcross ? acrossKey : "fenceAlong"].Text(), entry);
    const Vec2 door = stage.layout.door.position;
    if (isAcross && run.Contains(door)) {
        AddFence(stage.layout, sprite, {run.min, door - Vec2{DoorHalfWidth, 0}});
        AddFence(stage.layout, sprite, {door + Vec2{DoorHalfWidth, 0}, run.max});
    } else {
        AddFence(stage.layout, sprite, run);
    }
}

void ReadPatches(StageFile& stage, const Entry& floor)
{
    const auto lay = [&](std::string_view spriteKey, const Entry& entry, float margin = 0) {
        const std::string sprite = stage.WorldSprite(stage.theme[spriteKey].Text(), entry);
        stage.layout.patches.push_back({sprite, entry.Area().Grown(margin)});
    };
    for (const Entry& path : floor["paths"].Items()) {
        lay("path", path);
    }
    for (const Entry& plot : floor["plots"].Items()) {
        lay("plot", plot);
    }
    for (const Entry& pond : floor["ponds"].Items()) {
        lay("pond", pond, PondBank);
        stage.layout.obstacles.push_back(pond.Area());
    }
}

} // namespace

void ReadFloor(StageFile& stage)
{
    const Entry floor = stage.file["floor"];
    StageLayout& layout = stage.layout;
    ReadLook(stage);
    layout.land = floor["land"].Area();
    layout.playerStart = floor["start"].Point();
    FrameLand(layout);
    PlaceDoor(layout, floor["door"].Point());
    ReadPatches(stage, floor);
    std::ranges::transform(floor["decks"].Items(), std::back_inserter(layout.decks), &Entry::Area);
    for (const Entry& fence : floor["fences"].Items()) {
        ReadFence(stage, fence, "fence");
    }
    for (const Entry& wall : floor["walls"].Items()) {
        ReadFence(stage, wall, "wall");
    }
}

} // namespace fizz::content
