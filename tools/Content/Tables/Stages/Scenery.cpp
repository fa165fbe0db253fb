/*
 * Fills the layout's props, and the obstacles that some of them make, in three passes: props
 * placed by hand, a hedge around the land, and random props over the rest. Hand-placed props go
 * exactly where the file says, while the later passes go through TryAdd, which gives up a spot
 * that is too near to any earlier prop. The land, shore line, decks, patches and facilities are
 * only read here, so they must be in the layout before. The random numbers are seeded with the
 * stage's id, which ties the scenery to its stage.
 */
#include "Content/Tables/Stages/StageFile.h"
#include "Engine/Base/Random.h"

// What a stage is dressed with: the props that its file places, and the theme's, strewn over all the rest.
namespace fizz::content {

namespace {

using Manner = StageLayout::Manner;

// Footprints are relative to the prop's position and reach mostly towards greater y.
constexpr Box PropFootprint{{-0.3f, -0.05f}, {0.3f, 0.25f}};
constexpr Box BuildingFootprint{{-0.9f, -0.05f}, {0.9f, 0.7f}};
constexpr float HedgeSpacing = 1.05f;
constexpr float TreeHeight = 2.6f;

class Dresser {
public:
    explicit Dresser(StageFile& stage) : _stage(stage), _layout(stage.layout), _random(uint64_t(stage.id)) {}

    // Each member is a prop's name and its places. A third number of -1 mirrors it.
    void PlaceByHand(const Entry& props, bool isTappable)
    {
        for (const Entry& prop : props.Members()) {
            for (const Entry& place : prop.Items()) {
                const std::vector<Entry> numbers = place.Items();
                const bool isMirrored = numbers.size() == 3 && numbers[2].Number() < 0;
                // The mirror mark is left out of the position; every other list of numbers goes to
                // Point() as it is.
                const Vec2 position = isMirrored ? Vec2{numbers[0].Number(), numbers[1].Number()} : place.Point();
                // Toys are tappable wherever they stand, even beyond the shore line.
                const Manner manner = isTappable ? Manner::Tappable : MannerOf(prop.Key(), position);
                _layout.props.push_back({SpriteOf(prop.Key(), prop), position, manner, isMirrored});
                // Only what rises from the land itself becomes an obstacle. TryAdd makes none.
                if (manner != Manner::Flat && _layout.land.Contains(position)) {
                    const Box& footprint = IsAmong("buildings", prop.Key()) ? BuildingFootprint : PropFootprint;
                    _layout.obstacles.push_back({footprint.min + position, footprint.max + position});
                }
            }
        }
    }

    // Shows where the land ends, on the three sides that have no water.
    void PlantHedge()
    {
        const Box edge = _layout.land.Grown(0.45f);
        // Along the front, plants 1.05 apart that each move by up to 0.12 stay at least 0.81
        // apart, so the room of 0.6 does not make them push each other out.
        const auto plant = [&](Vec2 position) { TryAdd("hedge", position + Jitter(0.12f), Manner::Standing, 0.6f); };
        for (float x = edge.min.x; x < edge.max.x; x += HedgeSpacing) {
            plant({x, edge.min.y - 0.2f});
        }
        for (float y = edge.min.y + 0.6f; y < _layout.land.max.y - 0.2f; y += HedgeSpacing * 0.8f) {
            plant({edge.min.x, y});
            plant({edge.max.x, y});
        }
    }

    void Scatter()
    {
        const Box shore{_layout.world.min, {_layout.world.max.x, _layout.land.max.y - 0.4f}};
        const Box water{{_layout.world.min.x, _layout.shoreLine + 1.5f}, _layout.world.max};

        // A tree in front of the land must not hide it.
        Box treeless = _layout.land.Grown(1.2f);
        // Smaller y is nearer to the viewer, so the strip kept free in front is as deep as a tree
        // is high.
        treeless.min.y = _layout.land.min.y - TreeHeight;
        Strew("trees", shore, 2.3f, Manner::Standing, {treeless});
        Strew("things", shore, 2.6f, Manner::Standing, {_layout.land.Grown(1.3f)});
        // Flat and floating props keep off the busy ground only, so flat ones may also lie on the
        // land between the facilities.
        Strew("flat", shore, 2.1f, Manner::Flat, BusyGround());
        Strew("afloat", water, 2.2f, Manner::Floating, BusyGround());
    }

private:
    std::string SpriteOf(const std::string& name, const Entry& entry) const
    {
        // A sprite that bears the plain name wins over the one with the prefix. If neither exists,
        // WorldSprite fails the entry.
        return _stage.WorldSprite(_stage.draft.HasSprite("World", name) ? name : "Prop_" + name, entry);
    }

    bool IsAmong(std::string_view list, const std::string& name) const
    {
        return std::ranges::count(_stage.theme[list].Items(), name, &Entry::Text) > 0;
    }

    Manner MannerOf(const std::string& name, Vec2 position) const
    {
        // The place goes before the lists: even a tree floats beyond the shore line.
        if (position.y > _layout.shoreLine) {
            return Manner::Floating;
        }
        if (IsAmong("flat", name) || IsAmong("rugs", name)) {
            return Manner::Flat;
        }
        return IsAmong("trees", name) ? Manner::Swaying : Manner::Standing;
    }

    // Where even something flat would be in the way.
    std::vector<Box> BusyGround() const
    {
        std::vector<Box> busy{Box::Around(_layout.door.position, {3, 3})};
        for (const Box& deck : _layout.decks) {
            busy.push_back(deck.Grown(0.8f));
        }
        for (const FacilityPlacement& facility : _layout.facilities) {
            const FacilityPlan plan = PlanOf(facility.kind);
            busy.push_back(Placed(plan.purchaseZone.Grown(0.5f), facility));
            for (const WorkZone& zone : plan.workZones) {
                // Zones of facilities with a deck get a wider margin.
                busy.push_back(Placed(zone.area.Grown(plan.deck ? 1 : 0.2f), facility));
            }
        }
        return busy;
    }

    // Braces evaluate from left to right, so x always takes the first random number and y the
    // second.
    Vec2 Jitter(float reach) { return {_random.Range(-reach, reach), _random.Range(-reach, reach)}; }

    // One try in each cell of a grid whose odd rows are shifted, so that there are neither gaps nor lines.
    void Strew(std::string_view list, const Box& area, float cell, Manner manner, const std::vector<Box>& keptFree)
    {
        bool isShifted = false;
        for (float y = area.max.y - cell / 4; y > area.min.y - cell; y -= cell, isShifted = !isShifted) {
            for (float x = area.min.x - (isShifted ? cell / 2 : 0); x < area.max.x + cell; x += cell) {
                Vec2 position = Vec2{x, y} + Jitter(cell * 0.35f);
                // The first row lies a quarter of a cell below the top edge, but jitter can lift
                // it by 0.35 of a cell, so it is held at the edge.
                position.y = std::min(position.y, area.max.y);
                const bool isInWater = position.y > _layout.land.max.y;
                const auto covers = [&](const Box& box) { return box.Contains(position); };
                // Beyond the land's far edge a prop must lie within the area. Before that edge it
                // may stick out at the sides and front, but nothing floats there.
                if ((isInWater ? area.Contains(position) : manner != Manner::Floating) &&
                    std::ranges::none_of(keptFree, covers)) {
                    TryAdd(list, position, manner, 0.95f);
                }
            }
        }
    }

    void TryAdd(std::string_view list, Vec2 position, Manner manner, float room)
    {
        const std::vector<Entry> choices = _stage.theme[list].Items();
        // Measures against props of every sort, so the lists strewn first get the best places.
        const auto isNear = [&](const StageLayout::Prop& prop) {
            return glm::distance(prop.position, position) < room;
        };
        const auto isUnder = [&](const StageLayout::Patch& patch) { return patch.area.Grown(0.2f).Contains(position); };
        // A theme with an empty list simply gets none of these props.
        if (!choices.empty() && std::ranges::none_of(_layout.props, isNear) &&
            std::ranges::none_of(_layout.patches, isUnder)) {
            const Entry& name = _random.Pick(choices);
            _layout.props.push_back({SpriteOf(name.Text(), name), position, manner, _random.Value() < 0.5f});
        }
    }

    const StageFile& _stage;
    // Refers to the layout inside the stage, which is how props get out although _stage is const.
    StageLayout& _layout;
    Random _random;
};

} // namespace

void ReadScenery(StageFile& stage)
{
    Dresser dresser(stage);
    // Hand-placed props must come first, as PlaceByHand does not look for free room but TryAdd
    // does.
    dresser.PlaceByHand(stage.file["scenery"], false);
    dresser.PlaceByHand(stage.file["toys"], true);
    dresser.PlantHedge();
    dresser.Scatter();
}

} // namespace fizz::content
