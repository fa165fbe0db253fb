#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Scene.h"
#include "Game/Table/Enums.h"

namespace fizz {

class BirdBody;

// Holds the body of a bird that comes in several colours.
class BirdBodyManager : public Component {
public:
    // Set by the template.
    Ref<Node> bodyParent;

    // Empty before the first colour, and while another is loading.
    Ref<BirdBody> currentBirdBody;

    // Calls back once the body has that colour, at once when its template is loaded. A request that is overtaken by a
    // newer one, or whose colour has no body, never calls back.
    void SetBirdColor(BirtColorType colorType, Callback<> completeCB = {});
    void SetBirdColor(std::string_view npcSkin, Callback<> completeCB = {});

protected:
    virtual void LoadBody(BirtColorType colorType, Callback<const Template*> onLoad);

    const char* _bodyName = "Bird";

private:
    BirtColorType _colorType{};
    int _request = 0;
};

} // namespace fizz
