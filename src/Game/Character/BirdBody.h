#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Scene.h"
#include "Game/Table/Enums/Costume.h"

#include <map>
#include <vector>

namespace fizz {

class Animator;
class SpriteRenderer;
struct CostumePartTableData;

// The sprites of one bird, and its dressing: a costume is rows of the costume-part table, each of which names a part
// of this rig. The animator that moves the rig sits above it, so that the body can be swapped.
class BirdBody : public Component {
public:
    using Parts = std::map<PartType, Ref<SpriteRenderer>>;

    // Set by the template.
    Ref<SpriteRenderer> shadowSprite;
    Ref<SpriteRenderer> crestSprite; // Hidden under a hat.
    Parts headPartSprites;
    Parts bodyPartSprites;
    Parts colorSprites; // A costume changes only their colour.
    std::vector<Ref<SpriteRenderer>> armSprites;
    Ref<Node> spawnRearPos;
    Ref<Node> spawnFrontPos;

    // Call before dressing. The first call notes the bare colours.
    void InitBirdBody(bool isPlayer);

    // A costume's id; 0 or less takes the costume off.
    virtual void SetHeadCostume(int index);
    virtual void SetBodyCostume(int index);

    // Shows that vehicle in place of any other. `setcb` gets each part's animator, or null, as the part arrives.
    void SetVehicle(int index, Callback<Animator*> setcb = {});
    static std::string VehicleAddress(int index, int order);

    // Tints the wings for three seconds.
    Routine SetTempArmColor(Color color);

protected:
    // Returns whether the costume's further rows count.
    virtual bool DressBodyPart(const CostumePartTableData& row);

    bool _isPlayer = false;
    bool _mirrorsSleeves = true;

private:
    Node& ShowVehiclePart(const CostumePartTableData& row, const Template& build);

    std::map<PartType, Color> _bareColors;
    std::vector<Color> _bareArmColors;
    std::map<std::string, Ref<Node>> _vehicleParts; // All that were ever made, by address.
    int _vehicleRequest = 0;
};

} // namespace fizz
