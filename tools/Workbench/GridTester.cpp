/*
 * Draws a 30 by 15 corner of the tile grid and lets a coin walk over a navigation mesh laid on it.
 * BuildGridTester gives the tiles and the coin's parent the same origin and scale, so tile
 * positions, mesh points and the coin's local position share one unit. A pointer release is
 * converted to that unit and yields a path, which Update uses up point by point.
 */
#include "Engine/Engine.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/UI/Kit/Kit.h"
#include "Workbench/TilemapManager.h"
#include "Workbench/Workbench.h"

namespace fizz::workbench {
namespace {

constexpr glm::ivec2 ShownTiles{30, 15};

// Shows a corner of the grid.
class TilemapTester : public Component {
    void Start() override
    {
        // Needed only while the nodes are placed. GenerateTiles has to come first, since it sets
        // the tile size that positions are multiplied by.
        TilemapManager grid;
        grid.GenerateTiles();
        for (int y = 0; y < ShownTiles.y; ++y) {
            for (int x = 0; x < ShownTiles.x; ++x) {
                node()
                    .AddChild(fmt::format("({},{})", x, y), grid.GetTilePosition(x, y))
                    .Add<SpriteRenderer>("DebugTile");
            }
        }
    }
};

// Walks an agent over a mesh to wherever the pointer is released.
class Navigate : public Widget, public PointerHandler {
public:
    Ref<Node> agent;
    NavMesh mesh;

private:
    void OnPointerUp(const PointerEvent& event) override
    {
        // Screen to area, then area to mesh units: with the parent at (-310, -50) and scale 21,
        // area point (-289, -29) becomes (1, 1).
        const Vec2 goal = agent->Parent()->Local().Inverse() * rect().ScreenToLocal(event.position);
        _path = mesh.FindPath(agent->LocalPosition(), goal);
    }

    void Update() override
    {
        constexpr float speed = 8;
        if (_path.empty()) {
            return;
        }
        agent->SetLocalPosition(MoveTowards(agent->LocalPosition(), _path.front(), speed * DeltaTime()));
        // Exact equality relies on MoveTowards ending on the point itself, not past it.
        if (agent->LocalPosition() == _path.front()) {
            _path.erase(_path.begin());
        }
    }

    std::vector<Vec2> _path;
};

} // namespace

Node& BuildGridTester(Node& body)
{
    constexpr float pixelsToTheTile = 21;

    auto& navigate = kit::Area(body, "Floor", {680, 400}).Add<Navigate>();
    navigate.rect().isHitTarget = true;
    Node& floor = navigate.node().AddChild("Tiles", {-310, -50});
    floor.SetLocalScale(pixelsToTheTile);
    floor.Add<TilemapTester>();

    navigate.mesh = NavMesh({.ground = {{{0, 0}, {30, 0}, {30, 5}, {0, 5}}}});
    navigate.agent = navigate.node().AddChild("Walk", floor.LocalPosition()).AddChild("Agent", {1, 1});
    navigate.agent->Parent()->SetLocalScale(pixelsToTheTile);
    navigate.agent->SetLocalScale(2);
    navigate.agent->Add<SpriteRenderer>("Coin_Single_Medium");
    kit::Note(body, "Tap the grid to send the coin there.");
    return body;
}

} // namespace fizz::workbench
