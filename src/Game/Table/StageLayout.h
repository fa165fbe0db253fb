#pragma once

#include "Game/Table/FacilityPlan.h"

#include <string>

namespace fizz {

class Json;

// What a stage's template is built from, in world units. The content compiler writes one for each stage file.
struct StageLayout {
    // The sprites of the ground. The water lies above the shore line.
    struct Look {
        std::string ground;
        std::string water;
        std::string shore;
        std::string foam; // May be empty.
        std::string floor;
        std::string fencePost;
    };

    // A stretch of other ground, such as a path or a pond. Its sprite is a nine-slice.
    struct Patch {
        std::string sprite;
        Box area;
    };

    // A straight run, across the screen or up it.
    struct Fence {
        std::string sprite;
        Vec2 from{0};
        Vec2 to{0};
    };

    enum class Manner { Standing, Flat, Swaying, Floating, Tappable };

    struct Prop {
        std::string sprite;
        Vec2 position{0};
        Manner manner{};
        bool isMirrored = false;
    };

    struct Door {
        Vec2 position{0};
        Vec2 inside{0};
        Vec2 landing{0};
        Vec2 offScreen{0};
    };

    // The asset that lists the addresses of the stages' templates.
    static constexpr const char* ListAddress = "Stages/List.json";

    Look look;
    Box world; // All that the camera can ever see.
    Box land;  // What can be walked on, but for the obstacles.
    Box cameraBounds;
    float shoreLine = 0;
    float footstepLine = 0;
    std::vector<Patch> patches; // The lowest first; the decks lie over them all.
    std::vector<Box> decks;
    std::vector<Box> obstacles;
    std::vector<Fence> fences;
    std::vector<Prop> props;
    Door door;
    Vec2 playerStart{0};
    std::vector<FacilityPlacement> facilities; // In the order of their levels.
};

// The address of a stage's template, and that of the layout behind it.
std::string StageTemplateAddress(std::string_view themeFolder, int stageIndex);
std::string StageLayoutAddress(std::string_view templateAddress);

Json WriteStageLayout(const StageLayout& layout);
// Throws a JsonError for anything but what WriteStageLayout gave.
StageLayout ReadStageLayout(const Json& stored);

} // namespace fizz
