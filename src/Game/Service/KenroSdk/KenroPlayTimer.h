#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

// Adds real time to the context's play time, and stores the total whenever the game leaves the front.
class KenroPlayTimer : public Component {
public:
    // Takes up the stored total. Until then nothing is stored, since that would overwrite it.
    void Initialize();
    void SaveCurrentTime() const;

private:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { OnFrontChanged(hasFocus); }
    void OnApplicationPause(bool isPaused) override { OnFrontChanged(!isPaused); }
    void OnApplicationQuit() override { SaveCurrentTime(); }
    void OnFrontChanged(bool isInFront);

    bool _isInitialized = false;
    bool _skipFrame = false;
};

} // namespace fizz
