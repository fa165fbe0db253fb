#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums.h"

#include <map>

namespace fizz {

// Loads the template of each colour of bird once, and keeps it for the run.
class CharacterManager : public SceneSingleton<CharacterManager> {
public:
    static std::string BodyAddress(BirtColorType type);

    // Answers at once for a colour that is loaded, and with null for one that has no body.
    void LoadBirdBodyAsync(BirtColorType type, Callback<const Template*> onComplete);

    Routine PreloadAllBirdBody();
    void ReleaseAllBirdBodies() { _birdBodyDic.clear(); }

private:
    void OnDestroy() override { ReleaseAllBirdBodies(); }
    Routine LoadBirdBody(BirtColorType type, Callback<const Template*> onComplete);

    std::map<BirtColorType, const Template*> _birdBodyDic;
};

} // namespace fizz
