/*
 * Reports what would keep walkers from using a stage's floor. The mesh is built once from the
 * layout, with the land and the facilities' decks as ground, and with obstacles and footprints as
 * obstacles. Check then asks for a path from the door to the places where someone must stand, and
 * compares boxes to find what stands in a facility's way. Facilities and steps run in parallel:
 * the same index means the same purchase. The layout must be complete before CheckFloor is called,
 * as the mesh is made along with the checker.
 */
#include "Content/Tables/Stages/StageFile.h"
#include "Engine/Navigation/NavMesh.h"

// The rules for a floor, checked on the navigation mesh that the game will have once everything is bought.
namespace fizz::content {

namespace {

// How far from the mesh a place may lie: a walker counts it as reached from there.
constexpr float Reach = 0.2f;

NavGeometry::Polygon Corners(const Box& box)
{
    // Counter-clockwise from the bottom left, with y pointing up.
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

NavMesh BuildFullMesh(const StageLayout& layout)
{
    NavGeometry geometry{.ground = {Corners(layout.land)}};
    std::ranges::transform(layout.obstacles, std::back_inserter(geometry.obstacles), Corners);
    for (const FacilityPlacement& facility : layout.facilities) {
        const FacilityPlan plan = PlanOf(facility.kind);
        if (plan.deck) {
            geometry.ground.push_back(Corners(Placed(*plan.deck, facility)));
        }
        if (plan.footprint) {
            geometry.obstacles.push_back(Corners(Placed(*plan.footprint, facility)));
        }
    }
    return NavMesh(geometry);
}

class FloorChecker {
public:
    explicit FloorChecker(const StageFile& stage) : _stage(stage), _layout(stage.layout) {}

    void Check() const
    {
        const Location floor = _stage.file["floor"].Where();
        CheckReachable(_layout.door.landing, floor, "the door's landing point");
        CheckReachable(_layout.playerStart, floor, "the player's start");
        if (std::ranges::count(_layout.props, StageLayout::Manner::Tappable, &StageLayout::Prop::manner) == 0) {
            _stage.draft.Report(floor, "a stage must have something to tap, under [toys]");
        }
        for (size_t at = 0; at < _layout.facilities.size(); ++at) {
            CheckPlaces(at);
            CheckRoom(at);
        }
    }

private:
    void CheckReachable(Vec2 place, const Location& location, std::string_view what) const
    {
        const std::vector<Vec2> path = _mesh.FindPath(_layout.door.inside, place);
        // A path may end short of the place, so its last point is measured too: 0.1 away passes,
        // 0.3 is reported.
        if (path.empty() || glm::distance(path.back(), place) > Reach) {
            _stage.draft.Report(location, "{} at {:.2f}, {:.2f} must be free ground that can be reached from the door",
                                what, place.x, place.y);
        }
    }

    void CheckPlaces(size_t at) const
    {
        const FacilityPlacement& facility = _layout.facilities[at];
        const StageFile::Step& step = _stage.steps[at];
        const FacilityPlan plan = PlanOf(facility.kind);

        // These are relative to the facility, which is why its position is added below.
        std::vector<Vec2> places = plan.standingPlaces;
        std::ranges::copy(plan.queue, std::back_inserter(places));
        std::ranges::transform(plan.workZones, std::back_inserter(places), &WorkZone::spot);
        // Without a footprint the facility puts no obstacle on the mesh, so the centre of its
        // purchase zone must be reachable as well.
        if (!plan.footprint) {
            places.push_back(plan.purchaseZone.Centre());
        }
        for (const Vec2 place : places) {
            CheckReachable(facility.position + place, step.location, fmt::format("a place of the {}", step.name));
        }
        // With the land's top at 12, a y of 12.1 passes and 12.5 does not.
        if (plan.deck && std::abs(facility.position.y - _layout.land.max.y) > Reach) {
            _stage.draft.Report(step.location, "the {} must stand on the land's top edge", step.name);
        }
    }

    // Nothing else may stand on its footprint, or where it is paid for.
    void CheckRoom(size_t at) const
    {
        const FacilityPlacement& facility = _layout.facilities[at];
        const FacilityPlan plan = PlanOf(facility.kind);
        const auto keepOff = [&](const Box& blocked, std::string_view what) {
            // Either overlap is enough, and both together give one report.
            if (blocked.Overlaps(Placed(plan.purchaseZone, facility)) ||
                (plan.footprint && blocked.Overlaps(Placed(*plan.footprint, facility)))) {
                _stage.draft.Report(_stage.steps[at].location, "the {} must keep off {}", _stage.steps[at].name, what);
            }
        };
        for (const Box& obstacle : _layout.obstacles) {
            keepOff(obstacle,
                    fmt::format("the fence or prop at {:.1f}, {:.1f}", obstacle.Centre().x, obstacle.Centre().y));
        }
        for (size_t other = 0; other < _layout.facilities.size(); ++other) {
            // A facility would overlap itself, so it is skipped. Two footprints that overlap are
            // reported twice, once for each step.
            if (const auto footprint = PlanOf(_layout.facilities[other].kind).footprint; footprint && other != at) {
                keepOff(Placed(*footprint, _layout.facilities[other]), "the " + _stage.steps[other].name);
            }
        }
    }

    const StageFile& _stage;
    const StageLayout& _layout;
    // Members are initialised in the order of their declaration, so this one must stay below
    // _layout.
    const NavMesh _mesh = BuildFullMesh(_layout);
};

} // namespace

void CheckFloor(const StageFile& stage)
{
    FloorChecker(stage).Check();
}

} // namespace fizz::content
